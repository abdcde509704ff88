// The wire puzzle on a 3 x 3 grid: selection, deselection, a diagonal click moving the
// selection, a swap's end positions, and a solution that brings the elevator to the pipe room.
#include "game/puzzles/WirePuzzleData.h"
#include "game/puzzles/WirePuzzlePiece.h"
#include "puzzles_a_fixture.h"

using namespace engine;
using game::WirePuzzlePiece;

namespace gametest {
namespace {

constexpr const char* kView = "Wire Box";

// The pieces share the selection through one data object, so a click on one piece can act on the
// piece chosen before it. A test sets nowPosition to another view when it wants clicks ignored.
class PuzzlesAWire : public PuzzlesAFixture {
protected:
    ObjRef board = Obj("Board", {0, 0, 0});
    ObjRef solvedBoard = Obj("SolvedBoard", {}, false);
    game::WirePuzzleData* data = Obj("WireData")->AddComponent<game::WirePuzzleData>();
    ObjRef shadow = Obj("Shadow", {}, false, board);
    ObjRef clear = Obj("Clear", {}, false);
    ObjRef elevator = MakeSprite("Elevator", {}, {40, 0, 9}, true);
    std::vector<ObjRef> ons, offs;
    std::vector<WirePuzzlePiece*> pieces;

