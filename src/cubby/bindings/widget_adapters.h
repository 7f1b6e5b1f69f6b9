#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace skyhook {

// Each adapter works on the widget that it has been given or else on that of its own object, and logs an error when
// there is none.

/// Reads and writes a widget's text.
class CBTextAbstraction : public Component {
 public:
  static void Describe(Fields<CBTextAbstraction>& fields) { fields.Add("text", &CBTextAbstraction::text); }

  /// The one adapter of the component's object, added if need be.
  static CBTextAbstraction& Attach(Component& component);

  std::string GetText();
  void SetText(std::string value);

  Ref<Text> text;

 private:
  void LazyFinder();
};

/// Sets a widget's picture.
class CBSkinnableAbstraction : public Component {
 public:
  static void Describe(Fields<CBSkinnableAbstraction>& fields) { fields.Add("image", &CBSkinnableAbstraction::image); }

  /// Always adds a new adapter.
  static CBSkinnableAbstraction& Attach(SceneObject& object) { return object.AddComponent<CBSkinnableAbstraction>(); }
  static CBSkinnableAbstraction& Attach(Component& component) { return Attach(component.Object()); }

  /// No sprite disables the image, and a later one does not enable it again.
  void SetSprite(Asset<Texture> sprite);
  void SetTexture2D(Asset<Texture> texture) { SetSprite(std::move(texture)); }
  void SetImageEnabled(bool enabled);

  Ref<Image> image;

 private:
  void LazyFinder();
};

/// Reads and writes the colour of a text, an image or both.
class CBColorableAbstraction : public Component {
 public:
  static void Describe(Fields<CBColorableAbstraction>& fields);

  /// Always adds a new adapter.
  static CBColorableAbstraction& Attach(SceneObject& object) { return object.AddComponent<CBColorableAbstraction>(); }
  static CBColorableAbstraction& Attach(Component& component) { return Attach(component.Object()); }

  /// The text's colour before the image's.
  Color GetColor();
  void SetColor(Color color);

  Ref<Text> text;
  Ref<Image> image;

 private:
  void LazyFinder();
};

}  // namespace skyhook
