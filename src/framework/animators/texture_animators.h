#pragma once

#include "engine/graphics/renderer.h"

// Each of these changes a material of its renderer's own, never one that is shared.
namespace skyhook {

/// Cycles its renderer's colour, and scrolls and pumps its texture.
class TextureSwirler : public Component {
 private:
  void OnStart() override { renderer_ = RequireComponent<Renderer>(); }
  void OnFrame() override;

  Ref<Renderer> renderer_;
};

/// Turns its mesh into a wall of swirling plasma.
class PlasmaSwirling1 : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Renderer> renderer_;
};

/// Steps its renderer's texture sideways by quarters, three times a second: the chasing lights around a pad.
class blinkingborder : public Component {
 private:
  void OnStart() override { renderer_ = RequireComponent<Renderer>(); }
  void OnFrame() override;

  Ref<Renderer> renderer_;
};

/// Steps the texture of the second material of `r` sideways by fifths, five times a second: the tree's fairy lights.
class xmastree : public Component {
 public:
  static void Describe(Fields<xmastree>& fields) { fields.Add("r", &xmastree::r); }

  Ref<Renderer> r;

 private:
  void OnFrame() override;
};

}  // namespace skyhook
