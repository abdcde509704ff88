// A tooth of the mouth behind the mirror: each click appends the tooth's letters to the
// message line. When the line reads the phrase of the mirror's steam writing, the view moves to
// cubicle 1's waste basket, where a sheep rises out of it.
// The solve runs on the tooth: its object must not lie under `zooms[0]`.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class TeethText : public engine::Component {
public:
    static constexpr const char* kPhrase = "cat with map";  // the whole message line, exactly

    std::optional<std::string> nowPosition;
    std::string addText;                  // the letters this tooth appends
    engine::ObjRef clear;                 // shown on solve; while shown, teeth ignore clicks
    float delayTime1 = 0;                 // added to a fixed 2-second pause after the solve effect
    float delayTime2 = 0;                 // pause in the waste basket before the sheep rises
    std::vector<engine::ObjRef> sheeps;   // on solve [0] hidden, [1] shown; [1] rises
    float sheepMoveY = 0;
    float sheepMoveTime = 0;              // seconds of the rise and of the zoom
    std::vector<engine::ObjRef> zooms;    // on solve [0] hidden, [1] shown
    std::vector<engine::ObjRef> wastedBaskets;  // at the end [0] hidden, [1] shown
    engine::ObjRef ifOnClear;             // the phrase solves only while this is active

    static void Describe(engine::Schema<TeethText>& s);
    void OnClick() override;

    // The message line as this tooth last composed it.
    const std::string& text() const { return text_; }

private:
    engine::Seq Solve();
    std::string text_;
};

}  // namespace game
