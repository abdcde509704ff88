// The one selection all pieces of the wire puzzle share.
#pragma once
#include "engine/Registry.h"

namespace game {

class WirePuzzleData : public engine::Component {
public:
    engine::ObjRef choisePuzzle;  // the selected piece; none when nothing is selected
    int choisePuzzleX = -1, choisePuzzleY = -1;

    static void Describe(engine::Schema<WirePuzzleData>& s);
    void Start() override { ClearSelection(); }

    void ClearSelection() {
        choisePuzzle = {};
        choisePuzzleX = -1;
        choisePuzzleY = -1;
    }
};

}  // namespace game
