// Where the options screen's check marks stand: the four resolution choices by the resolution
// mark's x (also how the choice is saved), and the language mark's place for each language.
#pragma once
#include "engine/Math.h"

namespace game {

struct ResolutionChoice {
    float checkX;         // local x of the resolution check mark
    int width, height;    // pixels
    bool fullScreen;
    const char* logLine;  // written when the choice is restored
};

inline constexpr ResolutionChoice kResolutionChoices[] = {
    {-450.5f, 1920, 1080, true, "전체화면"},
    {-153.5f, 1920, 1080, false, "1920"},
    {76.5f, 1600, 900, false, "이거 두번 출력되냐?"},
    {306.5f, 1280, 720, false, "1280"},
};

// The choice whose check mark stands exactly at x; nullptr for any other x.
const ResolutionChoice* ResolutionAt(float checkX);

// Local position of the language check mark for language n: three rows of buttons 192 apart,
// languages 0-5 in the first, 6-10 in the second, 11 and above in the third.
engine::Vec3 LanguageCheckPosition(int n);

}  // namespace game
