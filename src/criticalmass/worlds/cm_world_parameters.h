#pragma once

#include <string_view>

namespace skyhook {

/// The name and the physics of one world of Critical Mass.
struct CMWorldParameters {
  std::string_view name;
  std::string_view difficulty;  ///< the word that the chooser shows
  float gravity;

  /// The rocket's full upward thrust as a multiple of its weight.
  float engineMargin;
  float payloadMass;

  /// How strongly a goal pulls a captured payload.
  float attractor;

  /// The share of this world's possible stars that is added to the number needed to open it.
  float starFraction;

  // At 0 only deadly things do harm, above it hard impacts too, and from 1 on every touch.
  float playerFragility;
  float payloadFragility;
};

}  // namespace skyhook
