// One run through the game's flow on a small scene "Game" built in code: the first run's
// language choice, the title, the new game intro, the panorama and a zoom, the way back, a
// save point, a new start that continues, and a reset that starts over.
#include "persistence_fixture.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/flow/GamePlay.h"
#include "game/navigation/CameraZoomScroolShadow.h"
#include "game/navigation/ScreenArrowScroll_Left.h"
#include "game/navigation/ScreenArrowScroll_Right.h"
#include "game/navigation/ScreenArrow_Bottom.h"
#include "game/persistence/ChangeLanguage.h"
#include "game/persistence/DoesSaveExist.h"
#include "game/persistence/DoubleClickToSelectInitialLanguage.h"
#include "game/persistence/OptionIcon.h"
#include "game/persistence/Option_GameExit_Reset_Button.h"
#include "game/persistence/Option_GameExit_Reset_No_Button.h"
#include "game/persistence/Option_GameExit_Reset_Yes_Button.h"
#include "game/persistence/SaveData.h"
#include "game/persistence/SaveTables.h"

namespace gametest {
namespace {

using engine::ObjRef;
using engine::Vec3;

// The title menu lies two screens left and one below the left end of the panorama; the
// language choice one screen above the title menu.
constexpr Vec3 kLanguageScreen{-7680, 0, 0};
constexpr Vec3 kTitleScreen{-7680, -2160, 0};
// Starting play moves the camera by 7680 to the right and 2160 up, so from the title screen at
// (-7680, -2160) it lands exactly here.
constexpr Vec3 kPanoramaLeft{0, 0, 0};

// Holds one long scenario in which the scene is loaded three times. The loader rebuilds every
// object on each load, while the save files stay on disk and carry the state across.
class FlowEndToEnd : public PersistenceFixture {
protected:
    // the objects of the scene as the last load built them
    struct Scene {
        // Handles and pointers into the current scene. Read them through s after a load: a copy
        // taken earlier still refers to objects of the scene before it.
        ObjRef camera, ui, text, middleText, fade, scrollShadow, backGround;
        std::vector<ObjRef> arrows, slots, pictures, restroom, saved;
        ObjRef menuFade, play, eyeParent, languageCheck;
        std::vector<ObjRef> languageButtons;
        ObjRef icon, panel, resetButton, resetYes, mirror, savePoint;
        game::GameManager* gm = nullptr;
        game::DataManager* dm = nullptr;
    } s;
    // Lets the test tell a real reload from a scene that was merely moved back to the title.
    int loads = 0;

    FlowEndToEnd() {
        audio->sfxClip.resize(86);
        // The remainder picks the clip: 27 gives sfx/03, 74 gives sfx/02, and 77 and 85 both give
        // sfx/01.
        for (int n : {27, 74, 77, 85}) audio->sfxClip[n] = {"sfx/0" + std::to_string(n % 4)};
        // Refuses any other scene name. The count goes up after the build is complete, so it
        // counts finished loads.
        w.setSceneLoader([this](engine::World&, const std::string& name) {
            if (name != "Game") return false;
            BuildGame();
            ++loads;
            return true;
        });
    }

    // The object has no parent, so the position given is its place in the world and it does not
    // follow the camera.
    ObjRef Root(const std::string& name, Vec3 at, bool clickable, engine::Vec2 size = {300, 300}) {
        return MakeSprite(name, {}, at, clickable, size);
    }

