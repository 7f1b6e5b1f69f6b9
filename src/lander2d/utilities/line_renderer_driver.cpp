/*
 * Rebuilds the whole line in each late frame, with one point for each entry, in the order of
 * `Entries`.
 */
#include "lander2d/utilities/line_renderer_driver.h"

namespace skyhook {

void LineRendererDriver::LRDEntry::Describe(Fields<LRDEntry>& fields) {
  fields.Add("PositionAnchor", &LRDEntry::PositionAnchor);
  fields.Add("RotationAnchor", &LRDEntry::RotationAnchor);
  fields.Add("LocalOffset", &LRDEntry::LocalOffset);
}

void LineRendererDriver::OnStart() {
  line_ = RequireComponent<LineRenderer>();
  // The points are computed from the anchors' positions in the world, not relative to the line's
  // object.
  line_->worldSpace = true;
}

void LineRendererDriver::UpdatePositions() {
  line_->points.clear();
  for (const LRDEntry& entry : Entries) {
    line_->points.push_back(entry.PositionAnchor->Position() + entry.RotationAnchor->Rotation() * entry.LocalOffset);
  }
}

}  // namespace skyhook
