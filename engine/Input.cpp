#include "engine/Input.h"

namespace engine {

namespace {
const char* kNames[] = {"Escape", "Left", "Right", "Up", "Down", "Return", "Space"};
}

const char* KeyName(Key k) { return kNames[static_cast<int>(k)]; }

bool KeyFromName(const std::string& name, Key& out) {
    for (int i = 0; i < static_cast<int>(Key::Count); ++i)
        if (name == kNames[i]) {
            out = static_cast<Key>(i);
            return true;
        }
    return false;
}

void Input::BeginFrame() {
    prevKeys_ = keys_;
    keys_ = keysNow_;
    prevButton_ = button_;
    button_ = buttonNow_;
    pointerFrame_ = pointer_;
}

float Input::GetAxisRaw(const std::string& axis) const {
    if (axis == "Horizontal") return (GetKey(Key::Right) ? 1.0f : 0.0f) - (GetKey(Key::Left) ? 1.0f : 0.0f);
    if (axis == "Vertical") return (GetKey(Key::Up) ? 1.0f : 0.0f) - (GetKey(Key::Down) ? 1.0f : 0.0f);
    return 0;
}

}  // namespace engine
