/*
 * Finds, reads and caches the files of the mounted folders. `Mount` fills `locations`, and a
 * lookup goes through `FindFile`, which answers from `loaded` or else has the kind's `fromFile`
 * read the file. A failed read is logged and cached as null, so it is not tried again until
 * `UnmountAll`. Kinds and data asset readers are registered separately and have to be there before
 * `LoadByEnding` or `DataAsset::FromFile` needs them.
 */
#include "engine/resources/resources.h"

#include <map>
#include <set>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/resources/fields.h"

namespace skyhook {
namespace {

using DataAssetReader = Asset<DataAsset> (*)(const DataNode&);

struct Loaded {
  Asset<Resource> resource;  ///< null for what is broken or still loading
  bool forgettable = false;
};

// All by a file's path with its ending.
std::map<std::string, std::string, std::less<>> locations;
// Has to be a container whose elements stay put: `FindFile` holds a reference to an entry while
// nested loads insert others.
std::map<std::string, Loaded, std::less<>> loaded;
// Holds broken files as well as missing ones, so that `Load` does not follow the error about a
// broken file with a second one.
std::set<std::string> reportedFiles;

// The keys are views into each kind's `kEnding`, which is static and so outlives the map.
std::map<std::string_view, ResourceKind> kindsByEnding;
std::map<std::string, DataAssetReader, std::less<>> dataAssetReaders;

Asset<Resource> ReadOrReport(const ResourceFile& file, const ResourceKind& kind) {
  try {
    Asset<Resource> resource = kind.fromFile(file);
    // `fromFile` must throw on failure and not return null, since its result is used at once.
    resource->SetName(file.Name());
    return resource;
  } catch (const DataError& failure) {
    Log::Error("{}", failure.what());
  } catch (const std::exception& failure) {
    Log::Error("{}: {}", file.path, failure.what());
  }
  reportedFiles.insert(file.path);
  return nullptr;
}

Asset<Resource> FindFile(const std::string& file, const ResourceKind& kind) {
  if (const auto known = loaded.find(file); known != loaded.end()) return known->second.resource;
  const auto location = locations.find(file);
  // A miss is not entered in `loaded`, so a folder mounted later can still supply the file.
  if (location == locations.end()) return nullptr;
  // Entered before it is read, so that a file which asks for itself finds nothing and does not load for ever.
  Loaded& entry = loaded[file];
  entry.forgettable = kind.forgettable;
  entry.resource = ReadOrReport({file, location->second}, kind);
  return entry.resource;
}

}  // namespace

std::string ResourceFile::Name() const {
  const std::filesystem::path stem = location.stem();
  // YAML files have a double ending: "hero.asset.yaml" loses ".yaml" and then ".asset" to give
  // "hero".
  return location.extension() == ".yaml" ? stem.stem() : stem;
}

std::string ResourceFile::ReadBytes() const {
  std::optional<std::string> bytes = ReadFile(location);
  if (!bytes) throw DataError(fmt::format("{}: cannot be read", path));
  return std::move(*bytes);
}

DataNode ResourceFile::ReadYaml() const { return DataNode::Parse(ReadBytes(), path); }

Asset<TextAsset> TextAsset::FromFile(const ResourceFile& file) {
  auto asset = std::make_shared<TextAsset>();
  asset->text = file.ReadBytes();
  return asset;
}

Asset<DataAsset> DataAsset::FromFile(const ResourceFile& file) {
  const DataNode node = file.ReadYaml();
  const DataNode* type = node.Find("type");
  if (!type) node.Fail("a data asset needs a type");
  const auto reader = dataAssetReaders.find(type->Text());
  if (reader == dataAssetReaders.end()) type->Fail(fmt::format("there is no data asset type \"{}\"", type->Text()));
  // The node still contains `type`, which the reader has to let pass as a key that is no field.
  return reader->second(node);
}

void RegisterDataAsset(const std::type_info& type, DataAssetReader read) { dataAssetReaders[TypeName(type)] = read; }

namespace Resources {

// A later folder replaces only the location; a resource already in `loaded` stays as it is.
void Mount(const std::filesystem::path& folder) {
  // Joining with an empty name adds the closing separator where it is lacking: for "data" the
  // prefix is "data/", and "data/ui/a.png" is entered as "ui/a.png".
  const size_t prefixLength = (folder / "").native().size();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) locations[entry.path().native().substr(prefixLength)] = entry.path();
  }
}

void UnmountAll() {
  locations.clear();
  loaded.clear();
  reportedFiles.clear();
}

void ForgetUnused() {
  const auto unused = [](const auto& entry) {
    const auto& [resource, forgettable] = entry.second;
    // A count of one is the cache's own pointer. Null entries count zero and stay, so broken files
    // are not read again.
    return forgettable && resource.use_count() == 1;
  };
  // A template lets go of its models and pictures only as it goes itself.
  while (std::erase_if(loaded, unused) > 0) continue;
}

std::vector<std::string> Files(std::string_view folder) {
  // The closing slash keeps "ui" from also matching "uimenu/a.png".
  const std::string prefix = std::string(folder).append(folder.empty() || folder.ends_with('/') ? "" : "/");
  std::vector<std::string> files;
  // The map is sorted, so all paths with the prefix lie next to each other from `lower_bound` on.
  for (auto file = locations.lower_bound(prefix); file != locations.end() && file->first.starts_with(prefix); ++file) {
    files.push_back(file->first);
  }
  return files;
}

void LoadByEnding(std::string_view file) {
  for (const auto& [ending, kind] : kindsByEnding) {
    if (!file.ends_with(ending)) continue;
    FindFile(std::string(file), kind);
    return;
  }
  throw DataError(fmt::format("{}: no kind of resource has this ending", file));
}

void RegisterKind(const ResourceKind& kind) { kindsByEnding[kind.ending] = kind; }

Asset<Resource> FindUntyped(std::string_view path, const ResourceKind& kind) {
  return FindFile(std::string(path).append(kind.ending), kind);
}

std::vector<Asset<Resource>> LoadAllUntyped(std::string_view folder, const ResourceKind& kind) {
  std::vector<Asset<Resource>> all;
  for (const std::string& file : Files(folder)) {
    // A broken file adds a null here, which `LoadAll` drops in its cast.
    if (file.ends_with(kind.ending)) all.push_back(FindFile(file, kind));
  }
  return all;
}

// Neither looks in `loaded` nor adds to it, but a failure does count as reported.
Asset<Resource> ReadApart(std::string_view file, const ResourceKind& kind) {
  const auto location = locations.find(file);
  return location == locations.end() ? nullptr : ReadOrReport({std::string(file), location->second}, kind);
}

// `forgettable` stays false, so `ForgetUnused` leaves the entry alone, and `FindFile` meets it
// before any file on disk.
void ProvideUntyped(std::string file, Asset<Resource> resource) { loaded[std::move(file)] = {std::move(resource)}; }

void KeepForTheRunUntyped(std::string_view file) {
  // Does nothing for a file that has not been loaded, so the lookup has to come first.
  if (const auto entry = loaded.find(file); entry != loaded.end()) entry->second.forgettable = false;
}

void ReportMissing(std::string_view path, std::string_view ending, const std::type_info& type) {
  const std::string file = std::string(path).append(ending);
  if (reportedFiles.insert(file).second) Log::Error("{}: there is no such {}", file, TypeName(type));
}

}  // namespace Resources
}  // namespace skyhook
