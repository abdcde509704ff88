#include "engine/PointerAssist.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Script.h"
#include "engine/World.h"

namespace engine {

bool PointerAssist::Pressed(const RawInput& raw, Key k) const {
    const int i = static_cast<int>(k);
    if (raw.keys[i] && !prev_[i]) return true;
    // a tap that went down and up again before this frame
    return std::any_of(raw.changes.begin(), raw.changes.end(), [i](const RawInput::Change& c) { return c.key == i && c.held; });
}

bool PointerAssist::BeforeFrame(World& w, RawInput& raw) {
    bool moved = false;
    if (Pressed(raw, Key::Tab)) {
        Step(w, raw, raw.keys[static_cast<int>(Key::Shift)]);
        moved = true;
    }
    if (Pressed(raw, Key::Return)) {
        // a click where the pointer stands: pressed and let go within the frame, as a quick tap
        raw.Press(-1, true, raw.pointer);
        raw.Press(-1, false, raw.pointer);
    }
    prev_ = raw.keys;
    return moved;
}

void PointerAssist::Step(World& w, RawInput& raw, bool backwards) {
    std::vector<ClickSpot> spots = w.ClickableSpots();
    if (spots.empty()) return;
    // reading order: rows of a tenth of the screen's height from the top, then left to right
    auto row = [](const ClickSpot& s) { return -std::floor(s.at.y / 216.0f); };
    std::sort(spots.begin(), spots.end(), [&](const ClickSpot& a, const ClickSpot& b) {
        if (row(a) != row(b)) return row(a) < row(b);
        return a.at.x < b.at.x;
    });
    size_t at = spots.size();
    for (size_t i = 0; i < spots.size(); ++i)
        if (spots[i].object == focused_) at = i;
    size_t next;
    if (at == spots.size()) next = backwards ? spots.size() - 1 : 0;
    else next = backwards ? (at + spots.size() - 1) % spots.size() : (at + 1) % spots.size();
    focused_ = spots[next].object;
    raw.pointer = w.WorldToScreen({spots[next].at.x, spots[next].at.y, 0});
}

}  // namespace engine
