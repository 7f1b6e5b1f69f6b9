/*
 * Builds GUI styles on first request and keeps them in one map, keyed by family and nominal size.
 * Each lookup first makes sure that a sensor watches the screen. The sensor's action is Reset,
 * which empties the map, so later requests compute their font sizes from the current panel width.
 * A reference handed out earlier is dead after a Reset.
 */
#include "framework/gui/our_styles.h"

#include <map>

#include "engine/scene/scenes.h"
#include "framework/gui/mr.h"
#include "framework/gui/orientation_change_sensor.h"

namespace skyhook::OurStyles {
namespace {

/// The panel width at which a nominal size is a size in pixels.
constexpr float kNominalPanelPixels = 320;

// The address of a family is half of the map's key, so a family must be one lasting object and not
// a temporary copy.
struct Family {
  GuiStyle GuiSkin::*base;
  Alignment alignment;
  bool wraps;
};

constexpr Family kCentered{&GuiSkin::label, Alignment::Center, false};
constexpr Family kLeftJustified{&GuiSkin::label, Alignment::Left, false};
constexpr Family kRightJustified{&GuiSkin::label, Alignment::Right, false};
constexpr Family kUpperLeft{&GuiSkin::label, Alignment::TopLeft, true};
constexpr Family kUpperRight{&GuiSkin::label, Alignment::TopRight, true};
constexpr Family kCenteredWrapping{&GuiSkin::label, Alignment::Center, true};
constexpr Family kBox{&GuiSkin::box, Alignment::Top, false};
constexpr Family kButton{&GuiSkin::button, Alignment::Center, true};

std::map<std::pair<const Family*, int>, GuiStyle> styles;
Ref<OrientationChangeSensor> sensor;

void WatchTheScreen() {
  if (sensor) return;
  Reset();  // Whatever is left was made for a screen that nobody has watched since.
  sensor = OrientationChangeSensor::Create(nullptr, Reset);
  Scenes::KeepAcrossLoads(sensor->Object());
}

GuiStyle MakeStyle(const Family& family, int size) {
  GuiStyle style = SKINBASE().*family.base;
  DoFontSizeCalculation(style, size);
  // Has to follow DoFontSizeCalculation, which sets the alignment to Center.
  style.alignment = family.alignment;
  style.textColor = kWhite;
  if (family.wraps) style.wordWrap = true;
  return style;
}

const GuiStyle& StyleOf(const Family& family, int size) {
  WatchTheScreen();
  const std::pair key(&family, size);
  if (const auto known = styles.find(key); known != styles.end()) return known->second;
  // A std::map leaves its nodes in place, so adding a style keeps earlier references valid.
  return styles.emplace(key, MakeStyle(family, size)).first->second;
}

}  // namespace

const GuiStyle& LABELCJ(int size) { return StyleOf(kCentered, size); }
const GuiStyle& LABELLJ(int size) { return StyleOf(kLeftJustified, size); }
const GuiStyle& LABELRJ(int size) { return StyleOf(kRightJustified, size); }
const GuiStyle& LABELULX(int size) { return StyleOf(kUpperLeft, size); }
const GuiStyle& LABELURX(int size) { return StyleOf(kUpperRight, size); }
const GuiStyle& CENTERWRAP(int size) { return StyleOf(kCenteredWrapping, size); }
const GuiStyle& BOXBASE(int size) { return StyleOf(kBox, size); }
const GuiStyle& BUTTONBASE(int size) { return StyleOf(kButton, size); }

float NominalScreenWidth() { return MR::W(); }

void DoFontSizeCalculation(GuiStyle& style, int size) {
  style.alignment = Alignment::Center;
  // The cast drops the fraction: on a panel 500 wide, size 18 gives 500 * 18 / 320 = 28.125, hence
  // 28.
  style.fontSize = static_cast<int>(NominalScreenWidth() * static_cast<float>(size) / kNominalPanelPixels);
}

void Reset() { styles.clear(); }

}  // namespace skyhook::OurStyles
