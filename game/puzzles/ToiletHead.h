// One part of the head in cubicle 1's toilet (left eye, right eye, nose or mouth). Each click
// makes the part react for a moment; seven clicks in the order of the cubicle's face-care
// poster solve it. The progress is the number of shown marks of `answerCount`, shared by all
// four parts.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class ToiletHead : public engine::Component {
public:
    enum class Part { LeftEye, RightEye, Nose, Mouth };
    // The seven clicks of the answer, the same for all parts, as the poster numbers them:
    // nose 1 and 5, left eye 2 and 7, right eye 3, mouth 4 and 6.
    static constexpr std::array<Part, 7> kAnswer = {Part::Nose, Part::LeftEye, Part::RightEye, Part::Mouth,
                                                    Part::Nose, Part::Mouth, Part::LeftEye};
    static constexpr int kMarks = int(kAnswer.size()) - 1;  // the last click solves, it has no mark

    std::optional<std::string> nowPosition;
    bool leftEye = false, rightEye = false, nose = false;
    bool mouse = false;                     // the mouth
    std::vector<engine::ObjRef> face;       // [0] the part at rest, [1] the part reacting
    float faceChangeTime = 0;               // seconds of the reaction
    std::vector<engine::ObjRef> answerCount;  // six marks; mark k is shown by the (k+1)-th correct click
    std::vector<engine::ObjRef> clearObejcts;  // on solve [1] shown, [0] hidden
    engine::ObjRef ifOnClear;               // clicks count only while this is active

    static void Describe(engine::Schema<ToiletHead>& s);
    void OnClick() override;

    // Which part this component is: the first of its flags that is set; none when no flag is.
    std::optional<Part> part() const;
    // The number of marks whose own active flag is set.
    int Progress() const;

private:
    engine::Seq React();
};

}  // namespace game
