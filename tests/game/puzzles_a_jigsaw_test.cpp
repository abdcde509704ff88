// The jigsaw: the stacking order, a piece outside its list, laying piece items within the
// frame's bounds, dragging with the mobile offset and the drag bounds, which effect the solved
// puzzle plays, and a whole solution from the piece items.
#include "game/puzzles/JigsawPuzzleClear.h"
#include "game/puzzles/JigsawPuzzleFrame.h"
#include "game/puzzles/JigsawPuzzlePiece.h"
#include "game/puzzles/JigsawStacking.h"
#include "puzzles_a_fixture.h"

using namespace engine;
using game::JigsawStacking;

namespace gametest {
namespace {

// Checks the jigsaw from the stacking of its pieces to a complete solution. The frame turns a
// selected inventory item into a shown piece, JigsawPuzzlePiece drags it, and JigsawPuzzleClear
// compares the pieces' places with their targets. The fixture makes a frame with three hidden
// pieces, and tests add the drag and clear components they need. Pointer input is given in world
// coordinates, turned into screen coordinates and followed by a step of the world. Order and z are
// checked together, because the first decides what is drawn on top and the second what is clicked.
constexpr const char* kView = "Photo Frame";

class PuzzlesAJigsaw : public PuzzlesAFixture {
protected:
    ObjRef frameObj = MakeSprite("Frame", {}, {0, 0, 0}, true, {700, 500});  // clear of the inventory slots
    // Uses frameObj, so it has to stay declared after it: members are initialized in the order of
    // their declaration.
    game::JigsawPuzzleFrame* frame = frameObj->AddComponent<game::JigsawPuzzleFrame>();
    std::vector<ObjRef> pieces;

