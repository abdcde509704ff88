// Input state of one frame: keys, the raw axes, the primary pointer button and position.
// Screen points are in pixels with y pointing up from the bottom edge of the window.
#pragma once
#include <array>
#include <string>

#include "engine/Math.h"

namespace engine {

enum class Key { Escape, Left, Right, Up, Down, Return, Space, Count };

const char* KeyName(Key k);
bool KeyFromName(const std::string& name, Key& out);

class Input {
public:
    // Called by the runner before each frame with the raw state; edges are derived here.
    void BeginFrame();
    void SetKey(Key k, bool held) { keysNow_[static_cast<int>(k)] = held; }
    void SetPointer(Vec2 screen, bool held) { pointer_ = screen; buttonNow_ = held; }
    void SetPointerPosition(Vec2 screen) { pointer_ = screen; }
    void SetButton(bool held) { buttonNow_ = held; }

    bool GetKeyDown(Key k) const { int i = static_cast<int>(k); return keys_[i] && !prevKeys_[i]; }
    bool GetKey(Key k) const { return keys_[static_cast<int>(k)]; }
    bool GetKeyUp(Key k) const { int i = static_cast<int>(k); return !keys_[i] && prevKeys_[i]; }
    float GetAxisRaw(const std::string& axis) const;  // "Horizontal", "Vertical": -1, 0 or 1

    bool GetButtonDown() const { return button_ && !prevButton_; }
    bool GetButton() const { return button_; }
    bool GetButtonUp() const { return !button_ && prevButton_; }
    Vec2 pointer() const { return pointerFrame_; }

private:
    std::array<bool, static_cast<int>(Key::Count)> keysNow_{}, keys_{}, prevKeys_{};
    bool buttonNow_ = false, button_ = false, prevButton_ = false;
    Vec2 pointer_{}, pointerFrame_{};
};

}  // namespace engine
