/*
 * Queues key and button changes as they arrive and releases them to the game one frame at a time.
 * BeginFrame saves the old state, then takes at most one change per key and one for the button;
 * the getters compare the two states to find edges. It must run once a frame, before the game
 * reads input.
 */
#include "engine/Input.h"

namespace engine {

namespace {
const char* kNames[] = {"Escape", "Left", "Right", "Up", "Down", "Return", "Space", "Tab", "Shift", "PageUp", "PageDown"};
// This checks the count only; the names must also follow the order of Key.
static_assert(sizeof kNames / sizeof kNames[0] == static_cast<size_t>(Key::Count));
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

void Input::SetKey(Key k, bool held) {
    const int i = static_cast<int>(k);
    auto& q = keyQueue_[i];
    // Compared with the last waiting change, not the current state, so repeats are dropped and
    // each queue alternates between down and up.
    if (held == (q.empty() ? keys_[i] : q.back())) return;
    if (q.size() >= kMaxQueued) q.pop_back();  // the last waiting change undone: same state
    else q.push_back(held);
}

void Input::SetButton(bool held) {
    if (held == (buttonQueue_.empty() ? button_ : buttonQueue_.back().held)) return;
    if (buttonQueue_.size() >= kMaxQueued) buttonQueue_.pop_back();
    else buttonQueue_.push_back({held, pointer_});
}

void Input::BeginFrame() {
    // Copied before the queues are read, or no edge would show.
    prevKeys_ = keys_;
    for (size_t i = 0; i < keys_.size(); ++i)
        if (!keyQueue_[i].empty()) {
            keys_[i] = keyQueue_[i].front();
            keyQueue_[i].pop_front();
        }
    prevButton_ = button_;
    // Without a button change the frame uses the latest position.
    pointerFrame_ = pointer_;
    if (!buttonQueue_.empty()) {
        button_ = buttonQueue_.front().held;
        pointerFrame_ = buttonQueue_.front().at;  // the frame sees the pointer where it happened
        buttonQueue_.pop_front();
    }
}

float Input::GetAxisRaw(const std::string& axis) const {
    // Both keys held cancel out to 0, and blocked keys also give 0 through GetKey.
    if (axis == "Horizontal") return (GetKey(Key::Right) ? 1.0f : 0.0f) - (GetKey(Key::Left) ? 1.0f : 0.0f);
    if (axis == "Vertical") return (GetKey(Key::Up) ? 1.0f : 0.0f) - (GetKey(Key::Down) ? 1.0f : 0.0f);
    return 0;
}

}  // namespace engine
