#pragma once

#include <string>

#include "cubby/cubby_ref.h"

namespace skyhook {

/// Pokes a cell again and again, at random intervals of game time.
class CBRandomIntervalPoker : public Component {
 public:
  static void Describe(Fields<CBRandomIntervalPoker>& fields);

  /// Draws the time between this poke and the next.
  void ChooseInterval();

  CubbyRef CubbyToPokeRandomly;
  float MinimumTimeInterval = 4;
  float MaximumTimeInterval = 15;

 private:
  void OnStart() override { ChooseInterval(); }
  void OnFrame() override;

  float age_ = 0;
  float interval_ = 0;
};

/// Writes a text, or that of another cell, at the chosen moments of its life.
class CBSetValue : public Component {
 public:
  static void Describe(Fields<CBSetValue>& fields);

  const std::string& GetValueToSet() const { return sourceCubby ? sourceCubby->Value() : valueToSet; }
  void DoTheSet() const { targetCubby->SetValue(GetValueToSet()); }

  CubbyRef targetCubby;
  std::string valueToSet;
  CubbyRef sourceCubby;
  bool SetDuringCreation = false;
  bool SetDuringStart = true;
  bool SetDuringEnable = false;
  bool SetDuringDisable = false;

 private:
  void OnCreate() override { SetIf(SetDuringCreation); }
  void OnEnable() override { SetIf(SetDuringEnable); }
  void OnStart() override { SetIf(SetDuringStart); }
  void OnDisable() override { SetIf(SetDuringDisable); }

  void SetIf(bool wanted) const {
    if (wanted) DoTheSet();
  }
};

/// Writes a text at the start, or already at its creation.
class CBSetValueOnStart : public Component {
 public:
  static void Describe(Fields<CBSetValueOnStart>& fields);

  void DoTheSet() const { cubby->SetValue(valueToSet); }

  CubbyRef cubby;
  std::string valueToSet;
  bool SetOnCreation = false;
  bool SetInEnable = false;  ///< also each time it is enabled

 private:
  void OnCreate() override {
    if (SetOnCreation) DoTheSet();
  }
  void OnEnable() override {
    if (SetInEnable) DoTheSet();
  }
  void OnStart() override {
    if (!SetOnCreation) DoTheSet();
  }
};

}  // namespace skyhook
