#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/maths.h"

namespace skyhook {

/// An A* search on an endless grid, on which a step leads to any of the eight neighbours.
class GridSearch {
 public:
  using Cell = glm::ivec2;

  virtual ~GridSearch() = default;

  /// The cells of the cheapest way, `start` included. It is empty when none was found in reasonable time.
  std::vector<Cell> CheapestWayFrom(Cell start);

 protected:
  /// The room around a cell, which is measured only once.
  float Clearance(Cell cell);

 private:
  virtual float MeasureClearance(Cell cell) const = 0;

  /// None where the step cannot be taken.
  virtual std::optional<float> CostOfStep(Cell from, Cell to) = 0;

  /// None where the way cannot end.
  virtual std::optional<float> CostOfEnding(Cell cell) const = 0;

  /// Of the rest of the way; never too much.
  virtual float EstimateFrom(Cell cell) const = 0;

  struct CellHash {
    size_t operator()(Cell cell) const { return cell.x * 73856093u ^ cell.y * 19349663u; }
  };

  std::unordered_map<Cell, float, CellHash> clearances_;
};

}  // namespace skyhook