    void BuildGame() {
        // Empties the vectors first. Without this a second load would append to them, and
        // s.slots[0] or s.arrows[5] would still name an object of the scene before.
        s = Scene{};
        // camera and interface
        s.camera = w.CreateObject("Main Camera");
        s.camera->camera = engine::CameraPart{};
        // The camera starts on the language choice. On a first run it must stay there until a
        // language is chosen, and on later loads the game itself has to move it to the title.
        s.camera->setLocalPosition(kLanguageScreen);
        // A child of the camera, so everything under it keeps its place on screen while the camera
        // pans or jumps.
        s.ui = w.CreateObject("UI", s.camera);
        s.text = MakeText("Text", s.ui, {0, -700, 0});
        ObjRef itemText = MakeText("ItemText", s.ui, {0, -800, 0});
        s.middleText = MakeText("MiddleText", s.ui, {0, 0, 0});
        ObjRef endText = MakeText("EndText", s.ui, {0, 200, 0});
        // The index decides the role: 1 is the bottom arrow, 4 scrolls left and 5 scrolls right.
        // The components added further down rely on this order.
        const Vec3 arrowAt[6] = {{0, 900, 0}, {0, -900, 0}, {-1700, 0, 0}, {1700, 0, 0}, {-1700, -500, 0}, {1700, -500, 0}};
        for (int i = 0; i < 6; ++i) s.arrows.push_back(MakeSprite("Arrow" + std::to_string(i), s.ui, arrowAt[i], true));
        s.fade = MakeSprite("Fade", s.ui, {0, 0, -100}, true, {engine::kScreenWidth, engine::kScreenHeight});
        s.fade->sprite->order = 10000;
        s.fade->SetActive(false);
        ObjRef clear = MakeSprite("GameClearFade", s.ui, {0, 0, -90}, false);
        clear->SetActive(false);
        ObjRef bubble = MakeSprite("SelfBubble", s.ui, {900, 500, 0}, false);
        bubble->SetActive(false);

        // the inventory panel: slot frames, page arrows, item pictures
        ObjRef panel = w.CreateObject("Inventory", s.ui);
        panel->setLocalPosition({17, 0, 600});
        // Halves everything inside the panel, so a slot of 600 by 600 covers 300 by 300 in the
        // interface.
        panel->setLocalScale({0.5f, 0.5f, 1});
        std::vector<ObjRef> choise, pageArrows;
        for (int i = 0; i < 10; ++i) {
            // Positions come from the game's own function, and the frame and its selected version
            // share one spot, so either can replace the other without a jump.
            engine::Vec2 p = game::GameManager::SlotPosition(i);
            s.slots.push_back(MakeSprite("Slot" + std::to_string(i), panel, {p.x, p.y, 0}, true, {600, 600}));
            choise.push_back(MakeSprite("SlotChoise" + std::to_string(i), panel, {p.x, p.y, 0}, true, {600, 600}));
            choise.back()->SetActive(false);
        }
        for (int i = 0; i < 2; ++i) {
            pageArrows.push_back(MakeSprite("PageArrow" + std::to_string(i), s.ui, {1500, -950, 0}, true));
            pageArrows.back()->SetActive(false);
        }
        for (int i = 0; i < 4; ++i) {
            s.pictures.push_back(MakeSprite("Item" + std::to_string(i), panel, {0, 1260, -1}, false));
            s.pictures.back()->SetActive(false);
        }

        // the panorama: background, scroll shadow, the mirror with its zoom, a save point, the
        // objects the way back restores (the mirror is the first) and progress the file keeps
        s.backGround = Root("BackGround_Restroom", {0, 0, 1000}, false);
        s.scrollShadow = Root("ScrollShadow", {0, 0, 0}, false);
        s.mirror = Root("Mirror", {1500, 200, 0}, true);
        auto* zoom = w.Get(s.mirror)->AddComponent<game::CameraZoomScroolShadow>();
        zoom->nowPosition = "";
        zoom->changePosition = "Mirror";
        zoom->backGround = s.backGround;
        // The zoom moves the background and scales it by 2.5. The test later reads the same 2.5
        // from its local scale, with z left at 1.
        zoom->moveX = -2000;
        zoom->moveY = -300;
        zoom->zoomX = 2.5f;
        zoom->zoomY = 2.5f;
        // The value 1 goes with s.arrows[1], the arrow the test expects to see during the close-up
        // and clicks to leave it.
        zoom->arrowNuber_Bottom1_Middle2_Top3_None4_Scroll5 = 1;
        s.savePoint = Root("SavePoint", {-1200, -300, 0}, true);
        w.Get(s.savePoint)->AddComponent<game::SaveData>()->nowPosition = "";
        s.restroom.push_back(s.mirror);
        // Starting at 1 after the mirror makes 54 objects in all. They lie far beyond the camera's
        // range, 300 apart at a width of 300, so they neither overlap nor get in the way of a
        // click.
        for (int i = 1; i < 54; ++i) s.restroom.push_back(Root("Restroom" + std::to_string(i), {100000.0f + 300 * i, 50000, 7}, true));
        for (int i = 0; i < 3; ++i) s.saved.push_back(Root("Progress" + std::to_string(i), {0, 50000, 0}, false));

        // the arrows' components
        auto* bottom = w.Get(s.arrows[1])->AddComponent<game::ScreenArrow_Bottom>();
        bottom->restroomObjects = s.restroom;
        // The mirror is not in this list, and the test expects the way back from it to be over
        // within 0.4 s.
        bottom->longFadePlace = {"Pipe Room"};
        auto* left = w.Get(s.arrows[4])->AddComponent<game::ScreenArrowScroll_Left>();
        auto* right = w.Get(s.arrows[5])->AddComponent<game::ScreenArrowScroll_Right>();
        // Both arrows share the same shadow and limits, so they agree on where the panorama ends.
        // The casts give the list one common element type.
        for (game::ScreenArrowScroll* a : {(game::ScreenArrowScroll*)left, (game::ScreenArrowScroll*)right}) {
            a->scrollShadow = s.scrollShadow;
            a->minX = 0;
            a->maxX = 3738;
        }
        left->moveSpeed = -1024;
        // Each arrow needs the other one: panning right away from the left end has to bring the
        // left arrow back.
        left->anotherArrow = s.arrows[5];
        right->moveSpeed = 1024;
        right->anotherArrow = s.arrows[4];

        // the game manager and the audio manager of this scene
        ObjRef gmObject = w.CreateObject("GameManager");
        s.gm = w.Get(gmObject)->AddComponent<game::GameManager>();
        s.gm->inventorys = s.slots;
        s.gm->inventorys_choise = choise;
        s.gm->inventoryMove = panel;
        s.gm->inventoryArrows = pageArrows;
        s.gm->text = s.text;
        s.gm->itemText = itemText;
        s.gm->middleText = s.middleText;
        s.gm->endText = endText;
        for (int l = 0; l < game::kLanguageCount; ++l) {
            game::TextClass t;
            // Each text carries its language number, so a line starting with "L5:" proves which
            // language was used.
            for (int i = 0; i < 40; ++i) t.text.push_back(TextOf(l, i));
            s.gm->textArr.push_back(t);
            s.gm->clearTexts.push_back("clear " + std::to_string(l));
        }
        s.gm->screenArrow = s.arrows;
        s.gm->backGround_Restroom = s.backGround;
        s.gm->fade = s.fade;
        s.gm->gameClearFade = clear;
        // One object serves as both clear fades, which is enough here because this run does not
        // reach the ending.
        s.gm->gameClearFade_Dark = clear;
        s.gm->selfBubble = bubble;
        s.gm->scrollShadow = s.scrollShadow;
        // Must exist before the sliders are built, since they take their target from
        // AudioManager::instance.
        w.Get(w.CreateObject("AudioManager"))->AddComponent<game::AudioManager>();

        // the options panel: the language list's mark, the volume sliders, the reset box
        ObjRef steam = Root("SteamManager", {0, 50000, 0}, false);
        s.icon = MakeSprite("OptionIcon", s.ui, {1700, 950, -5}, true, {100, 100});
        s.panel = w.CreateObject("Option", s.ui);
        ObjRef backdrop = MakeSprite("OptionBackground", s.panel, {0, 0, 10}, false);
        auto* icon = w.Get(s.icon)->AddComponent<game::OptionIcon>();
        icon->option = s.panel;
        icon->optionBackground = backdrop;
        s.languageCheck = w.CreateObject("LanguageCheck", s.panel);
        std::vector<ObjRef> optionLanguages;
        for (int n = 0; n < 15; ++n) {
            optionLanguages.push_back(w.CreateObject("OptionLanguage" + std::to_string(n), s.panel));
            // The marks use the same function as the check after the language choice, so language
            // 5 must put the check mark exactly on the sixth of them.
            optionLanguages.back()->setLocalPosition(game::LanguageCheckPosition(n));
        }
        ObjRef resolutionCheck = w.CreateObject("ResolutionCheck", s.panel);
        resolutionCheck->setLocalPosition({-450.5f, 0, 0});
        std::vector<ObjRef> sliders;
        // The order matters twice: each string names both the slider and its onChanged operation,
        // and the data manager below takes the sliders by index as master, music and effects.
        const char* ops[3] = {"MasterSoundVolume", "BGMSoundVolume", "SFXSoundVolume"};
        for (int i = 0; i < 3; ++i) {
            sliders.push_back(w.CreateObject(std::string("Slider") + ops[i], s.panel));
            engine::Slider sl;
            sl.min = -20;
            sl.max = 0;
            sl.value = -4;
            sl.target = engine::CompRefBase{game::AudioManager::instance->id()};
            sl.onChanged = ops[i];
            sliders.back()->slider = sl;
        }
        s.resetButton = MakeSprite("ResetButton", s.panel, {-1500, -300, 0}, true, {100, 100});
        ObjRef box = MakeSprite("ResetSure", s.panel, {0, -300, -5}, false);
        box->SetActive(false);
        // Yes and no are children of the box, so turning the box off also hides both of them.
        s.resetYes = MakeSprite("ResetYes", box, {-200, 0, -1}, true, {100, 100});
        ObjRef no = MakeSprite("ResetNo", box, {200, 0, -1}, true, {100, 100});
        auto* open = w.Get(s.resetButton)->AddComponent<game::Option_GameExit_Reset_Button>();
        open->sure = box;
        open->Yes = s.resetYes;
        open->No = no;
        auto* noButton = w.Get(no)->AddComponent<game::Option_GameExit_Reset_No_Button>();
        noButton->sure = box;
        noButton->Yes = s.resetYes;
        noButton->No = no;
        // With reset set, yes must delete the progress and load the scene again, as the last part
        // of the test expects.
        w.Get(s.resetYes)->AddComponent<game::Option_GameExit_Reset_Yes_Button>()->reset = true;
        // Switched off after its contents are built. The icon hangs on the interface and not on
        // the panel, so it can still be clicked to open it.
        s.panel->SetActive(false);

        // the data manager
        ObjRef dmObject = w.CreateObject("DataManager");
        s.dm = w.Get(dmObject)->AddComponent<game::DataManager>();
        s.dm->languageCheck = s.languageCheck;
        s.dm->steamManager = steam;
        s.dm->resolutionCheck = resolutionCheck;
        s.dm->materSlider = sliders[0];
        s.dm->bgmSlider = sliders[1];
        s.dm->sfxSlider = sliders[2];
        // The on or off state of these objects is part of the progress in the file. The test turns
        // one off and expects to find it off after continuing.
        s.dm->onOffObjects0 = s.saved;
        s.dm->itemImage = s.pictures;
        s.dm->inventoryArrow = pageArrows[0];

        // the first-run language screen
        for (int n = 0; n < 15; ++n) {
            // Rows of eight, 400 apart: button 5 gets the offset (600, 600), and button 8 starts
            // the second row at (-1400, 200). At a size of 300 they do not touch.
            ObjRef b = Root("Language" + std::to_string(n),
                            kLanguageScreen + Vec3{-1400.0f + 400.0f * (n % 8), 600.0f - 400.0f * (n / 8), 0}, true);
            auto* c = w.Get(b)->AddComponent<game::ChangeLanguage>();
            c->check = Root("FirstRunCheck" + std::to_string(n), kLanguageScreen, false);
            c->languageNumber = n;
            auto* d = w.Get(b)->AddComponent<game::DoubleClickToSelectInitialLanguage>();
            d->optionCheck = s.languageCheck;
            d->optionLanguages = optionLanguages;
            // Two clicks in a row must fall within 0.3 s to count as a choice. The test makes its
            // two with no waiting between them.
            d->doubleClickTime = 0.3f;
            s.languageButtons.push_back(b);
        }

        // the title menu, its play button and the intro's pictures
        s.menuFade = Root("MenuFade", kTitleScreen + Vec3{0, 0, 50}, false);
        s.menuFade->SetActive(false);
        // A second pass over the buttons, because the menu fade did not exist yet when they were
        // built.
        for (auto& b : s.languageButtons) b->GetComponent<game::DoubleClickToSelectInitialLanguage>()->menuFade = s.menuFade;
        ObjRef title = w.CreateObject("Title");
        auto* exists = w.Get(title)->AddComponent<game::DoesSaveExist>();
        exists->menuFade = s.menuFade;
        exists->steamManager = steam;
        s.play = Root("Play", kTitleScreen + Vec3{0, -500, 0}, true, {400, 200});
        auto* gp = w.Get(s.play)->AddComponent<game::GamePlay>();
        s.eyeParent = w.CreateObject("EyeOpeningEffect", s.ui);
        gp->eyeOpeningEffectParent = s.eyeParent;
        gp->topMask = MakeSprite("TopMask", s.eyeParent, {0, 0, 0}, false);
        gp->bottomMask = MakeSprite("BottomMask", s.eyeParent, {0, 0, 0}, false);
        s.eyeParent->SetActive(false);
        gp->ghost = Root("Ghost", {0, 0, 5}, false);
        gp->ghost->SetActive(false);
        gp->migraine = MakeSprite("Migraine", s.ui, {0, 0, -10}, false);
        gp->migraine->SetActive(false);
        // Starting play must switch the title menu's picture off, which the test checks after the
        // intro.
        gp->offObjects = {s.menuFade};
    }

