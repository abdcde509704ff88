// The game manager: the single instance every component of the game reaches through
// GameManager::instance. It holds the shared state of the game in progress (the current view,
// the language and its text tables, the inventory) and the scene objects many components drive
// (message lines, arrows, covers, the inventory panel, the restroom background), and offers the
// shared operations: text output, object switches, speech bubbles, clear effects, the library
// of timed animations, camera moves, screen fades, arrow modes, the inventory and music fades.
//
// Operations that return an engine::Seq are sequences. The CALLER starts them on its own
// component, so that deactivating the caller stops them where they are:
//     StartSequence(GameManager::instance->Move(obj, 100, 0, 1));
// A few operations start their sequences on the game manager itself (bubbles, clear effects,
// CameraMove with a time, the inventory's nudge and page return); GameManager::StopAllSequences
// (which every bubble does first) ends those.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Registry.h"
#include "game/core/Inventory.h"
#include "game/core/TextClass.h"
#include "game/navigation/LookaheadCheck.h"

namespace game {

class GameManager : public engine::Component {
public:
    // The most recently created game manager (an earlier one is not destroyed); nullptr before.
    static GameManager* instance;

    // ---- fields, in declaration order
    bool activateOption = true;
    Inventory inventory;                           // created when the component starts
    std::vector<engine::ObjRef> inventorys;        // 10 slot frames, normal look
    std::vector<engine::ObjRef> inventorys_choise; // 10 slot frames, selected look
    engine::ObjRef inventoryMove;                  // the sliding panel; page 1 at local (17, 0, 600)
    int inventoryMoveInt = 0;                      // slot placed last; 5+ starts the page nudge
    std::vector<engine::ObjRef> inventoryArrows;   // [0] to page 2, [1] back to page 1
    engine::ObjRef text;                           // message line (TextPrint)
    engine::ObjRef itemText;                       // selected item's name (ItemTextPrint)
    engine::ObjRef middleText;                     // centre text (MiddleTextPrint, intro, ending)
    engine::ObjRef endText;                        // ending text
    std::vector<TextClass> textArr;                // one text table per language
    std::vector<std::string> clearTexts;           // one ending text per language
    int languageNumber = 0;                        // index into textArr
    std::optional<std::string> nowPosition;        // current view; nullopt: plain panorama
    std::vector<engine::ObjRef> screenArrow = std::vector<engine::ObjRef>(4);  // the scene gives 6
    engine::ObjRef backGround_Restroom;
    engine::ObjRef fade;                           // cover of FadeIn/FadeOut; active = transition
    engine::ObjRef gameClearFade;
    engine::ObjRef gameClearFade_Dark;
    engine::ObjRef selfBubble;
    std::vector<engine::ObjRef> selfBubbleImages;
    engine::ObjRef scrollShadow;

    static void Describe(engine::Schema<GameManager>& s);

