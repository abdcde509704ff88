#include "engine/AreaGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool AreaGrid::cellOf(Vec2 p, int32_t& cx, int32_t& cy) const {
    // also false for a point that is not a number
    if (!(std::fabs(p.x) <= kFar && std::fabs(p.y) <= kFar)) return false;
    // the cell's number rounded down, without a call (within +-kFar / cell_ it fits): a
    // product by a positive number and this rounding both keep the order of points
    const float fx = p.x * perCell_, fy = p.y * perCell_;
    cx = int32_t(fx);
    cy = int32_t(fy);
    cx -= float(cx) > fx;
    cy -= float(cy) > fy;
    return true;
}

void AreaGrid::unlink(uint32_t id) {
    Place& e = places_[id];
    auto drop = [id](std::vector<uint32_t>& ids) {
        auto i = std::find(ids.begin(), ids.end(), id);
        if (i == ids.end()) return;
        *i = ids.back();
        ids.pop_back();
    };
    if (e.everywhere) drop(everywhere_);
    for (int32_t x = e.x0; x <= e.x1; ++x)
        for (int32_t y = e.y0; y <= e.y1; ++y) {
            auto c = cells_.find(key(x, y));
            if (c != cells_.end()) drop(c->second);
        }
    e.everywhere = false;
    e.x1 = e.x0 - 1;
}

void AreaGrid::place(uint32_t id, Vec2 lo, Vec2 hi) {
    if (id >= places_.size()) places_.resize(id + 1);
    Place& e = places_[id];
    int32_t x0, y0, x1, y1;
    // the cell numbers keep the order of points: every point of lo..hi has its cell in x0..x1, y0..y1
    bool inGrid = cellOf(lo, x0, y0) && cellOf(hi, x1, y1) && x0 <= x1 && y0 <= y1 &&
                  int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1) <= kMostCells;
    if (!inGrid) {
        // lo..hi may be empty or not numbers: then it is asked of every point (the world's exact
        // test of the area decides)
        if (!(lo.x <= hi.x && lo.y <= hi.y)) {
            lo = {-INFINITY, -INFINITY};
            hi = {INFINITY, INFINITY};
        }
    }
    if (e.placed && inGrid && !e.everywhere && x0 == e.x0 && y0 == e.y0 && x1 == e.x1 && y1 == e.y1) {
        e.lo = lo;  // a small move within the same cells
        e.hi = hi;
        return;
    }
    if (e.placed && !inGrid && e.everywhere) {
        e.lo = lo;
        e.hi = hi;
        return;
    }
    if (e.placed) unlink(id);
    e.lo = lo;
    e.hi = hi;
    e.placed = true;
    if (!inGrid) {
        e.everywhere = true;
        everywhere_.push_back(id);
        return;
    }
    e.x0 = x0, e.y0 = y0, e.x1 = x1, e.y1 = y1;
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t y = y0; y <= y1; ++y) cells_[key(x, y)].push_back(id);
}

void AreaGrid::remove(uint32_t id) {
    if (!placed(id)) return;
    unlink(id);
    places_[id].placed = false;
}

}  // namespace engine
