/*
 * Turns an object's children into a directed chain of segments and draws it in the editor. The
 * other ground code reads the chain through the segments, so looping and direction are settled
 * here alone.
 */
#include "combat/ground/ground_crust_gizmo.h"

#include "engine/graphics/editor_drawing.h"

namespace skyhook {

void GroundCrustGizmo::Describe(Fields<GroundCrustGizmo>& fields) {
  fields.Add("Loop", &GroundCrustGizmo::Loop);
  fields.Add("ReverseDirection", &GroundCrustGizmo::ReverseDirection);
  fields.Add("color", &GroundCrustGizmo::color);
}

SceneObject* GroundCrustGizmo::GetChild(int index) const {
  const int count = Object().ChildCount();
  if (count == 0) return nullptr;
  // The second remainder brings negative indices into range: with 4 points, -1 gives -1 + 4 = 3,
  // and 4 gives 0. In reverse, 3 then picks child 0.
  const int wrapped = (index % count + count) % count;
  return &Object().Child(ReverseDirection ? count - 1 - wrapped : wrapped);
}

std::vector<GroundCrustGizmo::Segment> GroundCrustGizmo::Segments() const {
  std::vector<Segment> segments;
  // Four points make three segments, or four in a loop, where the last one relies on GetChild(4)
  // wrapping to the first point. An open chain without points gives -1, and the loop below does
  // not run.
  const int count = Object().ChildCount() - (Loop ? 0 : 1);
  for (int i = 0; i < count; ++i) segments.push_back({GetChild(i), GetChild(i + 1)});
  return segments;
}

void GroundCrustGizmo::OnDrawEditor() {
  for (const SceneObject* point : Object().Children()) {
    EditorDrawing::Line(point->Position() + kForward, point->Position() + kBack, kYellow);
  }
  for (const Segment& segment : Segments()) {
    EditorDrawing::Line(segment.from->Position(), segment.to->Position(), color);
    // A tick of length one from the middle marks the open side.
    EditorDrawing::Line(segment.Middle(), segment.Middle() + segment.Rotation() * kUp, color);
  }
}

}  // namespace skyhook
