#include "engine/gui/draw_list.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "engine/base/strings.h"

namespace skyhook::DrawList {
namespace {

template <class Item>
struct AtDepth {
  int depth;
  Item item;
};

struct ControlArea {
  ControlId id;
  Rect rect;
  GuiMatrix matrix;
};

/// Items in a row at one depth, as a widget or a text adds them.
struct Run {
  size_t begin;
  size_t end;
  int depth;
};

// The quads are kept as the overlay takes them: by the next frame the graphics driver has pushed them out of the
// processor's caches, so that copying them costs more than making them did.
std::vector<OverlayQuad> quads;
std::vector<Run> quadRuns;
Overlay::Runs quadOrder;                   ///< empty but between the sorting of the runs and the overlay's taking them
std::vector<Asset<Texture>> quadTextures;  ///< what the quads show, each once in a row

std::vector<AtDepth<DrawnText>> texts;
std::vector<AtDepth<ControlArea>> controls;

/// The runs of items back to front. Items come in runs, which are far fewer than the items, so it is the runs that are
/// sorted.
template <class Item>
std::vector<Run> RunsBackToFront(const std::vector<AtDepth<Item>>& items) {
  std::vector<Run> runs;
  for (size_t begin = 0, end = 0; begin < items.size(); begin = end) {
    while (end < items.size() && items[end].depth == items[begin].depth) ++end;
    runs.push_back({begin, end, items[begin].depth});
  }
  std::ranges::stable_sort(runs, std::greater(), &Run::depth);
  return runs;
}

template <class Item>
void SortBackToFront(std::vector<AtDepth<Item>>& items) {
  // Mostly they come in order.
  if (std::ranges::is_sorted(items, std::greater(), &AtDepth<Item>::depth)) return;
  // Otherwise each item is moved once.
  std::vector<AtDepth<Item>> sorted;
  sorted.reserve(items.size());
  for (const Run& run : RunsBackToFront(items)) {
    std::move(items.begin() + static_cast<std::ptrdiff_t>(run.begin),
              items.begin() + static_cast<std::ptrdiff_t>(run.end), std::back_inserter(sorted));
  }
  items = std::move(sorted);
}

}  // namespace

void AddQuad(int depth, const OverlayQuad& quad, const Asset<Texture>& texture) {
  if (quadRuns.empty() || quadRuns.back().depth != depth) quadRuns.push_back({quads.size(), quads.size(), depth});
  quads.push_back(quad);
  quads.back().texture = texture.get();
  ++quadRuns.back().end;
  if (texture && (quadTextures.empty() || quadTextures.back() != texture)) quadTextures.push_back(texture);
}
void AddText(int depth, DrawnText text) { texts.push_back({depth, std::move(text)}); }

void AddControl(int depth, ControlId id, const Rect& rect, const GuiMatrix& matrix) {
  controls.push_back({depth, {id, rect, matrix}});
}

void Clear() {
  quads.clear();
  quadRuns.clear();
  quadTextures.clear();
  texts.clear();
  controls.clear();
}

void Submit() {
  SortBackToFront(texts);
  SortBackToFront(controls);
  // The quads stay where they are, and the overlay draws them run by run: writing them out in order would cost more
  // than making them did.
  std::ranges::stable_sort(quadRuns, std::greater(), &Run::depth);
  for (const Run& run : quadRuns) quadOrder.push_back(std::span(quads).subspan(run.begin, run.end - run.begin));
  Overlay::Swap(quads, quadOrder, quadTextures);
  quadRuns.clear();
}

std::vector<DrawnText> Texts() {
  std::vector<DrawnText> distinct;
  for (const auto& [depth, text] : texts) {
    const bool coversLast =
        !distinct.empty() && distinct.back().text == text.text && distinct.back().bounds.Contains(text.bounds.Center());
    if (coversLast) distinct.pop_back();
    distinct.push_back(text);
  }
  return distinct;
}

std::optional<DrawnText> FindText(std::string_view part) {
  const auto rank = [&](const DrawnText& text) {
    return std::pair(ControlAt(text.bounds.Center()).has_value(), text.text == part);
  };
  std::optional<DrawnText> best;
  for (const auto& [depth, text] : texts) {
    if (Contains(text.text, part) && (!best || rank(text) >= rank(*best))) best = text;
  }
  return best;
}

std::optional<ControlId> ControlAt(Vec2 point) {
  for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
    const ControlArea& area = control->item;
    if (area.rect.Contains(area.matrix.Undo(point))) return area.id;
  }
  return std::nullopt;
}

}  // namespace skyhook::DrawList
