// A piece of the wire puzzle. Clicking a piece selects it; clicking an orthogonal neighbour of
// the selected piece swaps the two. When every piece sits on its answer cell the puzzle is
// solved and the elevator comes down into the pipe room.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Registry.h"
#include "game/navigation/ViewLookahead.h"
#include "game/puzzles/WirePuzzleData.h"

namespace game {

class WirePuzzlePiece : public engine::Component, public LeadsToView {
public:
    static constexpr float kCell = 280;          // cells are this far apart ...
    static constexpr float kOrigin = -560;       // ... and cell (0, 0) lies here; (2, 2) is the centre
    static constexpr float kSwapTime = 0.2f;
    static constexpr float kElevatorUpY = 1835;  // the elevator waits this high in its shaft
    static constexpr float kSolvedHold = 3;      // seconds of the clear effect before the fade
    static constexpr float kFadeTime = 0.15f;
    // the camera of the elevator's descent: the pipe room
    static constexpr float kShaftCameraX = 15360, kShaftCameraY = 2160;
    static constexpr int kClearSwitches = 3;     // entries of clearOnObjects / clearOffObjects used

    std::optional<std::string> nowPosition;  // the view of the puzzle; empty: the plain screens
    engine::CompRef<WirePuzzleData> wirePuzzleData;
    int x = 0, y = 0;              // the current cell
    int answerX = 0, answerY = 0;  // the cell it must end on
    engine::ObjRef choiseShadow;   // the selection highlight, shared by all pieces
    std::vector<engine::CompRef<WirePuzzlePiece>> puzzlePieceScripts;  // all pieces
    engine::ObjRef clear;          // active once solved; the pieces then ignore clicks
    std::vector<engine::ObjRef> clearOnObjects, clearOffObjects;
    engine::ObjRef elevator;
    float clearDelayTime1 = 0;
    float elevatorMoveTime = 0;
    std::vector<engine::ObjRef> puzzlePieceParents;  // [0] off and [1] on at the very end

    static void Describe(engine::Schema<WirePuzzlePiece>& s);
    void OnClick() override;
    // the puzzle may be solved by any click: the shaft the elevator then goes down (also once
    // solved, until it goes there)
    std::optional<engine::LookaheadView> ViewAhead(engine::World& w, const GameManager& gm) const override;

    // The local position of cell (cx, cy).
    static engine::Vec2 CellPosition(int cx, int cy) { return {kCell * cx + kOrigin, kCell * cy + kOrigin}; }
    bool OnAnswer() const { return x == answerX && y == answerY; }

private:
    void Select(WirePuzzleData& data);
    engine::Seq Swap(engine::CompRef<WirePuzzlePiece> other);
    bool AllOnAnswer() const;
    engine::Seq Solved();
};

}  // namespace game
