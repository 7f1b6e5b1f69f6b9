#pragma once

#include "engine/gui/gui.h"

/// The skin's styles at sizes that follow the panel of `MR`:
///
///     Gui::Label(MR::SR(0.1f, 0.2f, 0.8f, 0.1f), "Choose A Difficulty", OurStyles::LABELCJ(18));
///
/// A size counts pixels on a panel 320 wide. Ask anew in every frame, since a change of the screen drops all styles.
namespace skyhook::OurStyles {

// Labels: centred, left and right.
const GuiStyle& LABELCJ(int size);
const GuiStyle& LABELLJ(int size);
const GuiStyle& LABELRJ(int size);

// Labels that wrap: from the upper left, from the upper right, and centred.
const GuiStyle& LABELULX(int size);
const GuiStyle& LABELURX(int size);
const GuiStyle& CENTERWRAP(int size);

/// A panel with its text at the top.
const GuiStyle& BOXBASE(int size);
const GuiStyle& BUTTONBASE(int size);

inline const GuiSkin& SKINBASE() { return GuiSkin::Base(); }

/// The width that sizes follow: the panel's.
float NominalScreenWidth();

/// Centres a style of the caller's own and gives it the font size for the nominal `size`.
void DoFontSizeCalculation(GuiStyle& style, int size);

/// Drops all styles.
void Reset();

}  // namespace skyhook::OurStyles
