/*
 * Keeps the single registry of cells, which `I` creates on demand and `OnCreate` fills from the
 * collection asset. Lookups search `cubbys_`, while `inOrder_` points into that map and gives
 * saving and resetting the order of registration. Writes to saved cells only raise the shared
 * `dirty` flag, and the late frame turns that into one pass over the preferences. `OnDisable`
 * saves once more, whatever the flag says.
 */
#include "cubby/cbm.h"

#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/scenes.h"

namespace skyhook {
namespace {

constexpr std::string_view kAllCubbysAsset = "AllCubbys";

Ref<CBM> instance;
bool dirty = false;
bool disabled = false;

}  // namespace

CBM& CBM::I() { return instance ? *instance : SceneObject::Create("CubbyManager(CBM.I)").AddComponent<CBM>(); }

Cubby& CBM::Cell(std::string_view fullName) {
  // Only the user intent cell is created on demand. Any other unknown name is logged by `Get` and
  // then throws here.
  Cubby* cubby = I().Get(fullName, fullName == s_UserIntent);
  if (!cubby) throw std::runtime_error(fmt::format("there is no cell \"{}\"", fullName));
  return *cubby;
}

bool CBM::Knows(std::string_view fullName) {
  if (fullName == s_UserIntent) return true;
  // A live registry is asked first because it also holds cells that were added at runtime, which
  // the collection does not list.
  if (instance) return instance->cubbys_.contains(fullName);
  const auto collection = Resources::Find<CubbyCollection>(kAllCubbysAsset);
  return collection && std::ranges::count(collection->Mappings, fullName, &Cubby::FullName) > 0;
}

void CBM::SetDirty() { dirty = true; }
bool CBM::shuttingDown() { return disabled; }

void CBM::ResetDictionaryIfRunning() {
  if (!instance) return;
  // Both go together, because `inOrder_` points into the map. References handed out earlier by
  // `Cell` or `Get` dangle after this.
  instance->inOrder_.clear();
  instance->cubbys_.clear();
}

Cubby* CBM::Get(std::string_view fullName, bool add) {
  if (const auto found = cubbys_.find(fullName); found != cubbys_.end()) return &found->second;
  if (add) {
    Cubby empty;
    empty.FullName = fullName;
    return &Register(empty);
  }
  Log::Error("CBM.Get(): Cubby '{}' does not exist. Set Add = true to add at runtime.", fullName);
  Log::Warning("(Perhaps you need to select a Cubby and do 'CODEGEN' from its inspector panel?)");
  return nullptr;
}

void CBM::SaveIfDirty() const {
  // However many cells were written in a frame, the flag causes one pass, and the exchange lowers
  // it for the next frame.
  if (std::exchange(dirty, false)) WriteToPreferenceStore();
}

void CBM::WriteToPreferenceStore() const {
  for (const Cubby* cubby : inOrder_) {
    if (cubby->Save) Preferences::SetString(cubby->PreferenceKey(), cubby->Value());
  }
}

void CBM::ClearAllToInitialValue(bool callOnChanged) {
  // Walks a copy, since a listener may register a new cell and so make `inOrder_` reallocate.
  for (Cubby* cubby : std::vector(inOrder_)) {
    Cubby::Listeners always = cubby->OnChanged;
    Cubby::Listeners onceOnly = cubby->OnChangedOnceOnly;
    // With both lists empty `Reset` reaches nobody, and the once-only listeners are put back still
    // waiting.
    if (!callOnChanged) cubby->OnChanged = cubby->OnChangedOnceOnly = {};
    cubby->Reset();
    cubby->OnChanged = std::move(always);
    cubby->OnChangedOnceOnly = std::move(onceOnly);
  }
}

void CBM::ResetSavedCells() {
  for (Cubby* cubby : std::vector(inOrder_)) {
    if (cubby->Save) cubby->Reset();
  }
}

void CBM::OnCreate() {
  // A second registry leaves before it touches the shared state, so the first one and its cells
  // stay in force.
  if (instance) return Destroy(*this);
  instance = this;
  disabled = false;
  Scenes::KeepAcrossLoads(Object());
  if (const auto collection = Resources::Find<CubbyCollection>(kAllCubbysAsset)) {
    for (const Cubby& design : collection->Mappings) Register(design);
  }
}

void CBM::OnDisable() {
  // A surplus registry must not signal the end of the run or write the preferences.
  if (instance.Get() != this) return;
  disabled = true;
  WriteToPreferenceStore();
}

Cubby& CBM::Register(const Cubby& design) {
  // Registering a name again overwrites the cell in place, listeners included. Its address stays
  // the same, as map nodes do not move, so `inOrder_` needs no second entry.
  const auto [entry, isNew] = cubbys_.insert_or_assign(design.FullName, design);
  Cubby& cubby = entry->second;
  if (isNew) inOrder_.push_back(&cubby);
  cubby.LoadPersistent();
  return cubby;
}

void CBMConfigure::Configure() {
  const bool touch = Application::IsHandheld();
  CBM::Config::IsTouch().SetbValue(touch);
  CBM::Config::IsKeys().SetbValue(!touch);
}

}  // namespace skyhook
