#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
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

/// Lets the axes be found by a `std::string_view`, without making a string of it; they are asked for by name many
/// times a frame.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct State {
  std::deque<Event> queue;
  std::map<Key, ButtonState> keys;
  std::string typedText;
  Pointers pointers;
  Controllers controllers;
  Asset<AxisBindings> bindings;
  std::unordered_map<std::string, AxisValue, NameHash, std::equal_to<>> axes;
};

State state;

/// Hands an event to its device, and tells whether it fitted into this frame.
struct Dispatcher {
  bool operator()(const KeyChanged& event) const {
    if (event.key != Key::None) state.keys[event.key].Set(event.pressed);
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

ButtonState KeyState(Key key) {
  const auto found = state.keys.find(key);
  return found == state.keys.end() ? ButtonState() : found->second;
}

float Stronger(float a, float b) { return std::abs(a) > std::abs(b) ? a : b; }

float KeysValue(const std::vector<Key>& keys) { return std::ranges::any_of(keys, KeyHeld) ? 1 : 0; }

float PadValue(const std::vector<PadControl>& controls, float deadZone) {
  float value = 0;
  for (PadControl control : controls) value = Stronger(value, state.controllers.Value(control));
  return std::abs(value) <= deadZone ? 0 : std::copysign(InverseLerp(deadZone, 1, std::abs(value)), value);
}

void UpdateAxis(AxisValue& axis, const AxisBinding& binding, float seconds) {
  const float keys = KeysValue(binding.keys) - KeysValue(binding.negativeKeys);
  const float pad = PadValue(binding.pad, binding.deadZone) - PadValue(binding.negativePad, binding.deadZone);
  const float analog = pad + glm::dot(state.pointers.MouseTravel(), binding.perMousePixel);

  // Turning round starts from rest, or steering would lag.
  if (keys * axis.easedKeys < 0) axis.easedKeys = 0;
  axis.easedKeys = MoveTowards(axis.easedKeys, keys, kKeyEasePerSecond * seconds);

  axis.raw = Stronger(keys, analog);
  axis.smoothed = Stronger(axis.easedKeys, analog);
}

void UpdateAxes(float seconds) {
  if (!state.bindings) state.bindings = Resources::Load<AxisBindings>(kAxesPath);
  if (!state.bindings) return;
  for (const auto& [name, binding] : state.bindings->axes) UpdateAxis(state.axes[name], binding, seconds);
}

const AxisValue& NamedAxis(std::string_view name) {
  // The first scene may ask before the first frame.
  if (!state.bindings) UpdateAxes(0);
  const auto found = state.axes.find(name);
  if (found == state.axes.end()) throw std::invalid_argument("there is no input axis \"" + std::string(name) + '"');
  return found->second;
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
  for (auto& [key, button] : state.keys) button.BeginFrame();
  state.typedText.clear();
  state.pointers.BeginFrame();
  state.controllers.BeginFrame();

  while (!state.queue.empty() && std::visit(Dispatcher(), state.queue.front())) state.queue.pop_front();
  UpdateAxes(realSeconds);
}

}  // namespace skyhook::Input
