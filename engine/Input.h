// Input state of one frame: keys, the raw axes, the primary pointer button and position.
// Screen points are in pixels with y pointing up from the bottom edge of the window.
#pragma once
#include <array>
#include <deque>
#include <string>

#include "engine/Math.h"

namespace engine {

enum class Key { Escape, Left, Right, Up, Down, Return, Space, Tab, Shift, PageUp, PageDown, Count };

const char* KeyName(Key k);
bool KeyFromName(const std::string& name, Key& out);

// Every press and release given between two frames is kept: a key or the button that goes down
// and up again before the next frame (a quick tap, a slow frame) is down for one frame and up
// the next, and the pointer of that frame is where the press or release happened.
class Input {
public:
    // Called by the world at the start of each frame: takes the next queued change of every key
    // and of the button (one each a frame), and derives the edges.
    void BeginFrame();
    void SetKey(Key k, bool held);
    void SetPointer(Vec2 screen, bool held) { pointer_ = screen; SetButton(held); }
    void SetPointerPosition(Vec2 screen) { pointer_ = screen; }
    void SetButton(bool held);

    bool GetKeyDown(Key k) const { int i = static_cast<int>(k); return !keysBlocked_ && keys_[i] && !prevKeys_[i]; }
    bool GetKey(Key k) const { return !keysBlocked_ && keys_[static_cast<int>(k)]; }
    bool GetKeyUp(Key k) const { int i = static_cast<int>(k); return !keysBlocked_ && !keys_[i] && prevKeys_[i]; }
    // While blocked (a modal panel is open) every key reads as up to the game; the keys' own
    // state goes on, so nothing is left half pressed afterwards.
    void SetKeysBlocked(bool b) { keysBlocked_ = b; }
    bool keysBlocked() const { return keysBlocked_; }
    float GetAxisRaw(const std::string& axis) const;  // "Horizontal", "Vertical": -1, 0 or 1

    bool GetButtonDown() const { return button_ && !prevButton_; }
    bool GetButton() const { return button_; }
    bool GetButtonUp() const { return !button_ && prevButton_; }
    Vec2 pointer() const { return pointerFrame_; }

private:
    // No more changes than this wait for their frames; past it a new change cancels the last
    // waiting one (the held state stays right, a flurry of taps is shortened).
    static constexpr size_t kMaxQueued = 16;
    struct ButtonChange { bool held; Vec2 at; };
    std::array<bool, static_cast<int>(Key::Count)> keys_{}, prevKeys_{};
    std::array<std::deque<bool>, static_cast<int>(Key::Count)> keyQueue_;
    std::deque<ButtonChange> buttonQueue_;
    bool button_ = false, prevButton_ = false;
    bool keysBlocked_ = false;
    Vec2 pointer_{}, pointerFrame_{};
};

}  // namespace engine
