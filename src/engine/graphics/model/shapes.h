#pragma once

#include <span>
#include <vector>

#include "engine/base/maths.h"

namespace skyhook {

/// The corners of a flat, convex polygon, clockwise when seen from outside.
using ShapeFace = std::vector<Vec3>;
using ShapeFaces = std::vector<ShapeFace>;

/// The solids that models are made of. Round ones stand on the y axis and have `sides` faces around it.
namespace Shapes {

/// The face's outward direction, as long as twice its area.
Vec3 AreaNormal(const ShapeFace& face);

ShapeFaces Quad(Vec2 size);
ShapeFaces Box(Vec3 size, float bevel);
ShapeFaces Sphere(Vec3 size, int sides);
/// The upper half of a sphere, standing on y = 0.
ShapeFaces Dome(Vec3 size, int sides);
ShapeFaces Capsule(float diameter, float height, int sides);
/// A cylinder, or a cone when the diameters differ.
ShapeFaces Cylinder(float bottomDiameter, float topDiameter, float height, float bevel, int sides);
/// A ring lying flat; `diameter` runs through the middle of its tube.
ShapeFaces Torus(float diameter, float thickness, int sides);
/// Turns a profile of (radius, y) points about the y axis and closes its ends.
ShapeFaces Lathe(std::vector<Vec2> profile, int sides);
/// Gives an outline in the xy plane a depth along z. Throws when the outline crosses itself.
ShapeFaces Extrusion(std::vector<Vec2> outline, float depth, float bevel);
/// A tube through `points`.
ShapeFaces Rod(std::span<const Vec3> points, float startWidth, float endWidth, int sides);

}  // namespace Shapes
}  // namespace skyhook
