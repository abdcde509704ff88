// The face and hand puzzles: the drawer faces' turn angles and their solve condition, the
// toilet head's seven clicks and its restarts, the hand model's poses and its five-pose test,
// and the teeth: letters on the message line, the uvula, the exact phrase, the wobble and the
// rise of the sheep in the waste basket.
#include <cmath>
#include <string>
#include <vector>

#include "game/puzzles/HandModel.h"
#include "game/puzzles/SinkDrawerFace.h"
#include "game/puzzles/TeethShake.h"
#include "game/puzzles/TeethText.h"
#include "game/puzzles/ToiletHead.h"
#include "game/puzzles/UvulaText.h"
#include "puzzles_a_fixture.h"

using namespace engine;
using game::HandModel;
using game::SinkDrawerFace;
using game::TeethShake;
using game::TeethText;
using game::ToiletHead;
using game::UvulaText;

namespace gametest {
namespace {

float AngleDiff(float a, float b) { return std::remainder(a - b, 360.0f); }
float Z(ObjRef o) { return o->localEulerAngles().z; }

// ---------------------------------------------------------------- drawer faces

TEST(PuzzlesBDrawerFaceAngles, EveryTurnIsClockwiseToTheNextTargetAndLessThanAFullTurn) {
    struct Case {
        float z;      // the face's z angle as read back, 0..360
        int current;  // the expression shown before the click
        float turn;
    };
    const Case cases[] = {
        {0, 0, -90},    {270, 1, -90},  {180, 2, -90},  {90, 3, -90},  // settled faces
        // clicked during a turn: the face is on its way to the target of `current`
        {315, 1, -135},  // half-way from 0 to -90
        {225, 2, -135},  // half-way from -90 to -180
        {100, 3, -100},  // most of the way from -180 to -270
        {45, 0, -135},   // half-way from -270 to -360
        {10, 0, -100},   // nearly at -360
    };
    for (const Case& c : cases) {
        float t = SinkDrawerFace::TurnAngle(c.z, c.current);
        EXPECT_FLOAT_EQ(t, c.turn) << c.z << " " << c.current;
        EXPECT_LT(t, 0);
        EXPECT_GT(t, -360);
        float target = SinkDrawerFace::TargetAngle((c.current + 1) % 4);
        EXPECT_NEAR(AngleDiff(c.z + t, target), 0, 1e-3) << c.z << " " << c.current;
    }
}

class PuzzlesBDrawerFace : public PuzzlesAFixture {
protected:
    static constexpr const char* kView = "Sink Faucet";
    SinkDrawerFace* face[2] = {};
    std::vector<ObjRef> expr[2];
    ObjRef front = Obj("DrawerFront");
    ObjRef opened = Obj("DrawerOpen", {}, false);
    ObjRef closed = Obj("DrawerClosed");

