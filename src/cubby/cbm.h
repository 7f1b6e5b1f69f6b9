#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cubby/cubby.h"

namespace skyhook {

/// The designer's list of cells, with their initial values and whether they are saved.
class CubbyCollection : public DataAsset {
 public:
  static void Describe(Fields<CubbyCollection>& fields) { fields.Add("Mappings", &CubbyCollection::Mappings); }

  std::vector<Cubby> Mappings;
};

/// The registry of all cells. It builds itself from the collection on first use, lasts for the run, and keeps the saved
/// cells in the preferences. Game code goes through the accessors: `CBM::Combat::PlayerFuelAmount().fValue()`.
class CBM : public Component {
 public:
  static constexpr std::string_view s_UserIntent = "UserIntent";

#define CUBBY(accessor, fullName) \
  static Cubby& accessor() { return Cell(fullName); }
#define CUBBY_GROUP(name) struct name {
#define CUBBY_GROUP_END \
  }                     \
  ;
#include "cubby/accessors.inc"

  static CBM& I();

  /// The cell of that full name, which has to exist.
  static Cubby& Cell(std::string_view fullName);

  /// Whether `Cell` would find the name. It does not build the registry, so it is safe while a file is being read.
  static bool Knows(std::string_view fullName);

  /// Has the saved cells written at the end of the frame.
  static void SetDirty();

  /// Whether the registry has been disabled, which is how a run ends.
  static bool shuttingDown();

  /// Makes a running registry forget its cells.
  static void ResetDictionaryIfRunning();

  /// An unknown name gives a new empty cell with `add`; without, it is logged and gives null.
  Cubby* Get(std::string_view fullName, bool add = false);

  void SaveIfDirty() const;
  void WriteToPreferenceStore() const;
  void ClearAllToInitialValue(bool callOnChanged);

  /// Puts the saved cells back to their initial values, and tells their listeners.
  void ResetSavedCells();

 private:
  void OnCreate() override;
  void OnLateFrame() override { SaveIfDirty(); }
  void OnDisable() override;

  Cubby& Register(const Cubby& design);

  std::map<std::string, Cubby, std::less<>> cubbys_;
  std::vector<Cubby*> inOrder_;
};

namespace CBMConfigure {

/// Sets "Config/IsTouch" and "Config/IsKeys" by the platform.
void Configure();

}  // namespace CBMConfigure
}  // namespace skyhook
