/*
 * Reads templates from files and copies trees of objects into the scenes. Each way to instantiate
 * ends in `CopyAndRelease`, which finishes the copy and its pose under an inactive root before
 * handing it to its real parent. The overloads that take a path throw when there is no template,
 * while `InstantiateIfThere` gives null.
 */
#include "engine/scene/templates.h"

#include <fmt/core.h>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tree_copy.h"
#include "engine/scene/tree_reader.h"

namespace skyhook {
namespace {

const SceneObject& RequireTemplate(std::string_view path) {
  const Asset<Template> found = Resources::Find<Template>(path);
  if (!found) throw std::runtime_error(fmt::format("there is no template \"{}\"", path));
  return found->Root();
}

SceneObject& CopyAndRelease(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
  const std::unique_ptr<SceneObject> workbench = Lifecycle::MakeRoot("");
  SceneObject& copy = CopyTree(original, *workbench);
  copy.SetLocalPosition(position);
  copy.SetLocalRotation(rotation);
  // Moving the finished copy out is what lets its hooks run. `Keep::LocalPose` makes the pose set
  // above count relative to the new parent. The workbench is empty by then and goes at the end of
  // the function.
  copy.SetParent(parent ? *parent : Scenes::ActiveRoot(), Keep::LocalPose);
  return copy;
}

}  // namespace

Asset<Template> Template::FromFile(const ResourceFile& file) {
  auto loaded = std::make_shared<Template>();
  // The holder is a root above the template's own, which `Root` finds as its first child.
  loaded->holder_ = ReadTemplateTree(file.ReadYaml(), file.Name());
  return loaded;
}

Asset<Template> Template::RootFromFile(const ResourceFile& file) {
  auto loaded = std::make_shared<Template>();
  loaded->holder_ = ReadTemplateTree(DataNode::ParseWithout(file.ReadBytes(), file.path, "children"), file.Name());
  return loaded;
}

Asset<Template> ReadTemplateRoot(std::string_view file) {
  // Has the usual ending but another reader, so the same file gives a template without children.
  // That reader makes nothing but `Template`, which is why the static cast below holds.
  constexpr ResourceKind kRootAlone{
      Template::kEnding, [](const ResourceFile& source) -> Asset<Resource> { return Template::RootFromFile(source); }};
  return std::static_pointer_cast<Template>(Resources::ReadApart(file, kRootAlone));
}

SceneObject* LoadTemplate(std::string_view path) {
  const Asset<Template> loaded = Resources::Load<Template>(path);
  // The caller may keep the pointer.
  Resources::KeepForTheRun<Template>(path);
  return loaded ? &loaded->Root() : nullptr;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
  // The copy has this pose already; passing it again lets both forms share one path.
  return CopyAndRelease(original, original.LocalPosition(), original.LocalRotation(), parent);
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation) {
  return CopyAndRelease(original, position, rotation, nullptr);
}

SceneObject& Instantiate(std::string_view path, SceneObject* parent) {
  return Instantiate(RequireTemplate(path), parent);
}

SceneObject& Instantiate(std::string_view path, Vec3 position, Quat rotation) {
  return Instantiate(RequireTemplate(path), position, rotation);
}

SceneObject* InstantiateIfThere(std::string_view path, SceneObject* parent) {
  const Asset<Template> original = Resources::Load<Template>(path);
  return original ? &Instantiate(original->Root(), parent) : nullptr;
}

}  // namespace skyhook