    ~GameManager() override;
    // An older instance when a newer one registers: its sequences and scheduled calls stop and
    // it gets no more updates.
    void Retire();
    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- view and texts (helpers of the game's own)
    // The view check: whether the current view equals a component's view (null equals null).
    bool IsView(const std::optional<std::string>& view) const { return nowPosition == view; }
    // Text `number` of the current language; nullptr (logged once) when outside the table.
    const std::string* CurrentText(int number) const;
    // TextPrint of text `number` of the current language; outside the table: nothing (logged once).
    void TextPrintNumber(int number, float time);

    // ---- text output
    void TextPrint(std::string text1, float time);
    void ItemTextPrint(std::optional<std::string> text1);
    void TextDel();
    engine::Seq MiddleTextPrint(std::string text, float fadeInTime, float waitTime, float fadeOutTime);

    // ---- object switches
    void ColliderOn(engine::ObjRef onObject);
    void ColliderOff(engine::ObjRef offObject);
    void ActiveOn(engine::ObjRef onObject);
    void ActiveOff(engine::ObjRef offObject);
    void TransparencyOn(engine::ObjRef onObject);
    void TransparencyOff(engine::ObjRef offObject);

    // ---- speech bubbles and clear effects
    void ThoughtSpeechBubble(engine::ObjRef speechBubble, engine::ObjRef image);
    engine::Seq ThoughtSpeechBubbleC(engine::ObjRef speechBubble, engine::ObjRef image);
    void SelfThoughtSpeechBubble(int imageNumber);
    void ClearEffect();
    void ClearEffectDark();
    engine::Seq ClearEffectC();
    engine::Seq ClearEffectDarkC();

    // ---- animation sequences (all relative to the object's values at the first step)
    engine::Seq Move(engine::ObjRef obj, float x, float y, float lerpTime, bool colliderOff = false);
    engine::Seq Move_SmoothStep(engine::ObjRef obj, float x, float y, float lerpTime, bool colliderOff = false);
    engine::Seq Move_SpeedUp(engine::ObjRef obj, float x, float y, float lerpTime, bool colliderOff = false);
    engine::Seq MoveTowardsDirection(engine::ObjRef moveObject, float movingDistance, float lerpTime);
    engine::Seq MoveTowardsDirection_SmoothStep(engine::ObjRef moveObject, float movingDistance, float lerpTime);
    engine::Seq MoveTowardsDirection_SpeedUp(engine::ObjRef moveObject, float movingDistance, float lerpTime);
    engine::Seq Rotate(engine::ObjRef obj, float x, float y, float z, float lerpTime, bool colliderOff = false);
    engine::Seq Rotate_SmoothStep(engine::ObjRef obj, float x, float y, float z, float lerpTime,
                                  bool colliderOff = false);
    engine::Seq RotateChangeSpeed(engine::ObjRef rotateObject, float startSpeed, float targetSpeed,
                                  float changeTime, float beforeTime, float afterTime, bool rotateRight);
    engine::Seq ScaleChange(engine::ObjRef obj, float x, float y, float lerpTime, bool colliderOff = false);
    engine::Seq ScaleChange_SmoothStep(engine::ObjRef obj, float x, float y, float lerpTime,
                                       bool colliderOff = false);
    // Shakes forever (until its runner stops it) ...
    engine::Seq StartShake(engine::ObjRef shakeObject, float shakeX, float shakeY, float shakeCycle);
    // ... or for lerpTime seconds, counted in whole cycles of 2 x shakeCycle.
    engine::Seq StartShake(engine::ObjRef shakeObject, float shakeX, float shakeY, float shakeCycle,
                           float lerpTime);
    engine::Seq ObjectFadeIn(engine::ObjRef obj, float lerpTime, bool colliderOff = false);
    engine::Seq ObjectFadeIn_SmoothStep(engine::ObjRef obj, float time, bool colliderOff);
    engine::Seq ObjectFadeOut(engine::ObjRef obj, float lerpTime, bool colliderOff = false);
    engine::Seq ObjectFadeOut_SmoothStep(engine::ObjRef obj, float time, bool colliderOff = false);
    engine::Seq ObjectFadeIn_ControlAlpa(engine::ObjRef obj, float alpa, float lerpTime, bool colliderOff = false);
    engine::Seq TextFadeIn(engine::ObjRef text, float lerpTime);
    engine::Seq TextFadeOut(engine::ObjRef text, float lerpTime);

    // ---- camera, screen fades and arrow modes
    void CameraMove(float x, float y);              // by whole screens, after CameraSort
    void CameraMove(float x, float y, float time);  // under a fade, started on the game manager
    engine::Seq CameraMoveFade(float x, float y, float time);
    void CameraSort();
    // The camera x the sort leaves: a panorama screen's within 100 units of one, else x itself.
    static float SortedCameraX(float x);
    void ResetBackGround(engine::ObjRef backGround);
    void ScreenArrowBottom();
    void ScreenArrowTop();
    void ScreenArrowMiddle();
    void ScreenArrowScroll();
    void ScreenArrowNone();
    engine::Seq FadeIn(float time);
    engine::Seq FadeOut(float time);
    void FadeOutActiveOffFade();
    // Arrow mode by its configured number: 1 bottom, 2 middle, 3 top, 4 none, 5 scroll (only
    // when allowScroll); any other number leaves the arrows as they are.
    void ScreenArrowByNumber(int mode, bool allowScroll = false);

    // ---- inventory
    void GetItem(std::vector<std::string> itemName, engine::ObjRef itemImage, bool useItem, bool printItemString);
    // Consumes the selected item; the pages are tidied after (OffInventoryArrow) unless the
    // caller stores a new item first and tidies then (TidyInventoryPages).
    void useItem(bool tidyPages = true);
    void TidyInventoryPages();
    void RemoveItem(std::string itemString, engine::ObjRef itemImage);
    void ItemImageMove(engine::ObjRef itemImage, int place);
    engine::Seq InventoryMove();
    engine::Seq OffInventoryArrow();
    engine::Seq OffInventoryArrowItemMove();
    // Local position of a slot inside the panel (z is the picture's own).
    static engine::Vec2 SlotPosition(int place);

    // ---- music fades (slider units, see AudioManager)
    engine::Seq BGMFadeOut(float time, float restorationTime);
    engine::Seq BGMFadeIn(float time);
    engine::Seq BGMFadeInOut(float time, float waitTime, float restorationTime);

    // The language code of a language number ("ko" for 1); "en" outside the table.
    static const char* LanguageCode(int number);

private:
    int shownLanguage_ = -1;  // the language the world's texts were last given
    std::optional<std::optional<std::string>> notedView_;  // the view last noted in the run's record
    std::optional<std::optional<std::string>> lookaheadView_;  // the view the lookahead was made for
    LookaheadCheck lookaheadCheck_;  // whether each view entered was among those ahead (the log)
    engine::SeqHandle nudge_;  // the page nudge, which runs on the game manager
    engine::SeqHandle tidy_;   // the page tidy after an item went, which runs on it too
    void FinishPageTidy();     // the tidy's end state at once
    // StopAllSequences for a bubble: a page nudge cut short leaves the panel at rest on page 1
    void StopAllForBubble();
    engine::ObjRef Arrow(int i) const;
    engine::ObjRef PageArrow(int i) const;
    void ShowArrows(const bool shown[6]);
};

}  // namespace game
