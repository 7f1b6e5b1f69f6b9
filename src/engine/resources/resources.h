#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/resources/data_node.h"

namespace skyhook {

/// Holds a resource, whether it was loaded or made at run time.
template <class T>
using Asset = std::shared_ptr<T>;

/// A file under data/, as its loader gets it.
struct ResourceFile {
  std::string path;  ///< under data/, with its ending
  std::filesystem::path location;

  /// The file's name without folder and ending.
  std::string Name() const;

  // Both throw a `DataError` when they fail.
  std::string ReadBytes() const;
  DataNode ReadYaml() const;
};

/// The base of everything that is loaded by path. A kind of resource has
///
///     static constexpr std::string_view kEnding = ".png";
///     static Asset<Kind> FromFile(const ResourceFile&);  // throws when the file is broken
///     static Asset<Kind> Fallback();                     // optional: stands in for a missing or broken file
///
/// The game's own data derives from `DataAsset` and needs only `Describe`.
class Resource {
 public:
  virtual ~Resource() = default;

  /// The file's name without folder and ending.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

/// A plain text file.
class TextAsset : public Resource {
 public:
  static constexpr std::string_view kEnding = ".txt";
  static Asset<TextAsset> FromFile(const ResourceFile& file);

  std::string text;
};

/// A record of the game's own. Its file names the class under the key `type` and then sets the class's fields.
class DataAsset : public Resource {
 public:
  static constexpr std::string_view kEnding = ".asset.yaml";
  static Asset<DataAsset> FromFile(const ResourceFile& file);
};

/// A kind that the game never changes once it is read, so that it can be let go of while nothing uses it and read again
/// when next asked for. It says so with `static constexpr bool kForgettable = true`.
template <class T>
concept Forgettable = T::kForgettable;

/// How one kind of file is loaded.
struct ResourceKind {
  std::string_view ending;
  Asset<Resource> (*fromFile)(const ResourceFile&);
  bool forgettable;

  template <class T>
  static ResourceKind Of() {
    return {T::kEnding, [](const ResourceFile& file) -> Asset<Resource> { return T::FromFile(file); }, Forgettable<T>};
  }
};

/// The files under data/. A path is given without its ending. Each file is loaded once, and kept for the run unless
/// its kind is forgettable.
namespace Resources {

/// Adds the files of a folder; they hide those of the same path that were mounted before.
void Mount(const std::filesystem::path& folder);

/// Forgets every folder and everything loaded.
void UnmountAll();

/// Lets go of the files of forgettable kinds that nothing but this holds, but for those provided. Call it where what
/// goes is unlikely to be wanted again soon, as when the open scenes are replaced.
void ForgetUnused();

/// The paths, with their endings and in name order, of the files in `folder` and below.
std::vector<std::string> Files(std::string_view folder);

/// Loads a file by the registered kind that its ending tells. It throws when there is no such kind.
void LoadByEnding(std::string_view file);

// The untyped workings of the templates below.
void RegisterKind(const ResourceKind& kind);
Asset<Resource> FindUntyped(std::string_view path, const ResourceKind& kind);
std::vector<Asset<Resource>> LoadAllUntyped(std::string_view folder, const ResourceKind& kind);
void ProvideUntyped(std::string file, Asset<Resource> resource);
void KeepForTheRunUntyped(std::string_view file);
void ReportMissing(std::string_view path, std::string_view ending, const std::type_info& type);

/// Null when there is no such resource. Only a broken file is logged.
template <class T>
Asset<T> Find(std::string_view path) {
  return std::dynamic_pointer_cast<T>(FindUntyped(path, ResourceKind::Of<T>()));
}

/// As `Find`, for a resource that ought to exist: a missing one is logged, once, and gives the kind's fallback or null.
template <class T>
Asset<T> Load(std::string_view path) {
  if (Asset<T> found = Find<T>(path)) return found;
  ReportMissing(path, T::kEnding, typeid(T));
  if constexpr (requires { T::Fallback(); }) return T::Fallback();
  return nullptr;
}

/// Every `T` in `folder` and below, in name order.
template <class T>
std::vector<Asset<T>> LoadAll(std::string_view folder) {
  std::vector<Asset<T>> all;
  for (const Asset<Resource>& resource : LoadAllUntyped(folder, ResourceKind::Of<T>())) {
    if (Asset<T> match = std::dynamic_pointer_cast<T>(resource)) all.push_back(std::move(match));
  }
  return all;
}

/// Reads the file at `file`, a path with its ending, as `kind` does, anew at each call, and keeps nothing of it. A
/// broken file is logged, and it and a missing one give null.
Asset<Resource> ReadApart(std::string_view file, const ResourceKind& kind);

/// Keeps what was loaded from `path` for the rest of the run, though its kind is forgettable: for what something points
/// into without holding it.
template <class T>
void KeepForTheRun(std::string_view path) {
  KeepForTheRunUntyped(std::string(path).append(T::kEnding));
}

/// Makes `resource` stand in for the file at `path`.
template <class T>
void Provide(std::string_view path, Asset<T> resource) {
  ProvideUntyped(std::string(path).append(T::kEnding), std::move(resource));
}

}  // namespace Resources

/// Makes kinds of file known to `Resources::LoadByEnding`, and with that to the content test.
template <class... Kinds>
void RegisterResourceKinds() {
  (Resources::RegisterKind(ResourceKind::Of<Kinds>()), ...);
}

}  // namespace skyhook
