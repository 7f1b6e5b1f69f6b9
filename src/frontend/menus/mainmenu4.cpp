/*
 * Builds the grid by copying one exemplar item per cell, and keeps the selection in two stored
 * integers. `items_` maps a place to its copy and is null where only a spacer stands. OnFrame
 * turns axis steps into Nav, which stores the new place. A click and the accept button both run
 * the item's action, Tap, which enters the scene if its place is already selected and otherwise
 * just selects it.
 */
#include "frontend/menus/mainmenu4.h"

#include "cubby/cbm.h"
#include "engine/scene/templates.h"
#include "framework/input/my_input.h"
#include "framework/product/product_configuration.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/sound/audio.h"

namespace skyhook {
namespace {

glm::ivec2 Selection() { return {CBM::mainmenu4::cursorx().iValue(), CBM::mainmenu4::cursory().iValue()}; }

}  // namespace

void mainmenu4::Describe(Fields<mainmenu4>& fields) {
  fields.Add("ExemplarItem", &mainmenu4::ExemplarItem);
  fields.Add("iconCriticalMass", &mainmenu4::iconCriticalMass);
  fields.Add("iconEmployeeRescue", &mainmenu4::iconEmployeeRescue);
  fields.Add("iconCombat", &mainmenu4::iconCombat);
  fields.Add("iconLander2D", &mainmenu4::iconLander2D);
  fields.Add("iconSettingsOptions", &mainmenu4::iconSettingsOptions);
}

// Children are created row by row, since the parent lays them out three to a row. The spacers fill
// the empty places of the second row, so that OPTIONS lands in the third column, as its place {2,
// 1} says.
void mainmenu4::OnStart() {
  AddCell({0, 0}, "CRITICAL MASS", iconCriticalMass, Key::Digit1, mainmenu::s_CriticalMassGameMenu);
  AddCell({1, 0}, "EMPLOYEE RESCUE", iconEmployeeRescue, Key::Digit2, mainmenu::s_SkyhookGameMenu);
  AddCell({2, 0}, "COMBAT", iconCombat, Key::Digit3, mainmenu::s_CombatModeGameMenu);
  if (ProductConfiguration::Lander2DUnlocked()) {
    AddCell({0, 1}, "LANDER2D", iconLander2D, Key::Digit4, mainmenu::s_Lander2DGameMenu);
  } else {
    AddSpacer();
  }
  AddSpacer();
  AddCell({2, 1}, "OPTIONS", iconSettingsOptions, Key::O, mainmenu::s_Options);
  // This has to follow the last AddCell and AddSpacer, as both reach the parent through the
  // exemplar.
  Destroy(ExemplarItem->Object());

  // The stored selection may lie on a place that is empty now.
  Nav(0, 0);
}

void mainmenu4::OnFrame() {
  const MyInput& input = *MyInput::Instance();
  if (input.AxisX1GoLeft()) Step(-1, 0);
  if (input.AxisX1GoRight()) Step(1, 0);
  if (input.AxisY1GoUp()) Step(0, -1);
  if (input.AxisY1GoDown()) Step(0, 1);
  UpdateSelectionCursor();
  if (input.AcceptButtonDown()) Dispatch();
}

void mainmenu4::AddCell(Place place, std::string caption, Asset<Texture> icon, Key shortcut, const char* scene) {
  SceneObject& exemplar = ExemplarItem->Object();
  auto& item = Instantiate(exemplar, exemplar.Parent()).RequireComponent<mainmenu4_item>();
  item.SetCaption(std::move(caption));
  item.SetIcon(std::move(icon));
  item.SetKeyShortcut(shortcut);
  // The action keeps the pointer and not a copy of the text, so `scene` has to outlive the item.
  item.SetAction([this, place, scene] { Tap(place, scene); });
  items_[place.x][place.y] = item;
}

void mainmenu4::AddSpacer() { ExemplarItem->Object().Parent()->CreateChild("Spacer"); }

void mainmenu4::Tap(Place place, const char* scene) {
  if (place == Selection()) return STATE::GotoScene(scene);
  AUDIO::PlayAccept();
  DoSelect(place);
}

void mainmenu4::Step(int xm, int ym) {
  AUDIO::PlayAccept();
  Nav(xm, ym);
}

// With Lander2D locked, a step down from {0, 0} reaches {0, 1}, which is empty, and slides over
// {1, 1} to OPTIONS at {2, 1}. A step left from there runs off the row's start and ends at {0, 0}.
// The loop ends because OnStart fills both of these corners.
void mainmenu4::Nav(int xm, int ym) {
  const Place first(0, 0);
  const Place last(Across - 1, Down - 1);
  // Clamping stops a step at the edge instead of wrapping round, and brings a stored selection
  // from outside the grid back into it.
  Place place = glm::clamp(Selection() + Place(xm, ym), first, last);
  while (!ItemAt(place)) {
    place.x += xm < 0 ? -1 : 1;
    if (place.x < first.x) place = first;
    if (place.x > last.x) place = last;
  }
  DoSelect(place);
}

void mainmenu4::DoSelect(Place place) {
  CBM::mainmenu4::cursorx().SetiValue(place.x);
  CBM::mainmenu4::cursory().SetiValue(place.y);
  UpdateSelectionCursor();
}

void mainmenu4::UpdateSelectionCursor() {
  const mainmenu4_item* selected = ItemAt(Selection());
  for (const auto& column : items_) {
    for (const Ref<mainmenu4_item>& item : column) {
      if (item) item->SetCursor(item.Get() == selected);
    }
  }
}

void mainmenu4::Dispatch() {
  AUDIO::PlayAccept();
  // The item's place is the selection here, so Tap goes straight to the scene and plays no second
  // sound.
  if (mainmenu4_item* item = ItemAt(Selection())) item->Invoke();
}

mainmenu4_item* mainmenu4::ItemAt(Place place) const {
  const bool inside = place.x >= 0 && place.x < Across && place.y >= 0 && place.y < Down;
  return inside ? items_[place.x][place.y].Get() : nullptr;
}

}  // namespace skyhook
