/*
 * Turns the input of a run into script text, frame by frame. Open writes the scene and seed lines;
 * Frame then compares the new input with the state kept from the previous call and writes the
 * differences through FrameLines, ending in a step line; Close tells whether the stream took it
 * all. Frames must come in order, as each is written relative to the one before.
 */
#include "engine/Replay.h"

#include <cstdio>

#include "engine/Log.h"

namespace engine {

std::string ExactFloat(float v) {
    char buf[32];
    // Nine significant digits are enough to tell any two finite 32-bit floats apart; the six of a
    // plain %g are not.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

bool Recorder::Open(const std::string& path, const std::string& scene, uint32_t seed) {
    out_.open(path, std::ios::trunc);
    if (!out_) return false;
    path_ = path;
    out_ << "# input recorded in play; replay with: porcelain --headless --script " << QuoteScriptWord(path) << "\n"
         << "scene " << QuoteScriptWord(scene) << "\n"
         << "seed " << seed << "\n";
    return bool(out_);
}

std::string Recorder::FrameLines(const RawInput& before, const RawInput& now, bool first, int oldW, int oldH,
                                 int screenW, int screenH, float dt) {
    std::string s;
    if (first || screenW != oldW || screenH != oldH)
        s += "screen " + std::to_string(screenW) + " " + std::to_string(screenH) + "\n";
    std::string at = "at screen " + ExactFloat(now.pointer.x) + " " + ExactFloat(now.pointer.y);
    // The first frame has no earlier state to compare with, so only what is held gets a line.
    if (first ? now.button : now.button != before.button)
        s += (now.button ? "press " : "release ") + at + "\n";
    else if (first || !(now.pointer == before.pointer))
        s += "move " + at + "\n";
    for (int i = 0; i < static_cast<int>(Key::Count); ++i)
        if (first ? now.keys[i] : now.keys[i] != before.keys[i])
            s += std::string("key ") + (now.keys[i] ? "down " : "up ") + KeyName(static_cast<Key>(i)) + "\n";
    s += "step " + ExactFloat(dt) + "\n";
    return s;
}

void Recorder::Frame(const RawInput& in, int screenW, int screenH, float dt) {
    if (!out_.is_open()) return;
    // the presses and releases before the frame's state, each as its own line, so a tap that
    // is over before the frame is recorded (and replayed) too
    RawInput at = last_;
    at.changes.clear();
    // With a press and a release in one frame, the press is written here without a step and the
    // release after the loop, with it. Comparing i + 1 also keeps an empty list from wrapping
    // below zero.
    for (size_t i = 0; i + 1 < in.changes.size(); ++i) {  // the last one is in the state below
        const RawInput::Change& c = in.changes[i];
        RawInput next = at;
        if (c.key < 0) {
            next.button = c.held;
            next.pointer = c.at;
        } else if (c.key < static_cast<int>(Key::Count)) {
            next.keys[c.key] = c.held;
        }
        std::string lines = FrameLines(at, next, first_, w_, h_, screenW, screenH, dt);
        lines.erase(lines.rfind("step "));  // no frame between them
        out_ << lines;
        first_ = false;
        w_ = screenW;
        h_ = screenH;
        at = next;
    }
    out_ << FrameLines(at, in, first_, w_, h_, screenW, screenH, dt);
    last_ = in;
    first_ = false;
    w_ = screenW;
    h_ = screenH;
    if (++frames_ % 60 == 0) out_.flush();
}

bool Recorder::Close() {
    // True with nothing open, so Finish can call this for runs that record nothing.
    if (!out_.is_open()) return true;
    out_.flush();
    bool ok = bool(out_);
    out_.close();
    if (!ok) Log("could not write the recording " + path_);
    return ok;
}

}  // namespace engine
