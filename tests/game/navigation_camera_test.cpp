// The components that enter views: zooms in and out of their view, the scroll-shadow zoom
// stopping a pan, camera moves with and without a fade, a fixed target, and the click effect.
#include "navigation_fixture.h"
#include "engine/Log.h"
#include "game/navigation/CameraMove.h"
#include "game/navigation/CameraMoveTargetPos.h"
#include "game/navigation/CameraZoom.h"
#include "game/navigation/CameraZoomScroolShadow.h"
#include "game/navigation/MainCamera.h"

using namespace engine;

namespace gametest {
namespace {

// A mirror zoom with one object for each list the zoom changes. Every object starts in the state
// opposite to the one expected after the zoom, so a list that was skipped shows up as a failed
// check. The listed objects stand at x 50000, far from the clicks.
class NavigationCamera : public NavFixture {
protected:
    ObjRef zoomObj, onObj, offObj, fadeOnObj, areaOffObj;
    game::CameraZoom* zoom = nullptr;

    NavigationCamera() {
        zoomObj = MakeSprite("Mirror", {}, {300, 100, 0}, true);
        onObj = MakeSprite("MirrorCloseUp", {}, {50000, 0, 0}, false);
        onObj->SetActive(false);
        offObj = MakeSprite("MirrorFar", {}, {50000, 0, 0}, false);
        fadeOnObj = MakeSprite("MirrorGlint", {}, {50000, 0, 0}, false);
        fadeOnObj->setTint({1, 1, 1, 0});
        areaOffObj = MakeSprite("Sink", {}, {50000, 0, 0}, true);
        zoom = w.Get(zoomObj)->AddComponent<game::CameraZoom>();
        // An empty name here matches the plain view, where the manager's own nowPosition is
        // nullopt; with any other view current, the zoom ignores clicks.
        zoom->nowPosition = "";
        zoom->changePosition = "Mirror";
        zoom->backGround = backGround;
        zoom->moveX = -1200;
        zoom->moveY = 600;
        zoom->zoomX = 2.5f;
        zoom->zoomY = 2.5f;
        zoom->arrowNuber_Bottom1_Middle2_Top3_None4 = 1;
        zoom->onObjects = {onObj};
        zoom->offObjects = {offObj};
        zoom->transparencyOnObjects = {fadeOnObj};
        zoom->colliderOffObjects = {areaOffObj};
        backGround->setLocalPosition({0, 0, 1000});
        // The odd z scale of 7 shows that a zoom sets x and y but leaves z alone.
        backGround->setLocalScale({1, 1, 7});
        w.Step(kDt);
        // Starts with the two scroll arrows shown, so a change to the bottom arrow can be told
        // from no change.
        gm->ScreenArrowScroll();
    }
};

// The click raises the cover at once. The view name, background, arrows and object lists change
// together when the screen is dark, and the cover clears after another 0.15 s.
TEST_F(NavigationCamera, AZoomEntersItsCloseUpUnderAShortFade) {
    Click(zoomObj);
    EXPECT_TRUE(Active(fade));
    EXPECT_EQ(gm->nowPosition, std::nullopt);  // not yet: in the dark
    StepSeconds(0.15);
    EXPECT_EQ(gm->nowPosition, "Mirror");
    EXPECT_EQ(backGround->localPosition(), (Vec3{-1200, 600, 1000}));
    EXPECT_EQ(backGround->localScale(), (Vec3{2.5f, 2.5f, 7}));
    EXPECT_EQ(ShownArrows(), (std::vector<bool>{false, true, false, false, false, false}));
    // The zoom switches off its own click area too, though it is in none of the lists.
    EXPECT_FALSE(zoomObj->areaEnabled());
    EXPECT_TRUE(Active(onObj));
    EXPECT_FALSE(Active(offObj));
    EXPECT_EQ(fadeOnObj->tint().a, 1);
    EXPECT_FALSE(areaOffObj->areaEnabled());
    StepSeconds(0.2);
    EXPECT_FALSE(Active(fade));
}

// The view is checked before anything starts: no fade, no background move, and the object's click
// area stays on.
TEST_F(NavigationCamera, AZoomClickedInAnotherViewDoesNothing) {
    gm->nowPosition = "Sink Faucet";
    Click(zoomObj);
    StepSeconds(0.4);
    EXPECT_EQ(gm->nowPosition, "Sink Faucet");
    EXPECT_FALSE(Active(fade));
    EXPECT_EQ(backGround->localPosition(), (Vec3{0, 0, 1000}));
    EXPECT_TRUE(zoomObj->areaEnabled());
    EXPECT_FALSE(Active(onObj));
}

TEST_F(NavigationCamera, ArrowNumbersOutsideTheirRangeLeaveTheArrows) {
    // shown follows the order of the fixture's arrows: top, bottom, left, right, scroll left,
    // scroll right.
    struct Case { int number; bool scrollShadowZoom; std::vector<bool> shown; };
    // What the scroll mode shows. It is set before each zoom, so a number that picks no mode must
    // leave exactly this.
    const std::vector<bool> scroll{false, false, false, false, true, true};
    const Case cases[] = {
        {0, false, scroll}, {6, false, scroll}, {5, false, scroll},  // 5 is no mode of the plain zoom
        {2, false, {false, false, true, true, false, false}}, {3, false, {true, false, false, false, false, false}},
        {4, false, std::vector<bool>(6, false)}, {5, true, scroll}, {0, true, scroll},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + (c.scrollShadowZoom ? " shadow zoom" : " zoom"));
        // Placed one unit in front of the fixture's Mirror, which has the same x and y. The click
        // must land here: the Mirror's own zoom would name the view "Mirror", not "Close".
        ObjRef o = MakeSprite("Zoomer", {}, {300, 100, -1}, true);
        // The two zooms name their arrow field differently, so each branch sets its own and the
        // shared fields are set through the base.
        game::CameraZoomBase* z = nullptr;
        if (c.scrollShadowZoom) {
            auto* s = w.Get(o)->AddComponent<game::CameraZoomScroolShadow>();
            s->arrowNuber_Bottom1_Middle2_Top3_None4_Scroll5 = c.number;
            z = s;
        } else {
            auto* s = w.Get(o)->AddComponent<game::CameraZoom>();
            s->arrowNuber_Bottom1_Middle2_Top3_None4 = c.number;
            z = s;
        }
        z->backGround = backGround;
        z->changePosition = "Close";
        // The previous case ended in "Close", so the plain view has to be restored for this zoom
        // to act.
        gm->nowPosition.reset();
        gm->ScreenArrowScroll();  // the mode before the zoom
        w.Step(kDt);
        Click(o);
        StepSeconds(0.4);
        // Proves the zoom did run, so unchanged arrows can't be put down to a missed click.
        EXPECT_EQ(gm->nowPosition, "Close");
        EXPECT_EQ(ShownArrows(), c.shown);
        // Clears the spot for the next case's object, which is made at the same place.
        w.Destroy(o);
    }
}

// The pan has to end before the zoom places the camera, or the held key would go on moving it away
// from the painting.
TEST_F(NavigationCamera, TheScrollShadowZoomStopsAPanAndCentresTheCamera) {
    ObjRef o = MakeSprite("Painting", {}, {1500, 0, -1}, true);
    auto* z = w.Get(o)->AddComponent<game::CameraZoomScroolShadow>();
    z->changePosition = "Mona Lisa";
    z->backGround = backGround;
    z->arrowNuber_Bottom1_Middle2_Top3_None4_Scroll5 = 1;
    w.Step(kDt);
    SetCamera({1000, 0, -10});
    scrollShadow->setLocalPosition({1000, 0, 0});
    gm->ScreenArrowScroll();
    HoldKey(Key::Right, true);  // pans right, the left arrow shown
    // Without a running pan, the checks below that it has stopped would pass for no reason.
    ASSERT_TRUE(scrollRight->Panning());
    Click(o);
    StepSeconds(0.15);
    EXPECT_FALSE(scrollRight->Panning());
    EXPECT_FALSE(scrollRight->IsKeydown());
    // The camera goes to the object's x plus 240, here 1500 + 240 = 1740, and the scroll shadow is
    // put at the same x.
    EXPECT_EQ(camera->localPosition(), (Vec3{1500 + 240, 0, -10}));
    EXPECT_EQ(scrollShadow->localPosition(), (Vec3{1740, 0, 0}));
    StepSeconds(0.5);  // the key is still held, but the scroll arrows are hidden now
    EXPECT_EQ(CamX(), 1740);
    HoldKey(Key::Right, false);
}

// With fade off, everything happens in the frames of the click itself, so no wait comes before the
// checks. The arrow number is set to 1 but isn't applied on this path.
TEST_F(NavigationCamera, CameraMoveWithoutAFadeJumpsAtOnceAndKeepsTheArrows) {
    ObjRef o = MakeSprite("Door", {}, {3850, 300, -1}, true);  // on screen: the camera is put at 3850
    auto* m = w.Get(o)->AddComponent<game::CameraMove>();
    m->fade = false;
    m->changePosition = "Pipe Room";
    m->moveX = 4;
    m->moveY = 1;
    m->Arrow_Bottom1_Middle2_Top3_None4 = 1;
    w.Step(kDt);
    SetCamera({3850, 0, -10});
    gm->ScreenArrowScroll();
    Click(o);
    // 3850 snaps to the screen at 3840, then four screens right gives 19200; one step up is 2160.
    // Skipping the snap would leave the camera 10 units off.
    EXPECT_EQ(camera->localPosition(), (Vec3{3840 + 4 * 3840, 2160, -10}));  // snapped, then moved
    EXPECT_EQ(gm->nowPosition, "Pipe Room");
    EXPECT_FALSE(Active(fade));
    EXPECT_EQ(ShownArrows(), (std::vector<bool>{false, false, false, false, true, true}));
}

// With a fade, the view name and music change on the click, but the camera and arrows wait for the
// dark.
TEST_F(NavigationCamera, CameraMoveWithAFadeNamesTheViewAtOnceAndMovesInTheDark) {
    ObjRef o = MakeSprite("Hole", {}, {7700, 300, -1}, true);  // on screen: the camera is put at 7700
    auto* m = w.Get(o)->AddComponent<game::CameraMove>();
    m->fadeTime = 0.15f;
    m->nowPosition = "Toilet Cubicle 3 Tree";
    m->changePosition = "Inside Tree1";
    m->moveY = -1;
    m->Arrow_Bottom1_Middle2_Top3_None4 = 1;
    m->bgmChange = true;
    m->bgmNumber = 2;
    w.Step(kDt);
    gm->nowPosition = "Toilet Cubicle 3 Tree";
    SetCamera({7700, 0, -10});
    gm->ScreenArrowScroll();
    Click(o);
    EXPECT_EQ(gm->nowPosition, "Inside Tree1");
    EXPECT_EQ(CamX(), 7700);
    EXPECT_EQ(audio->PlayingBGM(), 2);
    StepSeconds(0.15);
    // moveX isn't set, so only the snap from 7700 to 7680 changes x; moveY of -1 gives y -2160.
    EXPECT_EQ(camera->localPosition(), (Vec3{7680, -2160, -10}));
    EXPECT_EQ(ShownArrows(), (std::vector<bool>{false, true, false, false, false, false}));
    StepSeconds(0.2);
    EXPECT_FALSE(Active(fade));
    // back in the plain view it no longer acts
    Click(o);
    StepSeconds(0.4);
    EXPECT_EQ(camera->localPosition(), (Vec3{7680, -2160, -10}));
}

// The target is used as given: 1510 is no multiple of 3840 and isn't snapped to one.
TEST_F(NavigationCamera, CameraMoveTargetPosKeepsAnEmptyViewNameAsIs) {
    ObjRef o = MakeSprite("Lock", {}, {0, 300, -1}, true);
    auto* m = w.Get(o)->AddComponent<game::CameraMoveTargetPos>();
    m->nowPosition = "";
    m->changePosition = "";
    m->targetX = 1510;
    m->targetY = 0;
    m->Arrow_Bottom1_Middle2_Top3_None4 = 2;
    w.Step(kDt);
    // Checks the default fade time, on which the 0.15 s wait below relies.
    EXPECT_EQ(m->fadeTime, 0.15f);
    // Leaves the background as a close-up would, so the move has to reset both its position and
    // its scale.
    backGround->setLocalPosition({-1200, 600, 1000});
    backGround->setLocalScale({2.5f, 2.5f, 1});
    SetCamera({500, 300, -10});
    Click(o);
    StepSeconds(0.15);
    EXPECT_EQ(gm->nowPosition, std::optional<std::string>(""));  // the empty name, not the panorama
    EXPECT_EQ(backGround->localPosition(), (Vec3{0, 0, 1000}));
    EXPECT_EQ(backGround->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(camera->localPosition(), (Vec3{1510, 0, -10}));
    EXPECT_EQ(ShownArrows(), (std::vector<bool>{false, false, true, true, false, false}));
}

// The ring serves as a template: it stays inactive, and each press makes an active copy of it at
// the pointer.
class NavigationClickEffect : public NavFixture {
protected:
    ObjRef ring;
    game::MainCamera* mc = nullptr;
    NavigationClickEffect() {
        ring = MakeSprite("ClickRing", {}, {0, 0, 0}, false);
        ring->SetActive(false);
        mc = w.Get(camera)->AddComponent<game::MainCamera>();
        mc->onClickEffect = true;
        mc->clickEffect = ring;
        SetCamera({0, 0, -10});
        w.Step(kDt);
    }
    // Finds the copies by the "(Clone)" suffix in their name; the template lacks it and isn't
    // counted.
    std::vector<ObjRef> Rings() const {
        std::vector<ObjRef> v;
        for (auto& o : w.AllObjects())
            if (w.Get(o)->name() == "ClickRing(Clone)") v.push_back(o);
        return v;
    }
};

TEST_F(NavigationClickEffect, APressOnNothingLogsAndStillShowsTheRing) {
    // Empties the log first, so a match can come only from the press that follows.
    engine::ClearLog();
    w.input().SetPointer({100, 100}, true);  // a corner of the screen: nothing there
    w.Step(kDt);
    EXPECT_TRUE(Logged("대상 없음"));
    auto rings = Rings();
    ASSERT_EQ(rings.size(), 1u);
    Vec3 expected = w.ScreenToWorld({100, 100});
    EXPECT_NEAR(rings[0]->position().x, expected.x, 1e-2);
    EXPECT_NEAR(rings[0]->position().y, expected.y, 1e-2);
    EXPECT_NEAR(rings[0]->position().z, 0, 1e-4);
    EXPECT_TRUE(rings[0]->activeSelf());
    // The ring grows from 10 by 45 a second and fades by 3 a second, so it reaches 25 and alpha 0
    // after a third of a second. The frame of the press already counts as one step.
    EXPECT_NEAR(rings[0]->localScale().x, 10 + 15 * 3 * kDt, 1e-4);
    EXPECT_NEAR(rings[0]->tint().a, 1 - 3 * kDt, 1e-4);
    w.input().SetButton(false);
    // About 0.3 s of growth gives 10 + 45 × 0.3 = 23.5, just over the bound below.
    StepSeconds(0.3);
    EXPECT_GT(rings[0]->localScale().x, 23);
    StepSeconds(0.1);  // grown to 25, faded out
    ASSERT_TRUE(rings[0].get());
    EXPECT_GE(rings[0]->localScale().x, 25);
    EXPECT_LE(rings[0]->tint().a, 0);
    // A finished ring lingers for a moment, as checked above, but must be destroyed by now, or
    // rings would pile up with every press.
    StepSeconds(0.5);
    EXPECT_TRUE(Rings().empty());
}

// The second press comes within a few frames, while the first ring still exists, so two at once
// show that rings aren't reused.
TEST_F(NavigationClickEffect, APressOnAnObjectNamesItAndEveryPressMakesItsOwnRing) {
    ObjRef plant = MakeSprite("Plant", {}, {600, 400, 0}, true);
    engine::ClearLog();
    PressOn(plant);
    EXPECT_TRUE(Logged("대상: Plant"));
    Release();
    PressOn(plant);
    EXPECT_EQ(Rings().size(), 2u);
    Release();
    // Turning the effect off stops new rings but not the logging; the two earlier rings are still
    // fading, so the count stays at 2.
    mc->onClickEffect = false;
    engine::ClearLog();
    w.input().SetPointer({100, 100}, true);
    w.Step(kDt);
    EXPECT_TRUE(Logged("대상 없음"));
    EXPECT_EQ(Rings().size(), 2u);
}

}  // namespace
}  // namespace gametest
