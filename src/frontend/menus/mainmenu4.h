#pragma once

#include "frontend/menus/mainmenu4_item.h"

namespace skyhook {

/// The main menu as a grid, which is the only way into Lander2D. A first tap selects a cell and a second enters it.
/// The selection is kept in the cells "mainmenu4/cursorx" and "mainmenu4/cursory".
class mainmenu4 : public Component {
 public:
  static void Describe(Fields<mainmenu4>& fields);

  /// Copied for each cell and then destroyed. Its parent has to lay its children out three to a row.
  Ref<mainmenu4_item> ExemplarItem;

  Asset<Texture> iconCriticalMass;
  Asset<Texture> iconEmployeeRescue;
  Asset<Texture> iconCombat;
  Asset<Texture> iconLander2D;
  Asset<Texture> iconSettingsOptions;

 private:
  static constexpr int Across = 3;
  static constexpr int Down = 2;

  using Place = glm::ivec2;

  void OnStart() override;
  void OnFrame() override;

  void AddCell(Place place, std::string caption, Asset<Texture> icon, Key shortcut, const char* scene);
  void AddSpacer();
  void Tap(Place place, const char* scene);
  void Step(int xm, int ym);

  /// Moves the selection, and slides it along the row over any empty places.
  void Nav(int xm, int ym);
  void DoSelect(Place place);
  void UpdateSelectionCursor();
  void Dispatch();

  /// Null for an empty place, and outside the grid.
  mainmenu4_item* ItemAt(Place place) const;

  Ref<mainmenu4_item> items_[Across][Down];
};

}  // namespace skyhook
