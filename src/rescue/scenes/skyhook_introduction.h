#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/widgets/text.h"

namespace skyhook {

/// The script of the story scene: it types the game's premise like a teletype, and then leads on to the menu of the
/// mode that was played last.
class skyhook_introduction : public Component {
 public:
  static void Describe(Fields<skyhook_introduction>& fields);

  static int CountChars(std::string_view text, char wanted);

  void ShowAllText();

  Asset<AudioClip> ac_computerizing;
  Asset<AudioClip> ac_eerie_buildup;
  Asset<AudioClip> ac_final_blast;
  Ref<Text> text;
  float CursorBlinkRatePerSecond = 3;
  float CharactersPerSecond = 18;

 private:
  void OnCreate() override { text->text.clear(); }
  void OnStart() override { Run(Open()); }
  void OnFrame() override;
  void OnGui() override;

  void Type();
  bool IsComplete() const;

  Routine Open();
  Routine Clatter();
  Routine Swell();
  Routine Blast();
  Routine DoProceedCoRo();

  bool ready_ = false;
  bool proceeding_ = false;
  float age_ = 0;
  float secondsComplete_ = 0;
  int characters_ = 0;
  int lineBreaks_ = 0;
  float secondsIntoLine_ = 0;
};

}  // namespace skyhook
