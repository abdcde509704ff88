/*
 * Renumbers a set of jigsaw pieces so that one lies on top and the rest close up beneath it. Draw
 * order is the source of truth: it is settled first, and the z values are then derived from it so
 * that both agree.
 */
#include "game/puzzles/JigsawStacking.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Object.h"

namespace game {

int JigsawStacking::DrawOrder(engine::ObjRef o) {
    engine::GameObject* g = o.get();
    return g && g->sprite ? g->sprite->order : 0;
}

namespace {
void SetDrawOrder(engine::ObjRef o, int order) {
    if (engine::GameObject* g = o.get(); g && g->sprite) g->sprite->order = order;
}
void SetLocalZ(engine::ObjRef o, float z) {
    engine::Vec3 p = o->localPosition();
    o->setLocalPosition({p.x, p.y, z});
}
void SortByDrawOrder(std::vector<engine::ObjRef>& v) {
    std::stable_sort(v.begin(), v.end(),
                     [](engine::ObjRef a, engine::ObjRef b) { return JigsawStacking::DrawOrder(a) < JigsawStacking::DrawOrder(b); });
}
}  // namespace

bool JigsawStacking::BringToTop(engine::ObjRef piece, const std::vector<engine::ObjRef>& pieces, int layerMin,
                                float posZMin) {
    // Tested before anything is written, so a refused piece leaves the stack untouched.
    if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end()) {
        engine::LogOnce("jigsaw piece \"" + (piece.get() ? piece->path() : std::string("(none)")) +
                        "\" is not in its list of pieces; its stacking stays");
        return false;
    }
    const int n = int(pieces.size());
    SetDrawOrder(piece, layerMin + n - 1);

    std::vector<engine::ObjRef> others;
    for (auto o : pieces)
        if (!(o == piece)) others.push_back(o);
    // With layerMin 10 and pieces A, B, C at 10, 11, 12, raising A gives it 12, while B drops to
    // 10 and C to 11.
    SortByDrawOrder(others);
    for (size_t k = 0; k < others.size(); ++k) SetDrawOrder(others[k], layerMin + int(k));

    // Z runs the other way: with posZMin 0 and three pieces the raised one gets -2, the others 0
    // and -1 from the bottom up.
    SetLocalZ(piece, posZMin - float(n - 1));
    // When all pieces have sprites this sort changes nothing, since the orders just assigned
    // already ascend.
    SortByDrawOrder(others);
    for (size_t k = 0; k < others.size(); ++k) SetLocalZ(others[k], posZMin - float(k));
    return true;
}

}  // namespace game
