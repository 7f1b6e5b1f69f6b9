/*
 * Returns the four speaker pictures by volume step; the statics keep their weak references between
 * calls, so a repeated call need not look up the paths again.
 */
#include "framework/pictures/lazy.h"

namespace skyhook::LAZY {

std::array<Asset<Texture>, 4> t2d_speakers() {
  static const LazyTexture silent{"Textures/uibuttons/20150708_speaker_0"};
  static const LazyTexture quiet{"Textures/uibuttons/20150708_speaker_1"};
  static const LazyTexture medium{"Textures/uibuttons/20150708_speaker_2"};
  static const LazyTexture loud{"Textures/uibuttons/20150708_speaker_3"};
  return {silent(), quiet(), medium(), loud()};
}

}  // namespace skyhook::LAZY
