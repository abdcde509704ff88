// One glass tube of the liquid rack. With the dropper item selected, a click lifts the tube's
// top layer into the dropper; with the dropper full, a click puts the held layer on top of the
// tube, which holds five layers at most. A tube's layers are its children, child 0 on top, and
// a layer's colour is its object's name. When every tube of `glassTubes` holds five layers of
// its own answer colour, the liquids drain, blood rises and fades, and the pickled eyeball is
// shown. Every tube carries the same shared configuration.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class GlassTube : public engine::Component {
public:
    static constexpr int kCapacity = 5;                     // layers a tube holds at most
    static constexpr float kLayerWidth = 28, kLayerHeight = 25;
    static constexpr float kHeldY = -61.5f, kHeldScaleY = 130;  // a layer inside the dropper
    static constexpr float kPourBaseY = -88;                // bottom edge of layer n: 25 n - 88

    std::optional<std::string> nowPosition;
    std::string itemString;               // the dropper item, needed to lift a layer
    engine::ObjRef dropper;               // shown while it holds a layer (its child 0)
    float liquidTime = 0;                 // seconds of a pour; also the first pause of the solve
    std::vector<engine::ObjRef> glassTubes;  // the tubes of the answer, in the order of answerColors
    std::vector<std::string> answerColors;   // the layer name all five layers of tube i must bear
    engine::ObjRef clearObject;           // shown on solve; while shown, tubes ignore clicks
    std::vector<engine::ObjRef> clearOnLiquids;
    float delayTime1 = 0;
    engine::ObjRef blood;
    float bloodOnTime = 0;
    engine::ObjRef formalin;
    engine::ObjRef eyeball;
    float delayTime2 = 0;
    float bloodFadeOutTime = 0;
    std::vector<engine::ObjRef> levers;   // [0] hidden, [1] shown on solve
    engine::ObjRef arm;

    static void Describe(engine::Schema<GlassTube>& s);
    // A solved puzzle shows its tubes empty: the solve hides the layers, but they are not saved,
    // so a continued game finds them in the tubes again.
    void OnEnable() override;
    void OnClick() override;

    // Whether every tube of glassTubes holds exactly five layers named as its answer colour.
    bool AnswerHolds() const;

private:
    void Lift();
    void PutDown();
    engine::Seq Solve();

    // the two halves of the pour this tube started last (none when nothing was poured here)
    engine::SeqHandle pourScale_, pourMove_;
};

}  // namespace game
