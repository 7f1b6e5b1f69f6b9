/*
 * Controls time, scenes and screen size, and reports on the state of the game. Commands that
 * change something answer true, while queries answer with data, or with null where a ray hits
 * nothing or a preference has no known type. Anything that waits or steps goes through the driver,
 * so its limits on frames and quitting apply here too.
 */
#include <fmt/core.h>

#include "drive/commands.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/platform/screen.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"

namespace skyhook {
namespace {

std::string SceneName(Arguments& arguments) {
  const std::string name = arguments.Word();
  // Checked at once, so that waiting for a misspelt scene fails immediately instead of after
  // thousands of frames.
  if (!Scenes::Exists(name)) throw std::runtime_error("there is no such scene");
  return name;
}

Json Frames(Driver& driver, Arguments& arguments) {
  const int count = arguments.Int();
  // A count of zero is accepted and runs nothing.
  if (count < 0) throw std::runtime_error("time does not run backwards");
  driver.RunFrames(count);
  return true;
}

Json UntilScene(Driver& driver, Arguments& arguments) {
  const std::string name = SceneName(arguments);
  driver.RunUntil([&] { return Scenes::IsOpen(name); }, "the scene");
  return true;
}

Json Load(Driver& driver, Arguments& arguments) {
  Scenes::Load(SceneName(arguments));
  // The answer comes after a frame with the request made, so the next command does not act on the
  // state before it.
  driver.RunFrames(1);
  return true;
}

Json Size(Driver&, Arguments& arguments) {
  const int width = arguments.Int();
  const int height = arguments.Int();
  if (width < 1 || height < 1) throw std::runtime_error("a size is at least 1 by 1");
  Screen::SetSize(width, height);
  return true;
}

Json ListScenes(Driver&, Arguments&) { return Scenes::OpenNames(); }

Json ToJson(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

// Velocity and spin come from the nearest body, with a 3D body taking precedence over a 2D one. An
// object with neither reports zero for both.
Json DescribeObject(const SceneObject& object) {
  Vec3 velocity = kZero;
  float spin = 0;
  if (const Rigidbody* body = NearestBody<Rigidbody>(object)) {
    velocity = body->Velocity();
    // Only the z component is reported, converted to degrees; the 2D body's value below is passed
    // on as it is.
    spin = Degrees(body->AngularVelocity().z);
  } else if (const Rigidbody2D* flatBody = NearestBody<Rigidbody2D>(object)) {
    velocity = Vec3(flatBody->Velocity(), 0);
    spin = flatBody->AngularVelocity();
  }
  return {{"name", object.Name()},
          {"position", ToJson(object.Position())},
          {"angle", object.EulerAngles().z},
          {"velocity", ToJson(velocity)},
          {"spin", spin}};
}

Json Find(Driver&, Arguments& arguments) {
  const ComponentType* type = ComponentType::Named(arguments.Word());
  if (!type) throw std::runtime_error("there is no such component");
  Json found = Json::array();
  for (const SceneObject* object : Scenes::AllObjects()) {
    // Compares the exact type, so a component of a derived class does not match the name of its
    // base.
    const auto isWanted = [type](const Component* component) { return typeid(*component) == *type->type; };
    // An object is listed once, even if several of its components match.
    if (std::ranges::any_of(object->GetComponents<Component>(), isWanted)) found.push_back(DescribeObject(*object));
  }
  return found;
}

Json Ray(Driver&, Arguments& arguments) {
  // Braces evaluate their elements from left to right, which keeps the numbers in order: "ray 0 5
  // 0 -1" starts at (0, 5) and points along (0, -1). Parentheses would not guarantee this.
  const Vec3 origin{arguments.Float(), arguments.Float(), 0};
  const Vec3 direction{arguments.Float(), arguments.Float(), 0};
  if (direction == kZero) throw std::runtime_error("a ray needs a direction");
  // Colliders attached to a body are passed over, so the ray measures the distance to fixed
  // geometry, with triggers ignored as well.
  const auto isStatic = [](const Collider& collider) { return !collider.AttachedBody(); };
  const auto hit = Physics::Raycast(origin, direction, Physics::kEndless, {.triggers = false, .accept = isStatic});
  return hit ? Json(hit->distance) : Json(nullptr);
}

Json Pref(Driver&, Arguments& arguments) {
  const std::string key = arguments.Text();
  // The stored type picks the getter, so the answer is a JSON number or string to match.
  switch (Preferences::TypeOf(key)) {
    case Preferences::Type::Int: return Preferences::GetInt(key);
    case Preferences::Type::Float: return Preferences::GetFloat(key);
    case Preferences::Type::String: return Preferences::GetString(key);
    default: return nullptr;
  }
}

}  // namespace

Commands SceneCommands() {
  return {{"frames", Frames},     {"until scene", UntilScene},
          {"load", Load},         {"size", Size},
          {"scenes", ListScenes}, {"find", Find},
          {"ray", Ray},           {"pref", Pref}};
}

}  // namespace skyhook
