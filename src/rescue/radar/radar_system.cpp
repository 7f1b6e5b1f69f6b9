/*
 * Keeps a list of blips and draws those outside the radar rectangle as pictures clamped to its
 * border. Blips enter through AddBlip, which finds or makes the shared instance; OnFrame drops
 * those that no longer exist, and OnGui projects the rest through the main camera.
 */
#include "rescue/radar/radar_system.h"

#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/gui/my_gui_depths.h"
#include "framework/pictures/lazy_resource.h"
#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/employees/rescuee_factory.h"

namespace skyhook {
namespace {

const LazyTexture kBlipPicture{"Textures/radarblips/radarblip1"};

constexpr float kBlipsAcrossScreen = 16;

// While nobody is aboard the blips draw the eye: spells of blinking take turns with steady ones.
constexpr float kSpellsPerSecond = 0.2f;
constexpr float kBlinksPerSecond = 3.5f;

Ref<RadarSystem> instance;

bool IsBlinkedOff() {
  const auto inFirstHalf = [](float rate) { return Repeat(rate * Clock::Time(), 1) < 0.5f; };
  return RescueeFactory::NobodyHasBeenRescued() && inFirstHalf(kSpellsPerSecond) && inFirstHalf(kBlinksPerSecond);
}

void DrawAtEdge(const RadarBlip& blip, const Camera& camera, const std::vector<Rect>& keepClear) {
  const float side = std::floor(MR::MINAXIS() / kBlipsAcrossScreen);
  // Half a picture inwards, so that a picture centred on this border does not stick out of the
  // radar's rectangle.
  const Rect inside = SkyhookUIButtons::r_Radar.Inset(side / 2, side / 2);
  const Vec3 onScreen = camera.WorldToScreenPoint(blip.GetPosition());
  // Screen points count y from the bottom, the GUI from the top.
  const Vec2 point{onScreen.x, Screen::Size().y - onScreen.y};
  Vec2 clamped{Clamp(point.x, inside.x, inside.XMax()), Clamp(point.y, inside.y, inside.YMax())};
  // Clamping changed nothing, so the blip lies inside and needs no mark.
  if (clamped == point) return;
  for (const Rect& text : keepClear) {
    const Rect tooNear = text.Inset(-side / 2, -side / 2);
    // With a side of 50 and a text that ends at y = 80, the centre moves to 105 and the picture's
    // top edge meets the text's bottom.
    if (tooNear.Contains(clamped)) clamped.y = tooNear.YMax();
  }

  Gui::SetTint(blip.color);
  Gui::DrawTexture(Rect::Around(clamped, Vec2(side)), kBlipPicture());
}

}  // namespace

void RadarBlip::Describe(Fields<RadarBlip>& fields) {
  fields.Add("color", &RadarBlip::color);
  fields.Add("offset", &RadarBlip::offset);
}

void RadarBlip::OnStart() { RadarSystem::AddBlip(*this); }

RadarSystem& RadarSystem::Instance() {
  if (!instance) instance = SceneObject::Create("RadarSystem.Instance").AddComponent<RadarSystem>();
  return *instance;
}

void RadarSystem::AddBlip(RadarBlip& blip) {
  std::vector<Ref<RadarBlip>>& blips = Instance().AllBlips;
  // A blip made by the overloads below comes here twice, at once and again from its OnStart, and
  // must be listed only once.
  if (std::ranges::find(blips, Ref(blip)) == blips.end()) blips.emplace_back(blip);
}

RadarBlip& RadarSystem::AddBlip(Vec3 position, Color color, Vec3 offset) {
  SceneObject& object = SceneObject::Create("RadarSystem.AddBlip(): RadarBlip:");
  object.SetPosition(position);
  return AddBlip(object, color, offset);
}

RadarBlip& RadarSystem::AddBlip(SceneObject& object, Color color, Vec3 offset) {
  auto& blip = object.AddComponent<RadarBlip>();
  blip.color = color;
  blip.offset = offset;
  AddBlip(blip);
  return blip;
}

void RadarSystem::OnFrame() {
  std::erase_if(AllBlips, [](const Ref<RadarBlip>& blip) { return !blip; });
}

void RadarSystem::OnGui() {
  const Camera* camera = Camera::Main();
  if (!camera || IsBlinkedOff()) return;
  Gui::SetDepth(MyGUIDepths::DEFAULT + 1);  // behind the texts along the same edges
  for (const Ref<RadarBlip>& blip : AllBlips) {
    // Tested here too, because a blip can disappear after OnFrame has cleared the list.
    if (blip && blip->Enabled()) DrawAtEdge(*blip, *camera, keepClear);
  }
}

}  // namespace skyhook
