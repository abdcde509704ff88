// The two-headed flytrap of cubicle 1, one family: the open head takes its insect, closes, and
// the other head opens, showing what it held. Feeding the open left head opens the right one
// (VenusFlytrap1: the beetle, then the faucet handle); feeding the open right head opens the left
// one (VenusFlytrap2: the fly, then the eyeball). The family member chooses the side and names
// its two objects.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class VenusFlytrap : public engine::Component {
public:
    enum class Head { Left, Right };

    std::optional<std::string> nowPosition;
    std::string itemString;
    std::vector<engine::ObjRef> leftHeads;   // [0] closed, [1] open
    std::vector<engine::ObjRef> rightHeads;  // [0] closed, [1] open
    engine::ObjRef fed;                      // the insect shown in the head while it is fed
    float delayTime1 = 0;
    float delayTime2 = 0;
    engine::ObjRef shownAtEnd;               // what the other head holds

    void OnClick() override;

protected:
    explicit VenusFlytrap(Head fedHead) : fedHead_(fedHead) {}
    // The family's fields in their order; `fedName` and `shownName` are the member's own names
    // of `fed` and `shownAtEnd`.
    template <class T>
    static void DescribeFamily(engine::Schema<T>& s, const char* fedName, const char* shownName) {
        s.template field<std::optional<std::string>>("nowPosition", &T::nowPosition);
        s.template field<std::string>("itemString", &T::itemString);
        s.template field<std::vector<engine::ObjRef>>("leftHeads", &T::leftHeads).Length(2);
        s.template field<std::vector<engine::ObjRef>>("rightHeads", &T::rightHeads).Length(2);
        s.template field<engine::ObjRef>(fedName, &T::fed);
        s.template field<float>("delayTime1", &T::delayTime1);
        s.template field<float>("delayTime2", &T::delayTime2);
        s.template field<engine::ObjRef>(shownName, &T::shownAtEnd);
    }

private:
    const std::vector<engine::ObjRef>& FedHeads() const { return fedHead_ == Head::Left ? leftHeads : rightHeads; }
    const std::vector<engine::ObjRef>& OtherHeads() const { return fedHead_ == Head::Left ? rightHeads : leftHeads; }
    engine::Seq Feed();

    Head fedHead_;
};

}  // namespace game
