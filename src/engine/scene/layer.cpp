/*
 * Turns a layer name into the number of its line in the "layers" text, counting from zero.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"

namespace skyhook {

std::optional<Layer> Layer::Find(std::string_view name) {
  const Asset<TextAsset> table = Resources::Load<TextAsset>("layers");
  if (!table) return std::nullopt;
  const std::vector<std::string> names = Split(Trim(table->text), '\n');
  const int index = static_cast<int>(std::ranges::find(names, name) - names.begin());
  // An unknown name leaves index at the list's size. Index 32 is refused too, since the 32 bits of
  // a LayerMask end at 31.
  if (index == std::ssize(names) || index >= std::numeric_limits<decltype(LayerMask::bits)>::digits)
    return std::nullopt;
  return Layer{index};
}

Layer Layer::Named(std::string_view name) {
  const std::optional<Layer> layer = Find(name);
  if (!layer) Log::Error("there is no layer \"{}\"", name);
  return layer.value_or(Layer{});
}

}  // namespace skyhook
