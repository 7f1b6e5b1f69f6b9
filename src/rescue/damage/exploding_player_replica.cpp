#include "rescue/damage/exploding_player_replica.h"

#include "engine/base/chance.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "framework/pictures/lazy_resource.h"
#include "rescue/ship/velocity_history_tracker.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

const LazyTexture kSkinPicture{"Models/20130505_toon_lander_2/lander_main1_small_readable"};
const LazyResource<Material> kSkin{"Models/20130505_toon_lander_2/Materials/lander_main1"};

/// Where on the ship the first pieces come from. Those off the middle have a twin on the left.
constexpr std::array<Vec3, 6> kFirstPieces{{{1, 1, 1}, {1, 1, -1}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, -1, 0}}};
constexpr int kScatteredChunks = 15;

/// How far a piece's velocity strays from the ship's, as a share of its speed.
constexpr float kSpread = 0.8f;

/// In radians a second.
float DrawSpin() {
  const float spin = Random::Int(50, 100);
  return OneIn(2) ? -spin : spin;
}

/// Makes a shard of the chunk, with a patch of the ship's skin on it or one of the colours from the skin's corner.
void Tear(SceneObject& chunk) {
  chunk.SetLocalScale({Random::Float(0.04f, 0.6f), Random::Float(0.04f, 1), Random::Float(0.05f, 0.2f)});
  auto& renderer = chunk.RequireComponent<MeshRenderer>();
  if (OneIn(3)) {
    const Vec2 corner{Random::Float(0, 0.1f), Random::Float(0, 0.1f)};
    renderer.OwnMaterial().color = kSkinPicture()->GetPixelBilinear(corner.x, corner.y);
  } else {
    renderer.SetSharedMaterial(kSkin());
    Material& patch = renderer.OwnMaterial();
    patch.textureOffset = {Random::Value(), Random::Value()};
    patch.textureScale = Vec2(Random::Float(0.1f, 0.3f));
  }
}

}  // namespace

ExplodingPlayerReplica& ExplodingPlayerReplica::Create(const SceneObject& ship) {
  auto& replica = SceneObject::Create("ExplodingPlayerReplica.Create();").AddComponent<ExplodingPlayerReplica>();
  if (const auto* history = ship.GetComponent<VelocityHistoryTracker>()) {
    replica.historicVelocity_ = history->GetHistoricVelocity();
  }
  return replica;
}

void ExplodingPlayerReplica::OnStart() {
  for (const Vec3 offset : kFirstPieces) {
    AddPiece(offset);
    if (offset.x != 0) AddPiece({-offset.x, offset.y, offset.z});
  }
  for (int i = 0; i < kScatteredChunks; ++i) AddScatteredChunk();
}

SceneObject& ExplodingPlayerReplica::AddPiece(Vec3 offset) {
  const bool isLeg = legsLeft_ > 0;
  SceneObject& piece = Instantiate(isLeg ? "Prefabs/lander_leg1" : "Prefabs/chunk1",
                                   STATE::PlayerFinalPosition + STATE::PlayerFinalRotation * offset);

  auto& body = piece.RequireComponent<Rigidbody>();
  const float stray = kSpread * Length(historicVelocity_);
  body.SetAngularVelocity({DrawSpin(), DrawSpin(), 0});
  body.SetVelocity(historicVelocity_ + Vec3{PlusOrMinus(stray), PlusOrMinus(stray), 0});

  if (isLeg) {
    --legsLeft_;
  } else {
    Tear(piece);
  }
  return piece;
}

/// Every other one has a second chunk stuck to it, which makes it tumble unevenly.
void ExplodingPlayerReplica::AddScatteredChunk() {
  const Vec3 offset{PlusOrMinus(1), PlusOrMinus(1), 0};
  SceneObject& chunk = AddPiece(offset);
  if (!OneIn(2)) return;

  SceneObject& stuck = AddPiece(offset);
  auto& body = stuck.RequireComponent<Rigidbody>();
  body.SetEnabled(false);
  Destroy(body);
  stuck.SetParent(chunk);
  stuck.SetLocalPosition({PlusOrMinus(2), PlusOrMinus(2), PlusOrMinus(2)});
}

}  // namespace skyhook