    PuzzlesBDrawerFace() {
        gm->nowPosition = kView;
        for (int i = 0; i < 2; ++i) {
            face[i] = Make<SinkDrawerFace>("Face" + std::to_string(i), {-300.0f + 600 * i, 0, 0});
            for (int e = 0; e < 4; ++e)
                expr[i].push_back(Obj("Expr" + std::to_string(i) + std::to_string(e), {}, e == 0, face[i]->object()));
        }
        for (int i = 0; i < 2; ++i) {
            auto* f = face[i];
            f->nowPosition = kView;
            f->faces = expr[i];
            f->answers = {expr[0][1], expr[1][2]};
            f->answerFaces = {face[0]->object(), face[1]->object()};
            f->clearOnObject = opened;
            f->clearoffObject = closed;
            f->ifOnClear = front;
        }
    }
    int Shown(int i) const {
        for (int e = 0; e < 4; ++e)
            if (Active(expr[i][e])) return e;
        return -1;
    }
    void Turn(int i) {
        Click(face[i]->object());
        StepSeconds(SinkDrawerFace::kTurnTime);
    }
};

TEST_F(PuzzlesBDrawerFace, FourClicksComeBackToTheFirstExpressionAtAngleZero) {
    for (int k = 1; k <= 4; ++k) {
        Turn(1);
        ASSERT_EQ(Shown(1), k % 4);
        EXPECT_NEAR(AngleDiff(Z(expr[1][k % 4]), -90.0f * k), 0, 1e-3) << k;
    }
    EXPECT_NEAR(AngleDiff(Z(expr[1][0]), 0), 0, 1e-3);
    EXPECT_EQ(Played(33), 4);
}

TEST_F(PuzzlesBDrawerFace, AClickDuringATurnStillLandsOnTheExactTarget) {
    Click(face[1]->object());
    StepSeconds(0.1);  // a third of the way to -90
    Click(face[1]->object());
    StepSeconds(0.1);
    Click(face[1]->object());
    EXPECT_EQ(Shown(1), 3);
    StepSeconds(SinkDrawerFace::kTurnTime);
    EXPECT_NEAR(AngleDiff(Z(expr[1][3]), -270), 0, 1e-3);
    StepSeconds(1);  // the stopped turns add nothing afterwards
    EXPECT_NEAR(AngleDiff(Z(expr[1][3]), -270), 0, 1e-3);
}

TEST_F(PuzzlesBDrawerFace, TheAnswerSolvesOnlyWithTheDrawerFrontAtTheCompletingClick) {
    front->SetActive(false);
    Turn(0);
    Turn(1);
    Turn(1);  // both answer expressions shown, but no drawer front
    StepSeconds(1);
    EXPECT_TRUE(face[0]->object()->areaEnabled());
    EXPECT_FALSE(Active(opened));

    front->SetActive(true);
    for (int k = 0; k < 4; ++k) Click(face[0]->object()), StepSeconds(SinkDrawerFace::kTurnTime / 2);
    // the fourth click brought face 0 back to its answer while the front is there
    EXPECT_FALSE(face[0]->object()->areaEnabled());
    EXPECT_FALSE(face[1]->object()->areaEnabled());
    EXPECT_EQ(Played(4), 0);
    StepSeconds(SinkDrawerFace::kTurnTime / 2);
    EXPECT_EQ(Played(4), 1);
    EXPECT_TRUE(Active(opened));
    EXPECT_FALSE(Active(closed));
    EXPECT_NEAR(AngleDiff(Z(expr[0][1]), -90), 0, 1e-3);
}

// ---------------------------------------------------------------- toilet head

class PuzzlesBToiletHead : public PuzzlesAFixture {
protected:
    static constexpr const char* kView = "Toilet Head";
    static constexpr float kReact = 0.25f;
    ToiletHead* parts[4] = {};  // indexed by ToiletHead::Part
    std::vector<ObjRef> faces[4];
    std::vector<ObjRef> marks;
    std::vector<ObjRef> clear = {Obj("HeadWhole"), Obj("HeadDone", {}, false)};
    ObjRef counting = Obj("HeadInToilet");

