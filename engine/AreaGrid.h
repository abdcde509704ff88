// A coarse grid over world space for the click areas: each entry (a number the world gives)
// has a box that holds everything of its area, and lies in every cell that box touches. The
// pointer's hit test asks one cell for the entries whose boxes hold a point, instead of asking
// every area of the world. Boxes too wide for the grid, or not finite, sit in one list that
// every question sees.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {

class AreaGrid {
public:
    // cell: the side of a cell in world units (a few click areas wide: most areas touch one to
    // four cells, a cover of the whole screen about forty)
    explicit AreaGrid(float cell = 512.0f) : perCell_(1.0f / cell) {}

    // The entry's box is now lo..hi (where it was before is forgotten).
    void place(uint32_t id, Vec2 lo, Vec2 hi);
    void remove(uint32_t id);
    bool placed(uint32_t id) const { return id < places_.size() && places_[id].placed; }

    // f(id) for each entry whose box holds p (each once, in no particular order).
    template <class F> void forEachAt(Vec2 p, F&& f) const {
        auto visit = [&](const std::vector<uint32_t>& ids) {
            for (uint32_t id : ids) {
                const Place& e = places_[id];
                if (p.x >= e.lo.x && p.x <= e.hi.x && p.y >= e.lo.y && p.y <= e.hi.y) f(id);
            }
        };
        visit(everywhere_);
        int32_t cx, cy;
        if (!cellOf(p, cx, cy)) return;  // beyond the grid only the boxes everywhere reach
        auto i = cells_.find(key(cx, cy));
        if (i != cells_.end()) visit(i->second);
    }

private:
    struct Place {
        Vec2 lo{}, hi{};
        int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the cells it lies in (none when x1 < x0)
        bool everywhere = false;
        bool placed = false;
    };
    // Points this far from the origin have no cell: a box reaching beyond lies everywhere.
    static constexpr float kFar = 1.0e8f;
    // A box over more cells than this lies everywhere (a catcher of stray clicks over the world).
    static constexpr int64_t kMostCells = 1024;

    bool cellOf(Vec2 p, int32_t& cx, int32_t& cy) const;
    static uint64_t key(int32_t cx, int32_t cy) {
        return (uint64_t(uint32_t(cx)) << 32) | uint64_t(uint32_t(cy));
    }
    void unlink(uint32_t id);

    float perCell_;  // cells a world unit
    std::vector<Place> places_;  // by entry
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
    std::vector<uint32_t> everywhere_;
};

}  // namespace engine
