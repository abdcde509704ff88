// Swaps an object's picture for one drawn for a nearer look while the object is seen magnified.
// The deep zooms inside a close-up (the tree at 6, a waste basket at 3 or 4.3) magnify the
// close-up's own pictures, outline and all, so a line drawn 9 wide for the cubicle's view would
// stand 36 wide at the tree. Such a thing gets pictures of itself whose lines are drawn for those
// zooms: `near[i]` is shown while the zoom of the world the object lies in (the scale of its
// topmost parent, the restroom's background: 1.5 in a cubicle, 6 at the tree) is at least
// `from[i]`, the nearest that applies; the picture the object came with otherwise. The zoom, not
// the object's own size: a pigeon drawn small and scaled up keeps its picture in its cubicle.
// Our own component, not of the design.
#pragma once
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class NearPicture : public engine::Component {
public:
    std::vector<float> from;         // the zoom each near picture starts at, rising
    std::vector<std::string> near;   // one picture for each of `from`

    static void Describe(engine::Schema<NearPicture>& s);
    void Awake() override;
    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }
    // The scale of the object's topmost parent (itself if it has none), now.
    float Zoom() const;
    // The picture for that zoom.
    const std::string& PictureFor(float zoom) const;

private:
    void Follow();
    std::string far_;  // the picture the object came with
};

}  // namespace game
