// The title menu's play button: a new game with the eye-opening intro, continue from the game
// file, or a fast start. All three end on the left end of the restroom panorama with the
// scroll arrows and the music of play. Every sequence and animation runs on this component,
// so the button stays active until they end.
#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/Registry.h"
#include "engine/Sequence.h"
#include "game/navigation/ViewLookahead.h"

namespace game {

class GamePlay : public engine::Component, public LeadsToView {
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
    // Our own: the small "hold to skip" mark shown while the pointer is held during the intro
    // (may be none).
    engine::ObjRef skipHint;

    // ---- fixed values of the intro
    static constexpr float maskMaxScale = 3500;     // y-scale change of a fully open eye; the masks' x scale
    static constexpr float maskMaxY = -900;         // y movement of the upper mask for a fully open eye
    static constexpr float textFadeInTime = 1.5f;
    static constexpr float textDelayTime = 0.25f;   // after a text has faded in
    static constexpr float textFadeOutTime = 1.5f;
    static constexpr float text_EyeDelayTime = 1;   // after a text, before the eye acts again
    static constexpr float text_TextDelayTime = 0.25f;  // between two texts
    static constexpr float eye_textDelayTime = 1.25f;   // after the eye closes, before a text

    // Escape, or the pointer held this long, skips the intro to its end.
    static constexpr float skipHoldTime = 0.8f;

    static void Describe(engine::Schema<GamePlay>& s);
    void OnClick() override;
    // A new game's first view: behind the closed eye, over the panorama's first screen (a saved
    // game's view is read from its file only when it is continued).
    std::optional<engine::LookaheadView> ViewAhead(engine::World& w, const GameManager& gm) const override;
    void Update() override;
    // Ends the intro at once in the state it ends in when it runs out: play on the panorama's
    // left end, the scroll arrows, music 1, the first game file written.
    void SkipIntro();

    engine::Seq NewGame();
    engine::Seq LoadGame();
    engine::Seq Fast();

    void ActiveOnOffObjects();
    void ResetEyeMaskPosScale();
    // Opens (closes) the eye by 1 / degree of the full opening over the given time.
    void EyeOpeningEffectEyeOpen(float degree, float eyeOpenTime);
    void EyeOpeningEffectEyeClose(float degree, float eyeCloseTime);

private:
    void ShowSkipHint(float amount);  // 0 hides it
    engine::SeqHandle intro_;
    bool skippable_ = false;          // from the closed eye on, until play begins
    float held_ = 0;
    float musicDecibels_ = 0;         // the music's volume before the intro faded it
    float middleFontSize_ = 0;
    engine::Vec3 middlePosition_{};
    void EyeMasks(float degree, float time, float sign);
    // An intro text: it is put in middleText and fades in; after textFadeInTime + textDelayTime
    // the sequence calls TextOut, then waits the step's pause.
    void TextIn(int number);
    void TextOut();
};

}  // namespace game