    // Shared end state of three routes: the intro, the way back from a zoom, and continuing from a
    // file. All of them must have finished their fade before it is called.
    void ExpectOnThePanoramaLeftEnd() {
        EXPECT_EQ(s.camera->position(), kPanoramaLeft);
        EXPECT_FALSE(s.gm->nowPosition);
        // The left arrow is checked by its alpha, because at the left end it is made invisible
        // rather than switched off.
        EXPECT_EQ(s.arrows[4]->tint().a, 0.0f);
        EXPECT_TRUE(Shown(s.arrows[5]));
        EXPECT_FALSE(Shown(s.arrows[1]));
        EXPECT_EQ(audio->PlayingBGM(), 1);
        EXPECT_FALSE(Active(s.fade));
    }
};

// The parts build on each other. Each starts from the scene, the files and the view the one before
// left behind, so they cannot be reordered or run alone.
TEST_F(FlowEndToEnd, FirstRunToTitleToPlayToSaveToContinueToReset) {
    ASSERT_TRUE(w.LoadSceneNow("Game"));
    StepFrames(2);

    // ---- first run: the language choice stays on screen, the desktop goes full screen
    EXPECT_EQ(s.camera->position(), kLanguageScreen);
    // Comparing the whole list also proves that the resolution was set exactly once.
    EXPECT_EQ(resolutions, (std::vector<Resolution>{{1920, 1080, true}}));
    Click(s.languageButtons[5]);
    // A single click must not store anything yet. Only the second one writes the language file.
    EXPECT_FALSE(Exists("save0"));
    Click(s.languageButtons[5]);
    StepFrames(3);
    EXPECT_EQ(ReadJson("save0")["languageNumber"], 5);
    EXPECT_EQ(s.languageCheck->localPosition(), game::LanguageCheckPosition(5));

    // ---- the title menu
    EXPECT_EQ(s.camera->position(), kTitleScreen);
    EXPECT_EQ(audio->PlayingBGM(), 0);
    EXPECT_TRUE(Active(s.menuFade));

    // ---- new game: the intro, then play on the panorama's left end; the first save
    Click(s.play);
    StepSeconds(10);
    EXPECT_EQ(s.gm->nowPosition, std::optional<std::string>("EyeOpeningEffect"));
    EXPECT_EQ(Line(s.middleText).rfind("L5:", 0), 0u);  // the chosen language
    EXPECT_FALSE(Exists("save1"));
    // Together with the 10 s above this makes 65 s, just past the intro's 63.6 s of waits and the
    // frames they may run late. The first save comes at the very end of the intro.
    StepSeconds(55);
    ExpectOnThePanoramaLeftEnd();
    EXPECT_TRUE(Exists("save1"));
    EXPECT_FALSE(Active(s.menuFade));

    // ---- the panorama: the right scroll arrow pans while held and brings back the left one
    w.input().SetPointer(w.WorldToScreen(s.arrows[5]->position()), true);
    StepFrames(30);
    // Releases the button without moving the pointer. The extra frame lets the release take effect
    // before the position is read.
    w.input().SetButton(false);
    StepFrames(1);
    const float panned = s.camera->position().x;
    EXPECT_GT(panned, 400);
    EXPECT_EQ(s.scrollShadow->localPosition().x, panned);
    EXPECT_TRUE(Shown(s.arrows[4]));
    // With the button up the camera must stay put, even though the pointer still rests on the
    // arrow.
    StepFrames(5);
    EXPECT_EQ(s.camera->position().x, panned);

    // ---- a zoom: the mirror's close-up under a short fade, the bottom arrow to leave it
    Click(s.mirror);
    StepSeconds(0.4);
    EXPECT_EQ(s.gm->nowPosition, std::optional<std::string>("Mirror"));
    EXPECT_EQ(s.backGround->localScale(), (Vec3{2.5f, 2.5f, 1}));
    EXPECT_TRUE(Shown(s.arrows[1]));
    EXPECT_FALSE(Shown(s.arrows[5]));
    // The mirror cannot be clicked during its own close-up. The bottom arrow makes it clickable
    // again through its list of objects to restore.
    EXPECT_FALSE(s.mirror->areaEnabled());

    // ---- back to the panorama's left end
    Click(s.arrows[1]);
    StepSeconds(0.4);
    // The way back leads to the left end and not to the panned position the zoom started from, so
    // x is 0 again although it was above 400.
    EXPECT_EQ(s.camera->position(), kPanoramaLeft);
    EXPECT_EQ(s.scrollShadow->localPosition().x, 0);
    EXPECT_EQ(s.backGround->localScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(s.mirror->areaEnabled());
    ExpectOnThePanoramaLeftEnd();

    // ---- progress, and the save point writes it
    s.gm->GetItem(ItemNames("comb"), s.pictures[1], false, false);
    // Both changes come before the click, because the file records the state at the moment of
    // saving.
    s.saved[2]->SetActive(false);
    Click(s.savePoint);
    EXPECT_EQ(Line(s.text), TextOf(5, 3));
    EXPECT_EQ(ReadJson("save1")["haveItem"][0], "comb");

    // ---- a new start of the game: the title menu at once, continue restores the progress
    w.LoadScene("Game");
    StepFrames(3);
    ASSERT_EQ(loads, 2);
    EXPECT_EQ(s.camera->position(), kTitleScreen);
    // The build does not set a language, so the 5 has been read back from the file written on the
    // first run.
    EXPECT_EQ(s.gm->languageNumber, 5);
    EXPECT_TRUE(Active(s.menuFade));
    // On the title the progress is not applied yet. It is restored after the click on play.
    EXPECT_FALSE(s.gm->inventory.haveItem[0]);
    Click(s.play);
    // Continuing restores the progress under the full cover at about 2 s, so 2.1 s is just after
    // it.
    StepSeconds(2.1);
    EXPECT_EQ(s.gm->inventory.haveItem[0], std::optional<std::string>("comb"));
    // Compared with the picture of the new scene: the file must lead to the rebuilt object and not
    // to the old one.
    EXPECT_EQ(s.gm->inventory.itemImages[0], s.pictures[1]);
    EXPECT_TRUE(Active(s.pictures[1]));
    EXPECT_FALSE(Active(s.saved[2]));
    // This one was on when the game was saved, which shows that loading does not simply turn
    // everything off.
    EXPECT_TRUE(Active(s.saved[0]));
    // Gives the cover time to fade out, since the shared check expects the fade to be inactive.
    StepSeconds(3);
    ExpectOnThePanoramaLeftEnd();

    // ---- reset from the options: the progress goes, the scene starts again at the title
    Click(s.icon);
    ASSERT_TRUE(Active(s.panel));
    Click(s.resetButton);
    StepSeconds(0.5);
    Click(s.resetYes);
    StepFrames(3);
    EXPECT_EQ(loads, 3);
    EXPECT_FALSE(Exists("save1"));
    EXPECT_TRUE(Logged("데이터 삭제"));
    // The reset removes the progress but keeps the language file, so the game returns to the title
    // in language 5 and not to the language choice.
    EXPECT_EQ(s.camera->position(), kTitleScreen);
    EXPECT_EQ(s.gm->languageNumber, 5);

    // ---- and the same play button now plays the intro again
    Click(s.play);
    // A continue would have restored the comb by now. The intro's view and an empty inventory
    // together show that a new game was started.
    StepSeconds(2.5);
    EXPECT_EQ(s.gm->nowPosition, std::optional<std::string>("EyeOpeningEffect"));
    EXPECT_FALSE(s.gm->inventory.haveItem[0]);
}

}  // namespace
}  // namespace gametest
