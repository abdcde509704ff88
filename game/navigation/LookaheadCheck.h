// Whether each view the player enters was among the views ahead of the one left
// (World::lookahead, made by ViewsAhead): at every view change the placement the change makes
// (where the main camera and the moved objects stand once the move is done, which objects it
// switched on) is compared with every view that was predicted from the view left. One log line
// a change:
//   lookahead: predicted "FROM" -> "TO" (way N of M)
//   lookahead: in place "FROM" -> "TO"   (nothing moved: the view is the screen already shown)
//   lookahead: missed "FROM" -> "TO" by /path/of/what/was/clicked (Kinds): camera at (x, y),
//              /moved/object at (x, y) scale s, ...; M views were predicted
// ("null" is the panorama). The walkthrough collects the misses by step.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/World.h"

namespace game {

class LookaheadCheck {
public:
    // How long after the view's name changes its move may still come (a camera move's fade).
    static constexpr double kSettle = 1.5;

    // Once a frame, before the views ahead are made anew for a view just entered (they are
    // still those of the view left).
    void Frame(engine::World& w, const std::optional<std::string>& view);

private:
    struct Place {
        engine::ObjRef object;
        engine::Vec3 position, scale;
    };
    struct Pending {
        std::string from, to, way;
        std::vector<engine::LookaheadView> predicted;
        std::vector<Place> before;
        double since = 0;
        uint64_t frame = 0;
        bool panning = false;  // entering the panorama with a key or the button held: it pans on
    };
    std::vector<Place> Snapshot(engine::World& w) const;
    static const Place* Find(const std::vector<Place>& places, engine::ObjRef r);
    // How far the main camera went from `before` to `now`.
    engine::Vec3 CameraShift(engine::World& w, const std::vector<Place>& before, const std::vector<Place>& now) const;
    // Whether the object stands elsewhere on screen now (not only gone with the camera).
    bool Moved(engine::World& w, const Place& before, const Place& now, engine::Vec3 cameraShift) const;
    // Whether the roots stand `now` as `v` says, everything it does not name where it was before.
    // With `panning` the camera's x is not compared.
    bool Matches(engine::World& w, const engine::LookaheadView& v, const std::vector<Place>& before,
                 const std::vector<Place>& now, bool panning) const;
    void Conclude(engine::World& w, const std::vector<Place>& now, bool settled);

    std::optional<std::optional<std::string>> view_;  // the view of the last frame
    std::vector<Place> last_;                         // where things stood in the last frame
    std::string pressed_;                             // what was last pressed since the last change
    std::optional<Pending> pending_;
};

}  // namespace game
