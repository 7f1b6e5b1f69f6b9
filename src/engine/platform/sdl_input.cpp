/*
 * Translates SDL's events into the engine's own and posts them to Input. Handle picks a helper by
 * the type of the event and ignores the types that it does not list. Positions change from SDL's,
 * which count from the top, to picture pixels that count from the bottom. A controller has to be
 * opened when it is announced, because SDL reports buttons and axes only for open ones.
 */
#include "engine/platform/sdl_input.h"

#include "engine/base/log.h"
#include "engine/input/input_events.h"
#include "engine/platform/screen.h"

namespace skyhook {
namespace {

Key KeyFor(const SDL_Keysym& symbol) {
  // The digit row goes by place, because some layouts need Shift for its digits.
  if (symbol.scancode >= SDL_SCANCODE_1 && symbol.scancode <= SDL_SCANCODE_9) {
    // Counts from zero: the 1 key gives 0 and the 9 key gives 8. SDL places the 0 key after 9, so
    // that one goes by its symbol.
    return NumberKeyFor(symbol.scancode - SDL_SCANCODE_1);
  }
  // SDL gives these keys symbols far above the ASCII range, so the cast further down cannot cover
  // them.
  switch (symbol.sym) {
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: break;
  }
  // Up to SDLK_DELETE, which is 127, the symbols are ASCII codes. The cast relies on Key using the
  // same numbers.
  if (symbol.sym <= SDLK_DELETE) return static_cast<Key>(symbol.sym);

  // On a layout without Latin letters, the letter keys go by place too.
  const bool isLetter = symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z;
  // On a Cyrillic layout, the key in the place of Q has a symbol above 127, but its scancode lies
  // 16 after that of A, which gives 'q'.
  return isLetter ? static_cast<Key>('a' + (symbol.scancode - SDL_SCANCODE_A)) : Key::None;
}

void PostKey(const SDL_KeyboardEvent& event) {
  const Key key = KeyFor(event.keysym);
  const bool pressed = event.state == SDL_PRESSED;
  // SDL sends no text event for Backspace. Posting it ahead of the repeat test lets a held key go
  // on deleting, while KeyChanged is posted only for real changes.
  if (key == Key::Backspace && pressed) Input::Post(Input::TextTyped{"\b"});
  if (!event.repeat) Input::Post(Input::KeyChanged{key, pressed});
}

void PostFinger(const SDL_TouchFingerEvent& event) {
  // A laptop's touchpad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

  const int fingerId = static_cast<int>(event.fingerId);
  // SDL gives shares of the window, from the top: (0.25, 0.25) on a picture of 800 by 600 becomes
  // (200, 450).
  Input::Post(Input::FingerPlaced{fingerId, Vec2(event.x, 1 - event.y) * Screen::Size()});
  // Lifted only after its last position is posted, so the finger ends where it left the screen.
  if (event.type == SDL_FINGERUP) Input::Post(Input::FingerLifted{fingerId});
}

void PostPadControl(SDL_JoystickID padId, const char* controlName, float value) {
  // SDL returns null for a control that it cannot name. A name that PadControl lacks posts
  // nothing.
  if (const std::optional<PadControl> control = ParseEnum<PadControl>(controlName ? controlName : "")) {
    Input::Post(Input::PadChanged{*control, value, padId});
  }
}

void PostPadButton(const SDL_ControllerButtonEvent& event) {
  const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.button));
  PostPadControl(event.which, name, event.state == SDL_PRESSED ? 1 : 0);
}

void PostPadAxis(const SDL_ControllerAxisEvent& event) {
  const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.axis));
  // Scales the 16-bit value, so that a full push of 32767 gives 1 and 16384 about 0.5.
  PostPadControl(event.which, name, static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX);
}

void OpenPad(int deviceIndex) {
  // The handle need not be kept, since ClosePad finds it again by its instance ID.
  if (!SDL_GameControllerOpen(deviceIndex)) Log::Warning("Cannot open a controller: {}", SDL_GetError());
}

void ClosePad(SDL_JoystickID padId) {
  if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(padId)) SDL_GameControllerClose(pad);
  Input::Post(Input::PadRemoved{padId});
}

}  // namespace

SdlInput::SdlInput(SDL_Window* window) : window_(window) {
  if (!controllers_.Started()) Log::Warning("Controllers cannot be used: {}", SDL_GetError());

  // The engine itself lets fingers and the mouse stand in for each other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PostKey(event.key);
    case SDL_TEXTINPUT: return Input::Post(Input::TextTyped{event.text.text});
    case SDL_MOUSEMOTION: return PostMousePosition(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // The position goes first, so that the click counts where it happened even if no motion came
      // before it.
      PostMousePosition(event.button.x, event.button.y);
      return Input::Post(Input::MouseButtonChanged{event.button.state == SDL_PRESSED});
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::Post(Input::MouseLeftWindow{});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return PostFinger(event.tfinger);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return PostPadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return PostPadAxis(event.caxis);
    // Here `which` is a device index, but on removal it is an instance ID; the two must not be
    // mixed up.
    case SDL_CONTROLLERDEVICEADDED: return OpenPad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return ClosePad(event.cdevice.which);
    default: return;
  }
}

void SdlInput::PostMousePosition(int x, int y) const {
  // On a high-density display the mouse counts in larger units than the picture.
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  // A picture 800 pixels wide in a window of 400 units gives 2, so x = 100 becomes 200. The max
  // prevents a division by zero.
  const Vec2 pixelsPerUnit = Screen::Size() / Vec2(glm::max(size, 1));
  Input::Post(Input::MouseMoved{Vec2(x, size.y - y) * pixelsPerUnit});
}

}  // namespace skyhook
