/*
 * Registers the shared selection's three fields; the piece and its cell are set together and
 * cleared together, with -1 for no cell.
 */
#include "game/puzzles/WirePuzzleData.h"

namespace game {

void WirePuzzleData::Describe(engine::Schema<WirePuzzleData>& s) {
    s.summary("The one selection all pieces of the wire puzzle share.");
    s.field("choisePuzzle", &WirePuzzleData::choisePuzzle);
    s.field("choisePuzzleX", &WirePuzzleData::choisePuzzleX);
    s.field("choisePuzzleY", &WirePuzzleData::choisePuzzleY);
}

PORCELAIN_COMPONENT(WirePuzzleData)

}  // namespace game
