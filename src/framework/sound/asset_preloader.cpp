/*
 * Spreads the loading over frames with a coroutine that starts with the component and calls
 * Finished once after the last step. Sounds and textures are each loaded in one call.
 */
#include "framework/sound/asset_preloader.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/graphics/texture.h"
#include "engine/scene/templates.h"

namespace skyhook {

AssetPreloader& AssetPreloader::Create(std::function<void()> finished) {
  AssetPreloader& preloader = SceneObject::Create("AssetPreloader.Create();").AddComponent<AssetPreloader>();
  preloader.Finished = std::move(finished);
  return preloader;
}

Routine PreloadTemplates() {
  const std::vector<std::string> files = Resources::Files("Prefabs/");
  for (size_t i = 0; i < files.size(); ++i) {
    // The wait also comes before the first file, so with 4 a frame, 9 files wait before numbers 0,
    // 4 and 8.
    if (i % kTemplatesPreloadedPerFrame == 0) co_await NextFrame();
    Resources::LoadByEnding(files[i]);
  }
}

Routine AssetPreloader::Preload() {
  Log::Info("Loaded {} AudioClips", Resources::LoadAll<AudioClip>("Sounds/").size());
  Routine templates = PreloadTemplates();
  co_await templates;
  Log::Info("Loaded {} Prefabs", Resources::LoadAll<Template>("Prefabs/").size());
  co_await NextFrame();
  Log::Info("Loaded {} Textures", Resources::LoadAll<Texture>("Textures/").size());
  co_await NextFrame();
  // The callback is optional; calling an empty std::function would throw.
  if (Finished) Finished();
}

}  // namespace skyhook
