/*
 * Builds a room by walking a cursor that alternately turns and goes straight. Each step places its
 * pieces from the cursor's present position and heading, and only then moves it on, so the next
 * step joins where the last one ended.
 */
#include "testscenes/tunnel/ztestonly_tunnelrunner.h"

#include "engine/base/random.h"
#include "engine/graphics/primitives.h"

namespace skyhook {
namespace {

using TunnelCursor = ztestonly_tunnelrunner::TunnelCursor;

SceneObject& AddPiece(SceneObject& room, Primitive shape, Vec3 position) {
  SceneObject& piece = CreatePrimitive(shape);
  piece.SetParent(room);
  piece.SetPosition(position);
  return piece;
}

void AddWall(SceneObject& room, Vec3 middle, Quat rotation, float length, float depth) {
  SceneObject& wall = AddPiece(room, Primitive::Cube, middle);
  wall.SetRotation(rotation);
  // The length runs along the wall's own y axis, and the extra 1.2 sticks out by 0.6 at each end.
  wall.SetLocalScale({1, length + TunnelCursor::extraEndLength, depth});
}

}  // namespace

void TunnelCursor::Turn(SceneObject& room, float degrees) {
  ++depthCycler;
  // At 30 degrees and a width of 15 the outer wall is 7.5 long, and the cursor advances by half of
  // that, 3.75.
  const float length = std::sin(Radians(std::abs(degrees))) * width;
  // Depends on the heading before the turn, so it has to be taken before `heading` changes below.
  const Vec3 outwards = degrees >= 0 ? -vRight() : vRight();
  const Quat halfway = Euler(0, 0, heading + degrees / 2);
  const Vec3 advance = halfway * kUp * (length / 2);

  AddWall(room, where + outwards * (width / 2) + advance, halfway, length, GetDepth());
  AddPiece(room, Primitive::Sphere, where);
  where += advance;
  heading += degrees;
}

void TunnelCursor::Go(SceneObject& room, float distance) {
  ++depthCycler;
  const Vec3 middle = where + vForward() * (distance / 2);
  AddPiece(room, Primitive::Sphere, middle);
  // Both walls get the same depth, since the counter steps once per call; they stand a full
  // `width` apart and do not meet.
  for (const Vec3 side : {-vRight(), vRight()}) AddWall(room, middle + side * (width / 2), Q(), distance, GetDepth());
  where += vForward() * distance;
}

SceneObject& ztestonly_tunnelrunner::DoOneRoom(TunnelCursor& cursor) {
  SceneObject& room = SceneObject::Create("Room");
  const int legs = Random::Int(4, 6);
  for (int leg = 0; leg < legs; ++leg) {
    const int degrees = Random::Int(20, 40);
    // The signs alternate, so turns of 30 and then -25 leave a heading of 5 and the tunnel keeps
    // climbing.
    cursor.Turn(room, static_cast<float>(leg % 2 == 0 ? degrees : -degrees));
    cursor.Go(room, static_cast<float>(Random::Int(14, 26)));
  }
  return room;
}

void ztestonly_tunnelrunner::OnStart() {
  TunnelCursor cursor;
  DoOneRoom(cursor);
}

}  // namespace skyhook
