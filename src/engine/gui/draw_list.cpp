#include "engine/gui/draw_list.h"

#include <algorithm>
#include <functional>
#include <numeric>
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

template <class Item>
void SortBackToFront(std::vector<AtDepth<Item>>& items) {
  // Mostly they come in order.
  if (std::ranges::is_sorted(items, std::greater(), &AtDepth<Item>::depth)) return;
  // The items are large, so it is their places that are sorted, and each item is moved once.
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return items[index].depth; });
  std::vector<AtDepth<Item>> sorted;
  sorted.reserve(items.size());
  for (size_t index : order) sorted.push_back(std::move(items[index]));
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
  SortBackToFront(quads);
  SortBackToFront(texts);
  SortBackToFront(controls);
  Overlay::Clear();
  for (const AtDepth<TexturedQuad>& quad : quads) Overlay::Add(quad.item.quad, quad.item.texture);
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
