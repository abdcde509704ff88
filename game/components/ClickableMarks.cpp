/*
 * While Space is held, Update asks the world for its clickable spots every frame and lays one
 * pooled ring on each, making new copies only when the pool is too small; Hide then switches off
 * the rings left over.
 */
#include "game/components/ClickableMarks.h"

#include <algorithm>

#include "engine/World.h"

namespace game {

void ClickableMarks::Describe(engine::Schema<ClickableMarks>& s) {
    s.summary("Holding Space marks every clickable thing of the view with a small ring, so nothing that can be clicked stays hidden in the art.");
    s.field("ring", &ClickableMarks::ring);
    s.field("depth", &ClickableMarks::depth);
}

void ClickableMarks::Update() {
    engine::World& w = world();
    if (!w.input().GetKey(engine::Key::Space) || !ring.get()) {
        Hide(0);
        return;
    }
    std::vector<engine::ClickSpot> spots = w.ClickableSpots();
    size_t n = 0;
    for (const engine::ClickSpot& s : spots) {
        if (n == marks_.size()) {
            engine::ObjRef copy = w.Instantiate(ring);
            // Without a copy the loop ends early, but Hide(n) below still runs, so the rings
            // already placed stay and the count is right.
            if (!copy) break;
            copy->setAreaEnabled(false);
            copy->setName("ClickableMark" + std::to_string(marks_.size()));
            marks_.push_back(copy);
        }
        engine::GameObject* m = marks_[n].get();
        if (!m) {  // a copy the scene lost: make it again next frame
            marks_.erase(marks_.begin() + static_cast<long>(n));
            // Goes on without raising n, because the erase has moved the next ring into this
            // place; only the current spot stays unmarked for this frame.
            continue;
        }
        m->SetActive(true);
        m->setPosition({s.at.x, s.at.y, depth});
        ++n;
    }
    Hide(n);
}

void ClickableMarks::OnDisable() { Hide(0); }

// With five rings and three spots, Hide(3) switches off rings 3 and 4 and sets shown_ to 3;
// Hide(0) clears them all.
void ClickableMarks::Hide(size_t from) {
    for (size_t i = from; i < marks_.size(); ++i)
        if (engine::GameObject* m = marks_[i].get()) m->SetActive(false);
    shown_ = static_cast<int>(std::min(from, marks_.size()));
}

PORCELAIN_COMPONENT(ClickableMarks)

}  // namespace game