    // Pieces at `cells` (x, y) that belong at `answers`.
    void Build(std::vector<std::pair<int, int>> cells, std::vector<std::pair<int, int>> answers) {
        for (int i = 0; i < 3; ++i) {
            ons.push_back(Obj("On" + std::to_string(i), {}, false));
            offs.push_back(Obj("Off" + std::to_string(i)));
        }
        std::vector<CompRef<WirePuzzlePiece>> refs;
        for (size_t i = 0; i < cells.size(); ++i) {
            Vec2 at = WirePuzzlePiece::CellPosition(cells[i].first, cells[i].second);
            auto* p = Make<WirePuzzlePiece>("Piece" + std::to_string(i), {at.x, at.y, 0}, true, board);
            p->nowPosition = kView;
            p->wirePuzzleData = data->ref<game::WirePuzzleData>();
            p->x = cells[i].first;
            p->y = cells[i].second;
            p->answerX = answers[i].first;
            p->answerY = answers[i].second;
            p->choiseShadow = shadow;
            p->clear = clear;
            p->clearOnObjects = ons;
            p->clearOffObjects = offs;
            p->elevator = elevator;
            p->clearDelayTime1 = 0.5f;
            p->elevatorMoveTime = 1;
            p->puzzlePieceParents = {board, solvedBoard};
            pieces.push_back(p);
            refs.push_back(p->ref<WirePuzzlePiece>());
        }
        // A second pass, because every piece needs the list of all pieces to find out whether the
        // whole board is solved.
        for (auto* p : pieces) p->puzzlePieceScripts = refs;
    }
    PuzzlesAWire() { gm->nowPosition = kView; }
};

// A selected piece swaps only with a direct neighbour. From (1, 1) the piece at (2, 2) is
// diagonal, so it becomes the selection itself, and a click on the selected piece clears it.
TEST_F(PuzzlesAWire, ADiagonalClickMovesTheSelectionAndTheSameClickDeselects) {
    Build({{1, 1}, {2, 2}}, {{2, 2}, {1, 1}});
    Click(pieces[0]->object());
    EXPECT_EQ(data->choisePuzzle, pieces[0]->object());
    EXPECT_TRUE(shadow->activeSelf());
    Click(pieces[1]->object());  // diagonal: no swap, the selection moves
    EXPECT_EQ(data->choisePuzzle, pieces[1]->object());
    EXPECT_EQ(data->choisePuzzleX, 2);
    EXPECT_EQ(data->choisePuzzleY, 2);
    // The shadow marks the selection and has moved to the cell (2, 2), the middle of the board.
    EXPECT_EQ(shadow->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(Played(11), 2);
    EXPECT_EQ(Played(33), 0);
    EXPECT_EQ(pieces[0]->x, 1);

    Click(pieces[1]->object());
    EXPECT_TRUE(data->choisePuzzle.isNone());
    // With nothing selected the cell is -1, which lies outside the grid.
    EXPECT_EQ(data->choisePuzzleX, -1);
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_EQ(Played(11), 3);
}

TEST_F(PuzzlesAWire, NeighboursSwapCellsAndComeToRestOnThem) {
    // Every answer is (3, 3), which the first two pieces don't reach, so this swap can't solve the
    // puzzle and start the elevator.
    Build({{1, 1}, {1, 2}, {3, 3}}, {{3, 3}, {3, 3}, {3, 3}});
    Click(pieces[0]->object());
    Click(pieces[1]->object());
    EXPECT_EQ(Played(33), 1);
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_TRUE(data->choisePuzzle.isNone());
    // The pieces can't be clicked during the 0.2 s move; otherwise another swap could start before
    // they rest on their cells.
    EXPECT_FALSE(pieces[0]->object()->areaEnabled());
    StepSeconds(0.2 + kDt);
    EXPECT_EQ(pieces[0]->object()->localPosition(), (Vec3{-280, 0, 0}));
    EXPECT_EQ(pieces[1]->object()->localPosition(), (Vec3{-280, -280, 0}));
    // The cells have changed along with the positions: the first piece went from y 1 to 2 and the
    // second the other way.
    EXPECT_EQ(pieces[0]->y, 2);
    EXPECT_EQ(pieces[1]->y, 1);
    EXPECT_TRUE(pieces[0]->object()->areaEnabled());
    EXPECT_TRUE(pieces[1]->object()->areaEnabled());
}

TEST_F(PuzzlesAWire, TheLastSwapBringsTheElevatorDownIntoThePipeRoom) {
    // The first two pieces stand on each other's answers and the third is already in place, so one
    // swap solves the board.
    Build({{2, 1}, {1, 1}, {3, 3}}, {{1, 1}, {2, 1}, {3, 3}});
    Click(pieces[1]->object());
    Click(pieces[0]->object());  // the swap that completes the answer
    EXPECT_TRUE(clear->activeSelf());
    EXPECT_TRUE(AllArrowsHidden());
    for (auto o : ons) EXPECT_TRUE(o->activeSelf());
    for (auto o : offs) EXPECT_FALSE(o->activeSelf());
    // At the solution the elevator is put up at 1835 and can't be clicked. It keeps its x of 40
    // and z of 9 and later comes down to its old y of 0.
    EXPECT_EQ(elevator->localPosition(), (Vec3{40, 1835, 9}));
    EXPECT_FALSE(elevator->areaEnabled());

    const double solved = w.time();
    while (gm->nowPosition == kView && w.time() < solved + 5) StepFrames(1);
    // The loop above watches for the frame in which the view changes and stops after 5 s, so a
    // puzzle that doesn't finish fails here.
    EXPECT_NEAR(w.time() - solved, 3.15, 0.05);
    EXPECT_EQ(gm->nowPosition, "Elevator Move");
    EXPECT_EQ(camera->localPosition().x, 15360);
    EXPECT_EQ(camera->localPosition().y, 2160);

    Click(pieces[2]->object());  // the solved puzzle ignores clicks
    EXPECT_TRUE(data->choisePuzzle.isNone());

    // The elevator waits about 0.65 s after the view change; the extra 0.1 s makes sure that it
    // has started down.
    StepSeconds(0.65 + 0.1);
    EXPECT_EQ(Played(76), 1);
    EXPECT_LT(elevator->localPosition().y, 1835);
    // This covers elevatorMoveTime, 1 s, together with the 0.1 s it was already moving. When it
    // lands, the view becomes the pipe room and the solved board replaces the first one.
    StepSeconds(1);
    EXPECT_EQ(elevator->localPosition(), (Vec3{40, 0, 9}));
    EXPECT_TRUE(elevator->areaEnabled());
    EXPECT_EQ(gm->nowPosition, "Pipe Room");
    EXPECT_TRUE(BottomArrowOnly());
    EXPECT_TRUE(solvedBoard->activeSelf());
    EXPECT_FALSE(board->activeSelf());
}

TEST_F(PuzzlesAWire, PiecesIgnoreClicksInAnotherView) {
    Build({{1, 1}, {1, 2}}, {{1, 2}, {1, 1}});
    // The pieces compare their own view with the current one, so the click neither selects a piece
    // nor plays the sound.
    gm->nowPosition = "Pipe Room";
    Click(pieces[0]->object());
    EXPECT_TRUE(data->choisePuzzle.isNone());
    EXPECT_EQ(Played(11), 0);
}

}  // namespace
}  // namespace gametest
