// The jigsaw's empty frame: using a selected piece item on it lays that piece into the frame
// where the pointer is, within the frame's bounds, on top of the pieces already laid.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class JigsawPuzzleFrame : public engine::Component {
public:
    static constexpr float kLaidZ = -2;

    std::optional<std::string> nowPosition;  // empty becomes null at start
    std::vector<std::string> itemStrings;    // identity names of the piece items
    std::vector<engine::ObjRef> photoPieces; // entry i belongs to itemStrings[i]
    float clampMinX = 0, clampMaxX = 0, clampMinY = 0, clampMaxY = 0;
    int layerMin = 0;
    float posZMin = 0;

    static void Describe(engine::Schema<JigsawPuzzleFrame>& s);
    void OnClick() override;

private:
    void Lay(engine::ObjRef piece);
};

}  // namespace game
