#include "game/persistence/SaveTables.h"

namespace game {

const ResolutionChoice* ResolutionAt(float checkX) {
    for (const auto& c : kResolutionChoices)
        if (c.checkX == checkX) return &c;
    return nullptr;
}

engine::Vec3 LanguageCheckPosition(int n) {
    // the column offset is a whole number; 606.6 is taken off in floating point
    if (n <= 5) return {float(192 * n) - 606.6f, -78.3f, 0};
    if (n <= 10) return {float(192 * n - 960) - 606.6f, -125.5f, 0};
    return {float(192 * n - 1920) - 606.6f, -172.52f, 0};
}

}  // namespace game
