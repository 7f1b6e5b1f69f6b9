/*
 * Matches only the start of the text and minds case: "pc-demo" gives PC, but "PC" or a missing
 * resource gives touch.
 */
#include "framework/product/configure.h"

namespace skyhook {

Flavour configure::ReadFlavour() {
  const Asset<TextAsset> resource = Resources::Find<TextAsset>("nuboconfig");
  if (!resource) return Flavour::Touch;
  if (resource->text.starts_with("tv")) return Flavour::TV;
  if (resource->text.starts_with("pc")) return Flavour::PC;
  if (resource->text.starts_with("web")) return Flavour::WebGL;
  return Flavour::Touch;
}

}  // namespace skyhook
