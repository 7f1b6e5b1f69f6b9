#pragma once

#include <vector>

#include "engine/base/rect.h"
#include "engine/scene/scene_object.h"

namespace skyhook {

/// A second generator of rescue levels: one ribbon of ground that runs to the right along a jittered sine, with flat
/// landing sites at intervals. The first site is home, and employees wait on the others.
namespace LevelMakerRibbonOfGround {

/// One straight piece of the ribbon.
struct LineSeg {
  LineSeg(Vec3 origin, Vec3 length) : origin(origin), length(length) {}

  Vec3 End() const { return origin + length; }

  /// Counts on from one level to the next.
  static inline int _index = 0;

  int index = _index++;
  Vec3 origin;
  Vec3 length;  ///< from the start to the end
};

// The shape of the levels to come.

inline float verticalPerturbance = 0;  ///< has no bearing on the ribbon
/// How far a piece advances for a rise of at most 1; less makes steeper hills.
inline float baseRelativeAngling = 1;
// In radians. There is no jitter unless the first is below the second.
inline float minAngularJitter = 0.25f;
inline float maxAngularJitter = 0.7f;
inline int minBlocksBetweenLandingBases = 10;
inline int maxBlocksBetweenLandingBases = 30;
inline float blockWidth = 5;

// The level that was built last.

inline Ref<SceneObject> goRoot;
inline Ref<SceneObject> goFixed;
inline Ref<SceneObject> goStarts;
inline std::vector<LineSeg> linesegs;
/// Where the next piece begins.
inline Vec3 v2floor = kZero;
/// Around the origin and the mesh, in x and y.
inline Rect r_overall;

/// A new random level. Its employees and the watchers of its sites stand outside it, and outlast it.
SceneObject& Create();

void SetupDefaultValues();

/// Appends the collider of one piece: a flat one to land on if `landable` is 1, else one that follows the sine.
SceneObject& AddOneSinPiece(int landable);

/// Sweeps the cross-section along `segs`, to which it adds one more segment for the far end.
SceneObject& FabricateVisibleGeometry(std::vector<LineSeg>& segs);

/// Grows `r_overall` to take in the point.
void StretchOverallRect(Vec3 point);

}  // namespace LevelMakerRibbonOfGround

}  // namespace skyhook
