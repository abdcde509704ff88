// Seeded random input: clicks, drags, key taps and holds, and pauses, as a player who tries
// everything would give them. The same seed gives the same events. An event can be played into
// a world frame by frame (RandomInputPlayer) or written as lines of an input script
// (ToScript), so the monkey and a script's random prefix share one generator.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class World;

struct RandomEvent {
    enum Kind { Click, Drag, KeyTap, KeyHold, Pause } kind = Pause;
    Vec2 from{}, to{};  // screen points in pixels, y up from the bottom (Click: from; Drag: from, to)
    int frames = 1;     // Drag: the glide; KeyHold: how long the key is held; Pause: frames of nothing
    Key key = Key::Escape;
};

struct RandomInputWeights {
    double click = 6, drag = 2, keyTap = 2, keyHold = 1, pause = 1;
    double aimed = 0.7;  // share of clicks and drags that start on something clickable
    std::vector<Key> keys;  // the keys tapped and held; empty: every key
    // a screen rectangle (x0, y0, x1, y1 in pixels) no random point falls in (an options icon);
    // empty when x1 <= x0
    float avoid[4] = {0, 0, 0, 0};
    int maxPause = 120;  // frames
};

class RandomInputGenerator {
public:
    explicit RandomInputGenerator(uint64_t seed, RandomInputWeights weights = {});
    // The next event on a screen of w x h pixels. `spots` are screen points of things a click
    // could reach now (World::ClickableSpots through WorldToScreen); aimed events pick one.
    RandomEvent Next(int w, int h, const std::vector<Vec2>& spots = {});
    uint64_t count() const { return count_; }

private:
    std::mt19937_64 rng_;
    RandomInputWeights weights_;
    uint64_t count_ = 0;
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    int Whole(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
    Vec2 Point(int w, int h, const std::vector<Vec2>& spots, bool aimed);
};

// The event as input-script lines (docs/scripting.md), points "at screen X Y".
std::string ToScript(const RandomEvent& e);

// The screen points of what a click could reach in the world now.
std::vector<Vec2> ClickableScreenPoints(const World& w);

// Plays events into a world's input one frame at a time: call BeforeFrame before each Step.
// When the current event is over it takes the next from the generator.
class RandomInputPlayer {
public:
    RandomInputPlayer(World& w, RandomInputGenerator& gen) : w_(w), gen_(gen) {}
    void BeforeFrame();
    uint64_t events() const { return events_; }
    const RandomEvent& current() const { return e_; }

private:
    World& w_;
    RandomInputGenerator& gen_;
    RandomEvent e_;
    int step_ = 0, length_ = 0;  // frame of the current event, and its frames
    uint64_t events_ = 0;
};

}  // namespace engine
