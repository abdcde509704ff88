// The game fixture with what the puzzle tests need besides: sound numbers up to 79 (those
// past the fixture's 32 clips are named "sfx/NN" and have no file, so that they are counted as
// played without lasting) and the arrows read back.
#pragma once
#include <algorithm>
#include <string>

#include "GameFixture.h"

namespace gametest {

class PuzzlesAFixture : public GameFixture {
protected:
    PuzzlesAFixture() {
        for (int n = int(audio->sfxClip.size()); n < 80; ++n) audio->sfxClip.push_back({SfxName(n)});
    }

    bool AllArrowsHidden() const {
        return std::none_of(arrows.begin(), arrows.end(), [](engine::ObjRef a) { return Shown(a); });
    }
    // Only the bottom arrow shown.
    bool BottomArrowOnly() const {
        for (size_t i = 0; i < arrows.size(); ++i)
            if (Shown(arrows[i]) != (i == 1)) return false;
        return true;
    }
};

}  // namespace gametest
