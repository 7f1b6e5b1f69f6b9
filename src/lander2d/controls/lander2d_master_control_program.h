#pragma once

#include <vector>

#include "lander2d/flight/flown_lander.h"
#include "lander2d/utilities/lander2d_identifier.h"

namespace skyhook {

/// Puts the player in charge of one of the landers. The first lander to wake calls it into being; it carries the
/// controls and the controller of the chosen scheme, and goes with them when its lander is gone.
class Lander2DMasterControlProgram : public Component {
 public:
  /// Made in the active scene when there is none.
  static Lander2DMasterControlProgram& Instance();

  static float GravityMagnitude();
  static void SilenceEngines();

  /// Landers are numbered from left to right, as they stood at the start.
  void SelectLanderNo(int index);
  void CycleLander();

  /// Where the selected lander is; the origin when there is none.
  Vec3 GetPlayersLastPosition() const;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  FlownLander SelectedLander() const;
  void Setup2020();
  void SetupCheese();
  void AttemptToLocateAtCheckpointOrBeginning() const;
  void UpdateSelectLander();

  std::vector<Ref<Lander2DIdentifier>> landers_;
  Ref<Lander2DIdentifier> selected_;
  Ref<Rigidbody2D> body_;
  float totalMass_ = 0;
  int lastSelectedIndex_ = 0;
};

}  // namespace skyhook
