#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyhook {

/// On the root of a template level: how the list of levels shows it.
class CMTemplateLevelNameContainer : public Component {
 public:
  static void Describe(Fields<CMTemplateLevelNameContainer>& fields) {
    fields.Add("LevelName", &CMTemplateLevelNameContainer::LevelName);
    fields.Add("ExcludeFromLevelChooserList", &CMTemplateLevelNameContainer::ExcludeFromLevelChooserList);
  }

  std::string LevelName;

  /// The level is then listed only while everything is unlocked.
  bool ExcludeFromLevelChooserList = false;
};

}  // namespace skyhook
