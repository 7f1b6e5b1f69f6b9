#pragma once

#include <optional>

#include "engine/graphics/model/shapes.h"
#include "engine/resources/fields.h"

namespace skyhook {

/// The surface of a part. The parts of a group start with the group's.
struct PartFinish {
  static void Describe(Fields<PartFinish>& fields);

  Color color = kWhite;
  /// The colour at the part's top, when it differs from that at its bottom.
  std::optional<Color> fade;
  /// Multiplies the colour, for a darker or lighter tone of it.
  float shade = 1;
  /// Each face is lighter or darker by up to this share.
  float speckle = 0;
  float glow = 0;
  /// Which of the renderer's materials draws it.
  int slot = 0;
};

enum class PartAxis { x, y, z };
ENUM_NAMES(PartAxis, x, y, z)

/// One entry of a model's list, but for its first key, which names its shape.
struct ModelPart {
  static ModelPart Read(const DataNode& entry, const PartFinish& inherited);
  static void Describe(Fields<ModelPart>& fields);

  /// The faces of the shape that `shape` names and measures, before the part is placed.
  ShapeFaces MakeFaces(const DataNode& shape) const;
  /// Where the part and each of its copies stand.
  std::vector<Mat4> Placements() const;

  PartFinish finish;

  std::optional<int> sides;
  float bevel = 0;
  /// Of an extrusion.
  float depth = 1;
  /// Of a rod, at its start and at its end.
  Vec2 width{0.1f, 0.1f};
  /// Every corner is pushed by up to this distance in a direction that `seed` picks.
  float rough = 0;
  int seed = 0;
  /// Keeps only the faces that look towards -z once the part is placed, for a part that is only ever seen from there:
  /// the far side of a lump on a wall that is always seen face on costs triangles that nobody sees.
  bool front = false;

  Vec3 at = kZero;
  Quat turn = kNoRotation;
  Vec3 scale = kOne;

  /// This many in a row, each `step` beyond the one before.
  int repeat = 1;
  Vec3 step = kZero;
  /// This many in a circle about the axis `around`.
  int ring = 1;
  PartAxis around = PartAxis::y;
  /// Adds a mirror image across each axis that it names, as in "x" or "xz".
  std::string mirror;
};

}  // namespace skyhook
