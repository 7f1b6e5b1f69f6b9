/*
 * Queues requests to load and unload scenes and applies them when `CarryOutRequests` is called. A
 * load reads its file at once, so one that fails never enters the queue. Applying a request adds
 * or closes roots in `openScenes`, the list behind the lookups by name; objects kept across loads
 * live under a root of their own outside it. `ActiveRoot` gives new objects a home and makes an
 * empty scene when none is open.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_file.h"

namespace skyhook {
namespace Scenes {
namespace {

struct Request {
  enum class Kind { Replace, Add, Unload };
  Kind kind;
  std::string name;
  // Null for an unload. Loads are queued only with a file, so `CarryOut` uses it unchecked.
  Asset<SceneFile> file;
};

/// A scene is a hidden root that bears its name.
using Root = std::unique_ptr<SceneObject>;

std::vector<Root> openScenes;
Root keptObjects;
Ref<SceneObject> activeScene;
std::vector<Request> requests;
int replacements = 0;

Root MakeEmptyScene() {
  Root root = Lifecycle::MakeRoot("");
  root->SetActive(true);
  return root;
}

SceneObject* FindOpen(std::string_view name) {
  const auto found = std::ranges::find(openScenes, name, &SceneObject::Name);
  return found == openScenes.end() ? nullptr : found->get();
}

Asset<SceneFile> LoadFile(std::string_view name) {
  const std::string path = SceneFile::PathOf(name);
  if (!path.empty()) return Resources::Load<SceneFile>(path);
  Log::Error("there is no scene \"{}\"", name);
  return nullptr;
}

/// Goes on until the scenes stay empty, since what is destroyed may make new objects.
void Empty(const std::vector<SceneObject*>& roots) {
  while (std::ranges::any_of(roots, &SceneObject::ChildCount)) {
    for (const SceneObject* root : roots) {
      for (SceneObject* object : root->Children()) Destroy(*object);
    }
    Lifecycle::DestroyMarked();
  }
}

std::vector<SceneObject*> OpenRoots() {
  std::vector<SceneObject*> roots;
  for (const Root& root : openScenes) roots.push_back(root.get());
  return roots;
}

std::vector<SceneObject*> AllRoots() {
  std::vector<SceneObject*> roots = OpenRoots();
  if (keptObjects) roots.push_back(keptObjects.get());
  return roots;
}

void Close(const std::vector<SceneObject*>& roots) {
  Empty(roots);
  // The roots leave the list only once they are empty, so hooks that run meanwhile still find the
  // scene by name. They are matched by address, which leaves another scene of the same name open.
  std::erase_if(openScenes, [&](const Root& root) { return std::ranges::count(roots, root.get()) > 0; });
}

void CarryOut(const Request& request) {
  if (request.kind == Request::Kind::Unload) {
    if (SceneObject* root = FindOpen(request.name)) Close({root});
    return;
  }
  const bool replace = request.kind == Request::Kind::Replace;
  if (replace) {
    Close(OpenRoots());
    ++replacements;
  }
  openScenes.emplace_back(request.file->MakeCopy())->SetActive(true);
  // What the closed scenes alone used would otherwise lie under all that the new ones build.
  if (replace) Resources::ForgetUnused();
}

}  // namespace

void Load(std::string_view name) {
  // The assignment drops the whole queue, unloads included: after `LoadAdditive` of A, `Load` of B
  // and `LoadAdditive` of C, B and C remain. A failed load leaves the queue as it was.
  if (Asset<SceneFile> file = LoadFile(name)) requests = {{Request::Kind::Replace, std::string(name), std::move(file)}};
}

void LoadAdditive(std::string_view name) {
  if (Asset<SceneFile> file = LoadFile(name))
    requests.push_back({Request::Kind::Add, std::string(name), std::move(file)});
}

void Unload(std::string_view name) { requests.push_back({Request::Kind::Unload, std::string(name), nullptr}); }

int Replacements() { return replacements; }

bool Exists(std::string_view name) { return !SceneFile::PathOf(name).empty(); }

bool IsOpen(std::string_view name) { return FindOpen(name) != nullptr; }

std::vector<std::string> OpenNames() {
  std::vector<std::string> names;
  for (const Root& root : openScenes) {
    if (!root->Name().empty()) names.push_back(root->Name());
  }
  return names;
}

std::string ActiveName() { return ActiveRoot().Name(); }

void SetActive(std::string_view name) {
  if (SceneObject* root = FindOpen(name)) activeScene = root;
}

void KeepAcrossLoads(SceneObject& object) {
  if (!keptObjects) keptObjects = MakeEmptyScene();
  object.SetParent(*keptObjects);
}

std::vector<SceneObject*> AllObjects(Search search) {
  std::vector<SceneObject*> objects;
  for (SceneObject* root : AllRoots()) std::ranges::copy(root->Subtree(search), std::back_inserter(objects));
  return objects;
}

SceneObject& ActiveRoot() {
  if (openScenes.empty()) openScenes.push_back(MakeEmptyScene());
  // Falls back on the oldest scene, also after the active one has been closed.
  if (!activeScene) activeScene = *openScenes.front();
  return *activeScene;
}

void CarryOutRequests() {
  // The queue is taken out first, so that requests made by hooks along the way go into a fresh one
  // and wait for the next call instead of changing the list being walked.
  for (const Request& request : std::exchange(requests, {})) CarryOut(request);
}

void CloseAll() {
  // The scenes go first: their last hooks may still need what is kept across loads.
  Empty(OpenRoots());
  while (std::ranges::any_of(AllRoots(), &SceneObject::ChildCount)) Empty(AllRoots());
  openScenes.clear();
  // Comes last, as the hooks run above may have asked for more.
  requests.clear();
}

}  // namespace Scenes

SceneObject* FindObject(std::string_view name) {
  const std::vector<SceneObject*> objects = Scenes::AllObjects();
  const auto found = std::ranges::find(objects, name, &SceneObject::Name);
  return found == objects.end() ? nullptr : *found;
}

}  // namespace skyhook
