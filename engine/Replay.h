// Recording the player's input in windowed play as a script that --script replays exactly:
// before every frame, what changed (window size, pointer, button, keys) and the frame time.
#pragma once
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/Script.h"

namespace engine {

class Recorder {
public:
    bool Open(const std::string& path, const std::string& scene, uint32_t seed);
    bool isOpen() const { return out_.is_open(); }
    // Called once before each frame with the input that frame sees and its frame time.
    void Frame(const RawInput& in, int screenW, int screenH, float dt);
    bool Close();

    // One frame's lines, for tests and the writer: the changes from `before` to `now`, then the step.
    static std::string FrameLines(const RawInput& before, const RawInput& now, bool first, int oldW, int oldH,
                                  int screenW, int screenH, float dt);

private:
    std::ofstream out_;
    std::string path_;
    RawInput last_;
    bool first_ = true;
    int w_ = 0, h_ = 0;
    uint64_t frames_ = 0;
};

// A float written so that reading it back gives the same float.
std::string ExactFloat(float v);

}  // namespace engine
