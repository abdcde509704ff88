// A sheet of paper with two sides: a click flips it with a squeeze, the shown side shrinking to
// nothing and the other growing in its place. A click during a flip starts over from the side
// that is shown, at the same speed.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class PaperFlip : public engine::Component {
public:
    std::vector<engine::ObjRef> photos;  // side A, side B
    float delayTime = 0;
    float flipTime = 0;                  // seconds of a whole shrink or growth
    int sfxNumber = 0;                   // played on every click, whatever the number

    static void Describe(engine::Schema<PaperFlip>& s);
    void OnClick() override;

private:
    engine::Seq Flip(engine::ObjRef hidden, engine::ObjRef shown);
    engine::SeqHandle flip_;  // the running flip
};

}  // namespace game
