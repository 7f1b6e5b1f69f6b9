#pragma once

#include "engine/scene/component.h"
#include "testscenes/glyphs/glyph_factory.h"

namespace skyhook {

/// Writes a word in glyphs.
class ztestonly_text1 : public Component {
 private:
  void OnStart() override { GlyphFactory::MakeText("Foo!"); }
};

}  // namespace skyhook