    PuzzlesAJigsaw() {
        gm->nowPosition = kView;
        frameObj->setLocalPosition({0, 0, -1});  // in front of the fixture's background, behind the pieces
        for (int i = 0; i < 3; ++i) {
            ObjRef p = MakeSprite("Scrap" + std::to_string(i), frameObj, {0, 0, 0}, true, {100, 100});
            p->sprite->order = 10 + i;
            p->SetActive(false);
            pieces.push_back(p);
        }
        frame->nowPosition = kView;
        // Item names and pieces are paired by index: "Photo Scrap 2" lays pieces[1]. Both lists
        // have to keep the same order.
        frame->itemStrings = {"Photo Scrap 1", "Photo Scrap 2", "Photo Scrap 3"};
        frame->photoPieces = pieces;
        frame->clampMinX = -300;
        frame->clampMaxX = 300;
        frame->clampMinY = -200;
        frame->clampMaxY = 200;
        // The lowest piece gets order 10 and z 0, and each one above it gets one order more and
        // one z less. Three pieces so fill 10 to 12 and 0 to -2.
        frame->layerMin = 10;
        frame->posZMin = 0;
    }
    static int Order(ObjRef o) { return JigsawStacking::DrawOrder(o); }
    void Press(Vec3 world) {
        w.input().SetPointer(w.WorldToScreen(world), true);
        w.Step(kDt);
    }
    // Sends the same input as Press; it is a drag because the pointer is already down.
    void DragTo(Vec3 world) {
        w.input().SetPointer(w.WorldToScreen(world), true);
        w.Step(kDt);
    }
    // Lifts the pointer where it last was, so letting go does not move the piece.
    void Release() {
        w.input().SetPointer(w.input().pointer(), false);
        w.Step(kDt);
    }
};

TEST_F(PuzzlesAJigsaw, RaisingAPieceKeepsTheOthersInTheirOrder) {
    // From bottom to top the pieces now stand 0, 2, 1. Raising piece 0 must give 2, 1, 0, which
    // differs from their order in the list, so a restack by index would fail.
    pieces[1]->sprite->order = 12;
    pieces[2]->sprite->order = 11;
    EXPECT_TRUE(JigsawStacking::BringToTop(pieces[0], pieces, 10, 0));
    EXPECT_EQ(Order(pieces[0]), 12);
    EXPECT_EQ(Order(pieces[2]), 10);
    EXPECT_EQ(Order(pieces[1]), 11);
    EXPECT_EQ(pieces[2]->localPosition().z, 0);
    EXPECT_EQ(pieces[1]->localPosition().z, -1);
    EXPECT_EQ(pieces[0]->localPosition().z, -2);
}

TEST_F(PuzzlesAJigsaw, APieceOutsideItsListChangesNothing) {
    ObjRef stray = MakeSprite("Stray", {}, {0, 0, 3}, true);
    stray->sprite->order = 99;
    EXPECT_FALSE(JigsawStacking::BringToTop(stray, pieces, 10, 0));
    // An empty list is treated like a list without the piece: the call returns false and touches
    // nothing.
    EXPECT_FALSE(JigsawStacking::BringToTop(stray, {}, 10, 0));
    EXPECT_EQ(Order(stray), 99);
    EXPECT_EQ(stray->localPosition().z, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Order(pieces[i]), 10 + i);
}

TEST_F(PuzzlesAJigsaw, APieceItemIsLaidWherePointedWithinTheBounds) {
    Give("Photo Scrap 2", 0);
    Click(slots.at(0));
    // pointed far right and below the frame: laid on the nearest bounds
    w.input().SetPointer(w.WorldToScreen({1000, -700, 0}), true);
    w.Step(kDt);
    w.input().SetPointer(w.input().pointer(), false);
    frame->OnClick();  // the pointer is off the frame, so the click is sent directly
    EXPECT_TRUE(pieces[1]->activeSelf());
    // x 1000 is held at 300 and y -700 at -200. The z of -2 is the top of a stack of three, so the
    // two pieces still hidden keep their places in it.
    EXPECT_EQ(pieces[1]->localPosition(), (Vec3{300, -200, -2}));
    EXPECT_EQ(Order(pieces[1]), 12);
    EXPECT_EQ(Played(5), 1);
    // Laying the piece uses up the item, so its slot is empty afterwards.
    EXPECT_EQ(gm->inventory.haveItem[0], std::nullopt);

    Click(frameObj);  // nothing selected: nothing happens
    EXPECT_EQ(Played(5), 1);
}

TEST_F(PuzzlesAJigsaw, TheMobileOffsetLiftsAPieceFromTheFirstDragFrame) {
    ObjRef anchor = Obj("Anchor");
    ObjRef piece = pieces[0];
    piece->SetActive(true);
    piece->setLocalPosition({0, 0, -2});
    auto* drag = piece->AddComponent<game::JigsawPuzzlePiece>();
    drag->pieces = pieces;
    drag->standardPosition = anchor;
    drag->clampMinX = -300;
    drag->clampMaxX = 300;
    drag->clampMinY = -200;
    drag->clampMaxY = 200;
    drag->layerMin = 10;
    drag->zoomScale = 1;
    drag->mobilePosControlY = 100;  // no steamManager: the mobile configuration

    Press({20, 10, 0});
    // The press alone raises the piece from 10 to 12, before any movement.
    EXPECT_EQ(Order(piece), 12);
    DragTo({70, 10, 0});
    // The piece was taken at (20, 10) from its centre, so a pointer at x 70 puts it at 50. In y
    // the grip cancels out and the offset of 100 remains.
    EXPECT_NEAR(piece->position().x, 50, 0.5);
    EXPECT_NEAR(piece->position().y, 100, 0.5);
    DragTo({900, -900, 0});  // held within the bounds around the anchor
    // Without bounds the piece would be at x 880 and y -810. The anchor is at the origin, so the
    // limits apply as written, and they hold after the mobile offset is added.
    EXPECT_NEAR(piece->position().x, 300, 1e-3);
    EXPECT_NEAR(piece->position().y, -200, 1e-3);
    Release();
}

TEST_F(PuzzlesAJigsaw, ADraggedPieceStaysOnTopForClicksToo) {
    ObjRef anchor = Obj("Anchor");
    for (int i = 0; i < 3; ++i) {
        pieces[i]->SetActive(true);
        pieces[i]->setLocalPosition({0, 0, -float(i)});  // piece 2 on top, piece 0 at the bottom
        auto* drag = pieces[i]->AddComponent<game::JigsawPuzzlePiece>();
        drag->pieces = pieces;
        drag->standardPosition = anchor;
        drag->clampMinX = -300;
        drag->clampMaxX = 300;
        drag->clampMinY = -200;
        drag->clampMaxY = 200;
        drag->layerMin = 10;
        drag->zoomScale = 1;
        drag->steamManager = anchor;  // the desktop: no mobile offset
    }
    pieces[0]->setLocalPosition({150, 0, 0});  // the bottom piece, half under the others
    w.Step(kDt);
    // Piece 0 is 100 wide and centred at 150, so x 180 is on it and clear of the others, which end
    // at 50. The grip is 30 right of its centre.
    Press({180, 0, 0});  // on piece 0 only
    DragTo({100, 0, 0});  // dragged over the others
    DragTo({40, 0, 0});
    // drawn on top, and also the nearest for the pointer (the lowest z wins clicks)
    EXPECT_EQ(Order(pieces[0]), 12);
    EXPECT_LT(pieces[0]->position().z, pieces[1]->position().z);
    EXPECT_LT(pieces[0]->position().z, pieces[2]->position().z);
    // Piece 0 is now centred at 10, so x 40 lies on all three pieces and z has to decide which one
    // is hit.
    EXPECT_EQ(w.HitTest({40, 0}), pieces[0]);
    Release();
    EXPECT_EQ(w.HitTest({40, 0}), pieces[0]);
}

TEST_F(PuzzlesAJigsaw, TheSolvedPuzzlePlaysOneEffectInItsOrderOfChoice) {
    struct Case {
        const char* name;
        bool effect, dark;
        int sfx;
        bool effectShown, darkShown, sfxPlayed;
    };
    // One effect is chosen: the bright effect comes before the sound, and the sound before the
    // dark effect. The solved object is switched on whichever it is.
    const Case cases[] = {
        {"effect and sound: the effect", true, false, 7, true, false, false},
        {"sound and dark: the sound", false, true, 7, false, false, true},
        {"dark alone", false, true, 0, false, true, false},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both fades are shared by all cases, so what an earlier case switched on has to be
        // cleared.
        gameClearFade->SetActive(false);
        gameClearFade_Dark->SetActive(false);
        ObjRef on = Obj("SolvedOn" + std::to_string(i), {}, false);
        ObjRef piece = MakeSprite("Test" + std::to_string(i), {}, {-1500.0f + 400 * i, 0, 0}, true);
        auto* clear = piece->AddComponent<game::JigsawPuzzleClear>();
        clear->clearEffect = c.effect;
        clear->clearEffectDark = c.dark;
        clear->clearSfxNumber = c.sfx;
        clear->pieces = {piece};
        // The target is 10 away from the piece in x and in y, exactly the gap. Should the bound
        // stop counting, all three cases fail.
        clear->clearX = {-1500.0f + 400 * i + 10};
        clear->clearY = {-10};
        clear->gap = 10;  // bounds included
        clear->clearOnObejects = {on};
        const int sfx = Played(7);
        Click(piece);
        EXPECT_EQ(gameClearFade->activeSelf(), c.effectShown);
        EXPECT_EQ(gameClearFade_Dark->activeSelf(), c.darkShown);
        EXPECT_EQ(Played(7) - sfx, c.sfxPlayed ? 1 : 0);
        EXPECT_TRUE(on->activeSelf());
        ++i;
    }
}

TEST_F(PuzzlesAJigsaw, PiecesLaidAndDraggedIntoPlaceSolveThePuzzle) {
    ObjRef solved = Obj("FramedPhoto", {}, false), emptyFrame = Obj("EmptyFrameArt");
    ObjRef anchor = Obj("Anchor");
    const float targetX[2] = {-150, 150};
    for (int i = 0; i < 2; ++i) {
        auto* drag = pieces[i]->AddComponent<game::JigsawPuzzlePiece>();
        // Just two pieces take part, so the lists of the drag, the clear check and, below, the
        // frame are all cut to the same two.
        drag->pieces = {pieces[0], pieces[1]};
        drag->standardPosition = anchor;
        drag->clampMinX = -300;
        drag->clampMaxX = 300;
        drag->clampMinY = -200;
        drag->clampMaxY = 200;
        drag->layerMin = 10;
        drag->zoomScale = 1;
        // With any object set here the piece is in the desktop configuration, so no mobile offset
        // changes the sums below.
        drag->steamManager = Obj("SteamManager");
        auto* clear = pieces[i]->AddComponent<game::JigsawPuzzleClear>();
        clear->clearEffect = true;
        clear->pieces = {pieces[0], pieces[1]};
        clear->clearX = {targetX[0], targetX[1]};
        clear->clearY = {100, 100};
        clear->gap = 24;
        clear->clearOnObejects = {solved};
        clear->clearOffObjects = {emptyFrame};
    }
    frame->photoPieces = {pieces[0], pieces[1]};
    frame->itemStrings = {"Photo Scrap 1", "Photo Scrap 2"};
    Give("Photo Scrap 1", 0);
    Give("Photo Scrap 2", 1);
    // Both points are on the frame, which reaches 350 and 250 from its centre, and far enough
    // apart for the second click not to land on the first piece.
    const Vec3 layAt[2] = {{-250, -100, 0}, {250, -100, 0}};
    for (int i = 0; i < 2; ++i) {
        Click(slots.at(i));
        w.input().SetPointer(w.WorldToScreen(layAt[i]), true);
        w.Step(kDt);
        w.input().SetPointer(w.WorldToScreen(layAt[i]), false);
        w.Step(kDt);
        ASSERT_TRUE(pieces[i]->activeSelf());
    }
    EXPECT_FALSE(solved->activeSelf());
    for (int i = 0; i < 2; ++i) {
        Press(pieces[i]->position());
        // The move is measured from the piece's present place and ends 20 right of and 10 below
        // its target. Piece 0 goes from (-250, -100) to (-130, 90) for a target of (-150, 100),
        // within the gap of 24.
        DragTo(pieces[i]->position() + Vec3{targetX[i] - pieces[i]->localPosition().x + 20, 200 - 10, 0});
        Release();
    }
    EXPECT_NEAR(pieces[0]->localPosition().x, -130, 0.5);
    EXPECT_NEAR(pieces[1]->localPosition().x, 170, 0.5);
    EXPECT_NEAR(pieces[1]->localPosition().y, 90, 0.5);
    // The first drag left piece 1 at (250, -100), far from its target, so it takes the second drag
    // to complete the puzzle.
    EXPECT_TRUE(solved->activeSelf());
    EXPECT_FALSE(emptyFrame->activeSelf());
    EXPECT_TRUE(gameClearFade->activeSelf());
}

}  // namespace
}  // namespace gametest
