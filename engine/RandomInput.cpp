/*
 * Draws random clicks, drags, key events and pauses from one seeded engine, then plays them into a
 * world's input or prints them as script lines. Next picks a kind by weight and fills in its
 * points, key or frame count; the player asks for another event, with fresh click points, only
 * when the current one has run out. Every draw advances the same engine, so adding, dropping or
 * reordering one changes the events a seed gives.
 */
#include "engine/RandomInput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/World.h"

namespace engine {

RandomInputGenerator::RandomInputGenerator(uint64_t seed, RandomInputWeights weights)
    : rng_(seed), weights_(weights) {}

Vec2 RandomInputGenerator::Point(int w, int h, const std::vector<Vec2>& spots, bool aimed) {
    if (aimed && !spots.empty()) {
        // Whole includes both ends, hence the - 1. The braces below evaluate left to right, so the
        // x offset is drawn before the y one. An offset may leave the screen: x 5 with -9.5 floors
        // to -5 and is clamped to 0.
        Vec2 p = spots[static_cast<size_t>(Whole(0, int(spots.size()) - 1))];
        // whole pixels on the screen, as a script writes them
        return {std::clamp(std::floor(float(p.x + Uniform(-12, 12))), 0.0f, float(std::max(0, w - 1))),
                std::clamp(std::floor(float(p.y + Uniform(-12, 12))), 0.0f, float(std::max(0, h - 1)))};
    }
    const float* r = weights_.avoid;
    for (;;) {
        Vec2 p{float(Whole(0, std::max(0, w - 1))), float(Whole(0, std::max(0, h - 1)))};
        // The left and bottom edges count as inside, the right and top ones do not. A point inside
        // is dropped and both coordinates are drawn again.
        bool inside = r[2] > r[0] && p.x >= r[0] && p.x < r[2] && p.y >= r[1] && p.y < r[3];
        if (!inside) return p;
    }
}

RandomEvent RandomInputGenerator::Next(int w, int h, const std::vector<Vec2>& spots) {
    ++count_;
    const RandomInputWeights& k = weights_;
    double total = k.click + k.drag + k.keyTap + k.keyHold + k.pause;
    double r = Uniform(0, total);
    RandomEvent e;
    bool aimed = Uniform(0, 1) < k.aimed;
    // Each test takes its weight off r until it drops below zero. With the default weights, 9.5
    // falls to 3.5, 1.5, then -0.5: a tap. 10.5 stops at 0.5, which the hold's weight of 1 covers
    // without changing r, so its sign tells the two apart.
    if ((r -= k.click) < 0) {
        e.kind = RandomEvent::Click;
        e.from = Point(w, h, spots, aimed);
    } else if ((r -= k.drag) < 0) {
        e.kind = RandomEvent::Drag;
        e.from = Point(w, h, spots, aimed);
        e.to = Point(w, h, spots, false);
        e.frames = Whole(1, 30);
    } else if ((r -= k.keyTap) < 0 || (r - k.keyHold) < 0) {
        e.kind = r < 0 ? RandomEvent::KeyTap : RandomEvent::KeyHold;
        e.key = k.keys.empty() ? static_cast<Key>(Whole(0, static_cast<int>(Key::Count) - 1))
                               : k.keys[static_cast<size_t>(Whole(0, int(k.keys.size()) - 1))];
        e.frames = e.kind == RandomEvent::KeyHold ? Whole(2, 90) : 1;
    } else {
        e.kind = RandomEvent::Pause;
        e.frames = Whole(1, std::max(1, k.maxPause));
    }
    return e;
}

std::string ToScript(const RandomEvent& e) {
    char buf[160];
    auto at = [](Vec2 p) {
        char b[64];
        std::snprintf(b, sizeof b, "at screen %.0f %.0f", p.x, p.y);
        return std::string(b);
    };
    switch (e.kind) {
        case RandomEvent::Click: return "click " + at(e.from) + "\n";
        case RandomEvent::Drag:
            std::snprintf(buf, sizeof buf, " frames %d\n", e.frames);
            return "drag " + at(e.from) + " to " + at(e.to) + buf;
        case RandomEvent::KeyTap: return std::string("key tap ") + KeyName(e.key) + "\n";
        case RandomEvent::KeyHold:
            std::snprintf(buf, sizeof buf, "key down %s\nwait %d frames\nkey up %s\n", KeyName(e.key), e.frames,
                          KeyName(e.key));
            return buf;
        case RandomEvent::Pause:
            std::snprintf(buf, sizeof buf, "wait %d frames\n", e.frames);
            return buf;
    }
    return {};
}

std::vector<Vec2> ClickableScreenPoints(const World& w) {
    std::vector<Vec2> out;
    for (const ClickSpot& s : w.ClickableSpots()) out.push_back(w.WorldToScreen({s.at.x, s.at.y, 0}));
    return out;
}

void RandomInputPlayer::BeforeFrame() {
    Input& in = w_.input();
    // Both counters start at 0, so the first call already draws an event.
    if (step_ >= length_) {
        e_ = gen_.Next(w_.screenWidth(), w_.screenHeight(), ClickableScreenPoints(w_));
        ++events_;
        step_ = 0;
        switch (e_.kind) {
            case RandomEvent::Click: length_ = 2; break;
            case RandomEvent::Drag: length_ = e_.frames + 2; break;
            case RandomEvent::KeyTap: length_ = 2; break;
            // The extra frame is the release: a hold of 5 frames has length 6, down for steps 0 to
            // 4 and up at step 5.
            case RandomEvent::KeyHold: length_ = e_.frames + 1; break;
            case RandomEvent::Pause: length_ = e_.frames; break;
        }
    }
    const int s = step_++;
    switch (e_.kind) {
        case RandomEvent::Click:
            in.SetPointer(e_.from, s == 0);
            break;
        case RandomEvent::Drag: {
            if (s == 0) {
                in.SetPointer(e_.from, true);
            } else if (s <= e_.frames) {
                // Reaches exactly 1 at the last glide frame, so the pointer is at the target
                // before the button is let go there.
                float t = float(s) / float(e_.frames);
                in.SetPointer(e_.from + (e_.to - e_.from) * t, true);
            } else {
                in.SetPointer(e_.to, false);
            }
            break;
        }
        case RandomEvent::KeyTap:
        case RandomEvent::KeyHold:
            in.SetKey(e_.key, s + 1 < length_);
            break;
        case RandomEvent::Pause:
            break;
    }
}

}  // namespace engine
