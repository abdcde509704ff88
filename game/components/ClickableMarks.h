// Holding Space marks every clickable thing of the view with a small ring, so nothing that can
// be clicked stays hidden in the art (an aid players of the genre expect). The rings are copies
// of `ring`, kept and reused; they never catch a click. Our own component, not of the design.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class ClickableMarks : public engine::Component {
public:
    engine::ObjRef ring;       // the mark's template (kept switched off in the scene)
    float depth = -4;          // world z of the marks: in front of the view, behind the covers

    static void Describe(engine::Schema<ClickableMarks>& s);
    void Update() override;
    void OnDisable() override;
    int shown() const { return shown_; }

private:
    void Hide(size_t from);
    std::vector<engine::ObjRef> marks_;
    int shown_ = 0;
};

}  // namespace game