    PuzzlesBToiletHead() {
        gm->nowPosition = kView;
        for (int k = 0; k < 6; ++k) marks.push_back(Obj("Mark" + std::to_string(k), {}, false));
        const char* names[4] = {"LeftEye", "RightEye", "Nose", "Mouth"};
        for (int p = 0; p < 4; ++p) {
            auto* h = Make<ToiletHead>(names[p], {-600.0f + 400 * p, 0, 0});
            faces[p] = {Obj(std::string(names[p]) + "Rest", {}, true, h->object()),
                        Obj(std::string(names[p]) + "React", {}, false, h->object())};
            h->nowPosition = kView;
            h->leftEye = p == 0;
            h->rightEye = p == 1;
            h->nose = p == 2;
            h->mouse = p == 3;
            h->face = faces[p];
            h->faceChangeTime = kReact;
            h->answerCount = marks;
            h->clearObejcts = clear;
            h->ifOnClear = counting;
            parts[p] = h;
        }
    }
    // Clicks a part and waits for its reaction to end.
    void Tap(ToiletHead::Part p) {
        Click(parts[int(p)]->object());
        StepSeconds(kReact);
    }
    int Marks() const { return parts[0]->Progress(); }
};

TEST_F(PuzzlesBToiletHead, SevenClicksInThePosterOrderSolveIt) {
    const auto& answer = ToiletHead::kAnswer;
    ASSERT_EQ(answer[0], ToiletHead::Part::Nose);
    for (int k = 0; k < 6; ++k) {
        ObjRef o = parts[int(answer[k])]->object();
        Click(o);
        EXPECT_EQ(Marks(), k + 1);
        EXPECT_TRUE(Active(marks[k]));
        EXPECT_TRUE(Active(faces[int(answer[k])][1]));  // reacting
        EXPECT_FALSE(o->areaEnabled());
        StepSeconds(kReact);
        EXPECT_TRUE(Active(faces[int(answer[k])][0]));  // at rest again
        EXPECT_FALSE(Active(faces[int(answer[k])][1]));
        EXPECT_TRUE(o->areaEnabled());
    }
    EXPECT_EQ(Played(11), 6);
    ObjRef last = parts[int(answer[6])]->object();
    Click(last);
    EXPECT_EQ(Played(11), 6);  // the final click is silent but for the clear effect
    EXPECT_EQ(Played(29), 1);
    EXPECT_TRUE(Active(clear[1]));
    EXPECT_FALSE(Active(clear[0]));
    StepSeconds(1);
    EXPECT_TRUE(Active(faces[int(answer[6])][1]));  // it keeps its reaction
    EXPECT_FALSE(last->areaEnabled());
}

TEST_F(PuzzlesBToiletHead, AWrongClickClearsTheMarksAndTheNoseStartsAnew) {
    using P = ToiletHead::Part;
    Tap(P::Nose);
    Tap(P::LeftEye);
    Tap(P::RightEye);
    ASSERT_EQ(Marks(), 3);
    Tap(P::Nose);  // wrong here, but the answer's first part
    EXPECT_EQ(Marks(), 1);
    EXPECT_TRUE(Active(marks[0]));
    Tap(P::LeftEye);
    EXPECT_EQ(Marks(), 2);
    Tap(P::Mouth);  // wrong and not the first part
    EXPECT_EQ(Marks(), 0);
    EXPECT_EQ(Played(11), 6);  // every click but a final one sounds

    // a part with no flag set is no part of the answer
    parts[3]->mouse = false;
    Tap(P::Nose);
    Tap(P::Mouth);
    EXPECT_EQ(Marks(), 0);
}

TEST_F(PuzzlesBToiletHead, ClicksDoNotCountWithoutTheHeadButStillClearTheMarks) {
    using P = ToiletHead::Part;
    Tap(P::Nose);
    Tap(P::LeftEye);
    counting->SetActive(false);
    Tap(P::RightEye);  // would be correct
    EXPECT_EQ(Marks(), 0);
    Tap(P::LeftEye);
    EXPECT_EQ(Marks(), 0);
    gm->nowPosition = "Elsewhere";
    counting->SetActive(true);
    Tap(P::Nose);
    EXPECT_EQ(Marks(), 0);
    EXPECT_TRUE(Active(faces[int(P::Nose)][0]));
}

// ---------------------------------------------------------------- hand model

class PuzzlesBHandModel : public PuzzlesAFixture {
protected:
    static constexpr const char* kView = "Drawer Hand";
    HandModel* finger[5] = {};
    std::vector<ObjRef> poses[5];
    ObjRef frame = Obj("FrameHand");
    std::vector<ObjRef> middle = {Obj("MiddleOpen"), Obj("MiddleDone", {}, false)};
    const int answer[5] = {3, 0, 1, 2, 0};

    PuzzlesBHandModel() {
        gm->nowPosition = kView;
        for (int f = 0; f < 5; ++f) {
            finger[f] = Make<HandModel>("Finger" + std::to_string(f), {-800.0f + 400 * f, 0, 0});
            for (int p = 0; p < 4; ++p)
                poses[f].push_back(Obj("Pose" + std::to_string(f) + std::to_string(p), {}, p == 0, finger[f]->object()));
        }
        std::vector<ObjRef> answers;
        for (int f = 0; f < 5; ++f) answers.push_back(poses[f][answer[f]]);
        for (int f = 0; f < 5; ++f) {
            finger[f]->nowPosition = kView;
            finger[f]->frameHand = frame;
            finger[f]->fingers = poses[f];
            finger[f]->answerFinders = answers;
            finger[f]->middleFinger = middle;
        }
    }
    int Pose(int f) const {
        for (int p = 0; p < 4; ++p)
            if (Active(poses[f][p])) return p;
        return -1;
    }
    void Bend(int f, int times) {
        for (int k = 0; k < times; ++k) Click(finger[f]->object());
    }
};

TEST_F(PuzzlesBHandModel, PosesCycleAndAFingerWithoutAPoseStaysSo) {
    Bend(4, 3);
    EXPECT_EQ(Pose(4), 3);
    Bend(4, 1);
    EXPECT_EQ(Pose(4), 0);  // the last pose is followed by the first
    EXPECT_EQ(Played(11), 4);

    poses[3][0]->SetActive(false);
    Bend(3, 1);
    EXPECT_EQ(Pose(3), -1);
    EXPECT_EQ(Played(11), 5);
}

TEST_F(PuzzlesBHandModel, FiveAnswerPosesSolveItOnlyWithTheFrameHand) {
    frame->SetActive(false);
    Bend(0, 3);
    Bend(2, 1);
    Bend(3, 2);  // all five answer poses, but the frame hand is away
    EXPECT_EQ(finger[0]->AnswerPosesShown(), 5);
    EXPECT_TRUE(Active(middle[0]));

    frame->SetActive(true);
    Bend(1, 3);  // finger 1 leaves its answer ...
    EXPECT_TRUE(Active(middle[0]));
    EXPECT_EQ(Played(29), 0);
    Bend(1, 1);  // ... and comes back to it
    EXPECT_EQ(Played(29), 1);
    EXPECT_FALSE(Active(middle[0]));
    EXPECT_TRUE(Active(middle[1]));

    Bend(2, 1);  // solved: the fingers answer no more
    EXPECT_EQ(Pose(2), 1);
    EXPECT_EQ(Played(11), 10);
}

// ---------------------------------------------------------------- teeth and uvula

class PuzzlesBTeeth : public PuzzlesAFixture {
protected:
    static constexpr const char* kView = "Mouth";
    const std::vector<std::string> letters = {"ca", "do", "t ", "wi", "th", " m", "ap", "CA"};
    std::vector<TeethText*> teeth;
    std::vector<TeethShake*> shakes;
    UvulaText* uvula = Make<UvulaText>("Uvula", {0, 600, 0});
    ObjRef clear = Obj("TeethClear", {}, false);
    ObjRef mouth = Obj("MouthOpen");
    std::vector<ObjRef> sheep = {Obj("SheepHidden"), Obj("SheepRising", {10, -200, 0}, false)};
    std::vector<ObjRef> zooms = {Obj("MirrorZoom"), Obj("BasketZoom", {}, false)};
    std::vector<ObjRef> baskets = {Obj("Basket"), Obj("BasketEmpty", {}, false)};

