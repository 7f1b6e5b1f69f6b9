/*
 * Fills the panel from static texts, because the panel does not exist until its scene is open.
 * They are read once, in `OnStart`, so a later change does not show.
 */
#include "lander2d/waves/lander2d_interstitial.h"

#include "engine/base/clock.h"
#include "lander2d/entry/lander2d_layers.h"

namespace skyhook {

void Lander2DInterstitial::Describe(Fields<Lander2DInterstitial>& fields) {
  fields.Add("TextHeader", &Lander2DInterstitial::TextHeader);
  fields.Add("TextBody", &Lander2DInterstitial::TextBody);
  fields.Add("TextNext", &Lander2DInterstitial::TextNext);
  fields.Add("ButtonNext", &Lander2DInterstitial::ButtonNext);
  fields.Add("panel", &Lander2DInterstitial::panel);
}

void Lander2DInterstitial::Load() { Lander2DLayers::Add(s_SceneName); }

void Lander2DInterstitial::Unload() { SceneHelper::UnloadScene(s_SceneName); }

void Lander2DInterstitial::OnStart() {
  // The callback is looked up at the click, so one that is set after the panel has opened still
  // counts.
  ButtonNext->onClick.Connect([] {
    if (callback_) callback_();
  });
  TextHeader->text = Header;
  TextBody->text = Body;
  TextNext->text = Next;
}

void Lander2DInterstitial::OnFrame() {
  if (panel) panel->SetActive(!Clock::IsPaused());
}

}  // namespace skyhook
