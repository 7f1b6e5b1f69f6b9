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

struct TexturedQuad {
  OverlayQuad quad;
  Asset<Texture> texture;
};

struct ControlArea {
  ControlId id;
  Rect rect;
  GuiMatrix matrix;
};

std::vector<AtDepth<TexturedQuad>> quads;
std::vector<AtDepth<DrawnText>> texts;
std::vector<AtDepth<ControlArea>> controls;

/// Items in a row at one depth, as a widget or a text adds them.
struct Run {
  size_t begin;
  size_t end;
  int depth;
};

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
  quads.push_back({depth, {quad, texture}});
}
void AddText(int depth, DrawnText text) { texts.push_back({depth, std::move(text)}); }

void AddControl(int depth, ControlId id, const Rect& rect, const GuiMatrix& matrix) {
  controls.push_back({depth, {id, rect, matrix}});
}

void Clear() {
  quads.clear();
  texts.clear();
  controls.clear();
}

void Submit() {
  SortBackToFront(texts);
  SortBackToFront(controls);
  // The quads are handed over run by run, where they lie, as they are not kept.
  Overlay::Clear();
  for (const Run& run : RunsBackToFront(quads)) {
    for (size_t at = run.begin; at < run.end; ++at) Overlay::Add(quads[at].item.quad, quads[at].item.texture);
  }
  quads.clear();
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
