/*
 * Finds the cheapest way by expanding cells in order of cost so far plus estimated rest, with
 * costs supplied by subclasses. Each visited cell remembers where it was reached from, and the way
 * is read backwards along these links. Since the grid has no edge, a limit on visited cells ends a
 * hopeless search.
 */
#include "support/pilots/grid_search.h"

#include <algorithm>
#include <queue>

namespace skyhook {
namespace {

using Cell = GridSearch::Cell;

constexpr size_t kMostCells = 60'000;
constexpr Cell kSteps[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

// The start is its own `from`, which is where WayTo stops.
struct Visit {
  float cost;
  Cell from;
  bool expanded = false;
};

struct Candidate {
  float estimate;
  Cell cell;
  bool ends;
  // Reversed, because a priority queue gives its largest element first and the lowest estimate is
  // wanted.
  bool operator<(const Candidate& other) const { return estimate > other.estimate; }
};

std::vector<Cell> WayTo(Cell end, const auto& visits) {
  std::vector<Cell> way{end};
  while (visits.at(way.back()).from != way.back()) way.push_back(visits.at(way.back()).from);
  std::ranges::reverse(way);
  return way;
}

}  // namespace

std::vector<Cell> GridSearch::CheapestWayFrom(Cell start) {
  std::unordered_map<Cell, Visit, CellHash> visits{{start, {0, start}}};
  std::priority_queue<Candidate> open;
  open.push({0, start, false});

  while (!open.empty() && visits.size() < kMostCells) {
    const auto [estimate, cell, ends] = open.top();
    open.pop();
    if (ends) return WayTo(cell, visits);
    if (std::exchange(visits[cell].expanded, true)) continue;

    const float cost = visits[cell].cost;
    // An ending is queued, not taken at once. A cell of cost 5 with an ending of 4 waits at 9, and
    // loses to one of cost 7 with an ending of 1, at 8.
    if (const auto ending = CostOfEnding(cell)) open.push({cost + *ending, cell, true});
    for (const Cell step : kSteps) {
      const Cell next = cell + step;
      const std::optional<float> stepCost = CostOfStep(cell, next);
      if (!stepCost) continue;
      const Visit visit{cost + *stepCost, cell};
      const auto [known, isNew] = visits.try_emplace(next, visit);
      if (!isNew && visit.cost >= known->second.cost) continue;
      // Overwriting also clears `expanded`, so a cell reached more cheaply is expanded again; its
      // older candidates are then skipped.
      known->second = visit;
      open.push({visit.cost + EstimateFrom(next), next, false});
    }
  }
  return {};
}

float GridSearch::Clearance(Cell cell) {
  const auto [known, isNew] = clearances_.try_emplace(cell);
  if (isNew) known->second = MeasureClearance(cell);
  return known->second;
}

}  // namespace skyhook
