/*
 * Draws a logo-shaped box and two network icons in OnGui, each with an invisible button over it. A
 * click goes through LinkButton to one of the public launch methods, which all end in Launch with
 * their own event and address. Load leaves the layout choice in a static flag, which
 * DoStackButtons reads on every draw.
 */
#include "frontend/panels/social_panel.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/browser.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/overlays/sliding_message.h"
#include "framework/pictures/lazy.h"
#include "framework/scenes/state.h"
#include "framework/sound/audio.h"
#include "frontend/online/app_event_helper.h"
#include "frontend/online/online_settings.h"

namespace skyhook {
namespace {

// The event is sent before the address is looked at, so a click on a link without an address is
// still counted.
void Launch(void (*sendEvent)(), const std::string& address) {
  SlidingMessage::Reset();
  sendEvent();
  if (address.empty()) return Log::Info("This link has no address in data/OnlineSettings.asset.yaml");
  Browser::OpenUrl(address);
}

// Any platform other than Android and iOS gets the website.
const std::string& MakersPage() {
  const OnlineSettings& settings = OnlineSettings::Current();
  if (Application::RunningPlatform() == Platform::Android) return settings.androidStore;
  if (Application::RunningPlatform() == Platform::iOS) return settings.iosStore;
  return settings.website;
}

// Draws nothing itself, so the caller has to draw a picture in the same rectangle.
void LinkButton(const Rect& rect, void (*launch)()) {
  if (!Gui::InvisibleButton(rect)) return;
  AUDIO::PlayAccept();
  launch();
}

/// It has the proportions of the maker's logo.
Rect StoreBox() {
  const Asset<Texture> logo = LAZY::t2d_tarnlogo();
  const float width = 0.35f * MR::W();
  // The casts keep this from being an integer division: a logo of 200 by 100 at a width of 350
  // becomes 175 high.
  const float height = width * static_cast<float>(logo->Height()) / static_cast<float>(logo->Width());
  return {0, Screen::Size().y - height, width, height};
}

}  // namespace

void social_panel::Load(bool stackButtonsInPortrait) {
  StackButtonsInPortrait = stackButtonsInPortrait;
  STATE::GotoScene("social_panel", /*additive=*/true);
}

bool social_panel::DoStackButtons() { return !MR::LS() && StackButtonsInPortrait; }

void social_panel::LaunchOurWebsite() { Launch(AppEventHelper::MainMenuToWebsiteViaCornerClick, MakersPage()); }
void social_panel::LaunchFacebook() { Launch(AppEventHelper::MainMenuToFacebook, OnlineSettings::Current().facebook); }
void social_panel::LaunchTwitter() { Launch(AppEventHelper::MainMenuToTwitter, OnlineSettings::Current().twitter); }

void social_panel::OnGui() {
  const Rect box = StoreBox();
  Gui::Label(box, "CHECK OUT MY\nOTHER GAMES!", OurStyles::BUTTONBASE(12));
  LinkButton(box, LaunchOurWebsite);

  const float gap = 0.02f * Screen::Size().x;
  const float side = box.height;
  // Stacked, the first icon sits directly on the box; otherwise it stands beside it. With a box of
  // 350 by 100 on a screen 1000 wide, the gap is 20 and the icons start at x 370 and 490.
  const Rect first = DoStackButtons() ? Rect{0, box.y - side, side, side} : Rect{box.width + gap, box.y, side, side};
  Gui::DrawTexture(first, LAZY::t2d_facebook());
  LinkButton(first, LaunchFacebook);

  const Rect second = first.Moved(side + gap, 0);
  Gui::DrawTexture(second, LAZY::t2d_twitter());
  LinkButton(second, LaunchTwitter);
}

}  // namespace skyhook