    PuzzlesBTeeth() {
        gm->nowPosition = kView;
        for (size_t i = 0; i < letters.size(); ++i) {
            bool upper = i % 2 == 0;
            auto* t = Make<TeethText>("Tooth" + std::to_string(i), {-1400.0f + 350 * i, upper ? 200.0f : -200.0f, 0});
            t->nowPosition = kView;
            t->addText = letters[i];
            t->clear = clear;
            t->delayTime1 = 0.5f;
            t->delayTime2 = 0.25f;
            t->sheeps = sheep;
            t->sheepMoveY = 300;
            t->sheepMoveTime = 0.5f;
            t->zooms = zooms;
            t->wastedBaskets = baskets;
            t->ifOnClear = mouth;
            teeth.push_back(t);
            auto* s = t->object()->AddComponent<TeethShake>();
            s->nextTooth_UpTrue_DownFalse = upper;
            s->nowPosition = kView;
            shakes.push_back(s);
        }
        uvula->nowPosition = kView;
        uvula->clear = clear;
    }
    // Clicks the tooth with these letters and waits for its wobble.
    void Type(const std::string& s) {
        for (size_t i = 0; i < letters.size(); ++i)
            if (letters[i] == s) {
                Click(teeth[i]->object());
                StepSeconds(0.5);
                return;
            }
        FAIL() << "no tooth types " << s;
    }
};

TEST_F(PuzzlesBTeeth, LettersStayOnTheLineAndTheUvulaWipesThem) {
    Type("do");
    Type("ca");
    EXPECT_EQ(Line(text), "doca");
    StepSeconds(10);  // no timed clearing
    EXPECT_EQ(Line(text), "doca");
    EXPECT_EQ(teeth[0]->text(), "doca");
    Click(uvula->object());
    EXPECT_EQ(Line(text), "");
    Type("t ");
    EXPECT_EQ(Line(text), "t ");

    gm->TextPrint("Nothing happens.", 3);  // another message replaces the typing ...
    Type("ca");
    EXPECT_EQ(Line(text), "Nothing happens.ca");  // ... and the letters go on from it
}

TEST_F(PuzzlesBTeeth, ThePhraseMatchesOnlyAsTheWholeLineExactly) {
    struct Case {
        const char* before;  // on the line before the typing
        std::vector<std::string> typed;
        bool solves;
    };
    const Case cases[] = {
        {"", {"ca", "t ", "wi", "th", " m", "ap"}, true},
        {"", {"CA", "t ", "wi", "th", " m", "ap"}, false},          // case
        {"", {"ca", "t ", " m", "wi", "th", "ap"}, false},          // order
        {"", {"ca", "t ", "t ", "wi", "th", " m", "ap"}, false},    // a space too many
        {"x", {"ca", "t ", "wi", "th", " m", "ap"}, false},         // a message still shown
    };
    for (const Case& c : cases) {
        clear->SetActive(false);
        gm->nowPosition = kView;
        gm->TextPrint(c.before, 100);
        for (const auto& s : c.typed) Type(s);
        EXPECT_EQ(Active(clear), c.solves) << Line(text);
        StepSeconds(3.5);
    }
}

TEST_F(PuzzlesBTeeth, WithoutTheOpenMouthThePhraseDoesNothing) {
    mouth->SetActive(false);
    for (const char* s : {"ca", "t ", "wi", "th", " m", "ap"}) Type(s);
    EXPECT_EQ(Line(text), TeethText::kPhrase);
    EXPECT_FALSE(Active(clear));
    EXPECT_EQ(gm->nowPosition, kView);
}

TEST_F(PuzzlesBTeeth, AToothWobblesBackToItsAngleWithItsClickAreaOff) {
    ObjRef up = teeth[0]->object(), down = teeth[1]->object();
    Click(up);
    Click(down);
    EXPECT_FLOAT_EQ(shakes[0]->wobble(), -2);  // an upper tooth tilts clockwise first
    EXPECT_FLOAT_EQ(shakes[1]->wobble(), 2);
    EXPECT_FALSE(up->areaEnabled());
    StepSeconds(0.125 - 3 * kDt);  // the upper tooth's first tilt has just ended
    EXPECT_NEAR(AngleDiff(Z(up), -2), 0, 1e-3);
    EXPECT_GT(AngleDiff(Z(down), 0), 0);  // the lower one, clicked later, is still tilting the other way
    EXPECT_LE(AngleDiff(Z(down), 0), 2 + 1e-3f);
    Click(up);  // its click area is off: no second letter
    EXPECT_EQ(Line(text), "cado");
    StepSeconds(0.5);
    EXPECT_NEAR(AngleDiff(Z(up), 0), 0, 1e-3);
    EXPECT_NEAR(AngleDiff(Z(down), 0), 0, 1e-3);
    EXPECT_TRUE(up->areaEnabled());
}

TEST_F(PuzzlesBTeeth, ThePhraseTakesThePlayerToTheWasteBasketWhereTheSheepRises) {
    Type("do");
    Click(uvula->object());
    for (const char* s : {"ca", "t ", "wi", "th", " m"}) Type(s);
    Click(teeth[6]->object());  // "ap"
    EXPECT_TRUE(Active(clear));
    EXPECT_EQ(Played(29), 1);
    EXPECT_TRUE(AllArrowsHidden());

    StepSeconds(2.5);  // delayTime1 + 2: the fade begins
    EXPECT_TRUE(Active(fade));
    EXPECT_EQ(gm->nowPosition, kView);
    StepSeconds(0.15);
    EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 1 Waste Basket");
    EXPECT_EQ(backGround->localPosition(), (Vec3{-1323, 1313, 1000}));
    EXPECT_EQ(backGround->localScale(), (Vec3{2.8f, 2.8f, 1}));
    EXPECT_FLOAT_EQ(camera->localPosition().x, 1510);
    EXPECT_EQ(Line(text), "");
    EXPECT_FALSE(Active(sheep[0]));
    EXPECT_TRUE(Active(sheep[1]));
    EXPECT_FALSE(Active(zooms[0]));
    EXPECT_TRUE(Active(zooms[1]));

    StepSeconds(0.25 + 0.15);  // delayTime2 + the fade: the rise begins
    EXPECT_FALSE(Active(fade));
    EXPECT_TRUE(AllArrowsHidden());
    StepSeconds(0.5);
    EXPECT_NEAR(sheep[1]->localPosition().y, 100, 1e-3);
    EXPECT_NEAR(backGround->localPosition().x, -1508, 1e-3);
    EXPECT_NEAR(backGround->localPosition().y, 1447, 1e-3);
    EXPECT_NEAR(backGround->localScale().x, 3, 1e-5);
    EXPECT_NEAR(backGround->localScale().y, 3, 1e-5);
    EXPECT_FALSE(Active(baskets[0]));
    EXPECT_TRUE(Active(baskets[1]));
    EXPECT_TRUE(BottomArrowOnly());

    // solved: teeth and uvula leave the line alone, the wobble goes on (back in the mouth: only
    // what is on screen can be clicked)
    gm->nowPosition = kView;
    camera->setLocalPosition({0, 0, camera->localPosition().z});
    Click(teeth[0]->object());
    Click(uvula->object());
    EXPECT_EQ(Line(text), "");
    gm->TextPrint("kept", 5);
    Click(uvula->object());
    EXPECT_EQ(Line(text), "kept");
    Click(teeth[2]->object());
    EXPECT_FALSE(teeth[2]->object()->areaEnabled());
}

}  // namespace
}  // namespace gametest
