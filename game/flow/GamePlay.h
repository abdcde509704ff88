// The title menu's play button: a new game with the eye-opening intro, continue from the game
// file, or a fast start. All three end on the left end of the restroom panorama with the
// scroll arrows and the music of play. Every sequence and animation runs on this component,
// so the button stays active until they end.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class GamePlay : public engine::Component {
public:
    // ---- fields, in declaration order
    bool fast = false;
    engine::ObjRef eyeOpeningEffectParent;
    engine::ObjRef ghost;
    std::vector<engine::ObjRef> onObjects;
    std::vector<engine::ObjRef> offObjects;
    engine::ObjRef topMask;
    engine::ObjRef bottomMask;
    engine::ObjRef migraine;

    // ---- fixed values of the intro
    static constexpr float maskMaxScale = 3500;     // y-scale change of a fully open eye; the masks' x scale
    static constexpr float maskMaxY = -900;         // y movement of the upper mask for a fully open eye
    static constexpr float textFadeInTime = 1.5f;
    static constexpr float textDelayTime = 0.25f;   // after a text has faded in
    static constexpr float textFadeOutTime = 1.5f;
    static constexpr float text_EyeDelayTime = 1;   // after a text, before the eye acts again
    static constexpr float text_TextDelayTime = 0.25f;  // between two texts
    static constexpr float eye_textDelayTime = 1.25f;   // after the eye closes, before a text

    static void Describe(engine::Schema<GamePlay>& s);
    void OnClick() override;

    engine::Seq NewGame();
    engine::Seq LoadGame();
    engine::Seq Fast();

    void ActiveOnOffObjects();
    void ResetEyeMaskPosScale();
    // Opens (closes) the eye by 1 / degree of the full opening over the given time.
    void EyeOpeningEffectEyeOpen(float degree, float eyeOpenTime);
    void EyeOpeningEffectEyeClose(float degree, float eyeCloseTime);

private:
    void EyeMasks(float degree, float time, float sign);
    // An intro text: it is put in middleText and fades in; after textFadeInTime + textDelayTime
    // the sequence calls TextOut, then waits the step's pause.
    void TextIn(int number);
    void TextOut();
};

}  // namespace game
