#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "engine/input/axis_bindings.h"
#include "engine/input/controllers.h"
#include "engine/input/input_events.h"
#include "engine/input/pointers.h"
#include "engine/platform/screen.h"

namespace skyhook::Input {
namespace {

constexpr std::string_view kAxesPath = "Input/Axes";
constexpr float kKeyEasePerSecond = 3;

struct AxisValue {
  float raw = 0;
  float smoothed = 0;
  float easedKeys = 0;
};

/// Where one of a binding's lists lies in the flat list of all the bindings' keys, or of their controls.
struct Run {
  uint16_t first = 0;
  uint16_t count = 0;
};

/// A named axis, with its binding laid out beside its value, so that a frame reads the axes as one short list.
struct BoundAxis {
  AxisValue value;
  float deadZone = 0;
  Vec2 perMousePixel{};
  Run keys;
  Run negativeKeys;
  Run pad;
  Run negativePad;
};

/// Lets the axes be found by a `std::string_view`, without making a string of it; they are asked for by name many
/// times a frame.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// The axes of the bindings file, laid out once it has been read.
struct Axes {
  std::vector<BoundAxis> bound;
  std::vector<Key> keys;
  std::vector<PadControl> pads;
  /// Where each axis lies in `bound`.
  std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> byName;
};

struct State {
  std::deque<Event> queue;
  /// By key. One beyond the table, which no keyboard gives, is never pressed.
  std::array<ButtonState, kKeyCount> keys;
  std::string typedText;
  Pointers pointers;
  Controllers controllers;
  bool axesBound = false;
  Axes axes;
};

State state;

bool IsInTable(Key key) { return static_cast<size_t>(key) < kKeyCount; }

/// Hands an event to its device, and tells whether it fitted into this frame.
struct Dispatcher {
  bool operator()(const KeyChanged& event) const {
    if (event.key != Key::None && IsInTable(event.key)) state.keys[static_cast<size_t>(event.key)].Set(event.pressed);
    return true;
  }
  bool operator()(const TextTyped& event) const {
    state.typedText += event.text;
    return true;
  }
  bool operator()(const PadChanged& event) const {
    state.controllers.Take(event);
    return true;
  }
  bool operator()(const PadRemoved& event) const {
    state.controllers.Take(event);
    return true;
  }
  bool operator()(const auto& pointerEvent) const { return state.pointers.Take(pointerEvent); }
};

ButtonState KeyState(Key key) { return IsInTable(key) ? state.keys[static_cast<size_t>(key)] : ButtonState(); }

/// Appends `entries` to `list`, and tells where they went.
template <class Entry>
Run Append(std::vector<Entry>& list, const std::vector<Entry>& entries) {
  if (list.size() + entries.size() > std::numeric_limits<uint16_t>::max()) {
    throw DataError("the input axes have too many keys or controls");
  }
  const Run run{static_cast<uint16_t>(list.size()), static_cast<uint16_t>(entries.size())};
  list.insert(list.end(), entries.begin(), entries.end());
  return run;
}

Axes Bind(const AxisBindings& bindings) {
  Axes axes;
  for (const auto& [name, binding] : bindings.axes) {
    axes.byName.emplace(name, axes.bound.size());
    axes.bound.push_back({.deadZone = binding.deadZone,
                          .perMousePixel = binding.perMousePixel,
                          .keys = Append(axes.keys, binding.keys),
                          .negativeKeys = Append(axes.keys, binding.negativeKeys),
                          .pad = Append(axes.pads, binding.pad),
                          .negativePad = Append(axes.pads, binding.negativePad)});
  }
  return axes;
}

template <class Entry>
std::span<const Entry> Entries(const std::vector<Entry>& list, Run run) {
  return std::span(list).subspan(run.first, run.count);
}

float Stronger(float a, float b) { return std::abs(a) > std::abs(b) ? a : b; }

float KeysValue(Run keys) { return std::ranges::any_of(Entries(state.axes.keys, keys), KeyHeld) ? 1 : 0; }

float PadValue(Run controls, float deadZone) {
  float value = 0;
  for (PadControl control : Entries(state.axes.pads, controls)) {
    value = Stronger(value, state.controllers.Value(control));
  }
  return std::abs(value) <= deadZone ? 0 : std::copysign(InverseLerp(deadZone, 1, std::abs(value)), value);
}

void UpdateAxis(BoundAxis& bound, float seconds) {
  AxisValue& axis = bound.value;
  const float keys = KeysValue(bound.keys) - KeysValue(bound.negativeKeys);
  const float pad = PadValue(bound.pad, bound.deadZone) - PadValue(bound.negativePad, bound.deadZone);
  const float analog = pad + glm::dot(state.pointers.MouseTravel(), bound.perMousePixel);

  // Turning round starts from rest, or steering would lag.
  if (keys * axis.easedKeys < 0) axis.easedKeys = 0;
  axis.easedKeys = MoveTowards(axis.easedKeys, keys, kKeyEasePerSecond * seconds);

  axis.raw = Stronger(keys, analog);
  axis.smoothed = Stronger(axis.easedKeys, analog);
}

void UpdateAxes(float seconds) {
  if (!state.axesBound) {
    const Asset<AxisBindings> bindings = Resources::Load<AxisBindings>(kAxesPath);
    if (!bindings) return;
    state.axes = Bind(*bindings);
    state.axesBound = true;
  }
  for (BoundAxis& axis : state.axes.bound) UpdateAxis(axis, seconds);
}

const AxisValue& NamedAxis(std::string_view name) {
  // The first scene may ask before the first frame.
  if (!state.axesBound) UpdateAxes(0);
  const auto found = state.axes.byName.find(name);
  if (found == state.axes.byName.end()) {
    throw std::invalid_argument("there is no input axis \"" + std::string(name) + '"');
  }
  return state.axes.bound[found->second].value;
}

}  // namespace

bool KeyDown(Key key) { return KeyState(key).Down(); }
bool KeyHeld(Key key) { return KeyState(key).Held(); }
bool KeyUp(Key key) { return KeyState(key).Up(); }
const std::string& TypedText() { return state.typedText; }

bool PointerDown() { return state.pointers.Primary().button.Down(); }
bool PointerHeld() { return state.pointers.Primary().button.Held(); }
bool PointerUp() { return state.pointers.Primary().button.Up(); }
Vec2 PointerPosition() { return state.pointers.Primary().position; }
Vec2 PointerGuiPosition() { return {PointerPosition().x, Screen::Size().y - PointerPosition().y}; }
bool PointerHovers() { return state.pointers.Hovers(); }

bool MouseDown() { return state.pointers.Mouse().button.Down(); }
bool MouseHeld() { return state.pointers.Mouse().button.Held(); }
bool MouseUp() { return state.pointers.Mouse().button.Up(); }
Vec2 MousePosition() { return state.pointers.Mouse().position; }

const std::vector<Touch>& Touches() { return state.pointers.Touches(); }

float AxisRaw(std::string_view name) { return NamedAxis(name).raw; }
float Axis(std::string_view name) { return NamedAxis(name).smoothed; }

void Post(Event event) { state.queue.push_back(std::move(event)); }

void SetMouseIsFinger(bool isFinger) { state.pointers.SetMouseIsFinger(isFinger); }

void Reset() { state = {}; }

void BeginFrame(float realSeconds) {
  for (ButtonState& key : state.keys) key.BeginFrame();
  state.typedText.clear();
  state.pointers.BeginFrame();
  state.controllers.BeginFrame();

  while (!state.queue.empty() && std::visit(Dispatcher(), state.queue.front())) state.queue.pop_front();
  UpdateAxes(realSeconds);
}

}  // namespace skyhook::Input
