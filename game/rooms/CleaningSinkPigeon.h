// The pigeon by the cleaning sink that smokes: the first click only makes it flinch, the next
// opens its beak and drops a cigarette; the lighter lights it, the pigeon smokes, and a last
// click makes it spit out a cigar.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class CleaningSinkPigeon : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::vector<engine::ObjRef> pigeons;  // [0] beak closed, [1] beak open, [2] smoking, [3] spitting
    float delayTime1 = 0;
    std::vector<engine::ObjRef> cigarettes;  // [0] unlit, [1] lit
    float cigaretteMoveTime = 0;
    std::string itemString;  // the light
    float delayTime2 = 0;
    engine::ObjRef smoke;
    float delayTime3 = 0;
    float delayTime4 = 0;
    engine::ObjRef cigar;

    static void Describe(engine::Schema<CleaningSinkPigeon>& s);
    void OnClick() override;
    void OnDisable() override;

private:
    engine::Seq DropCigarette();
    engine::Seq LightCigarette();
    engine::Seq SpitCigar();

    int clickCount_ = 0;
};

}  // namespace game
