/*
 * Awake keeps the original picture, and each Follow then measures the topmost parent's scale,
 * picks the picture for it and puts it on the sprite.
 */
#include "game/components/NearPicture.h"

#include <cmath>

namespace game {

void NearPicture::Describe(engine::Schema<NearPicture>& s) {
    s.summary("Shows another picture of the object, drawn for a nearer look, while the world it lies in (its topmost parent) is zoomed in at least so far.");
    s.field("from", &NearPicture::from);
    s.field("near", &NearPicture::near);
}

void NearPicture::Awake() {
    if (gameObject().sprite) far_ = gameObject().sprite->picture;
}

float NearPicture::Zoom() const {
    const engine::GameObject* top = &gameObject();
    while (engine::GameObject* up = top->parent().get()) top = up;
    // The absolute value lets a mirrored parent, at -1.5 say, count as a zoom of 1.5.
    return std::fabs(top->localScale().x);
}

const std::string& NearPicture::PictureFor(float zoom) const {
    const std::string* picture = &far_;
    // The last match wins, which is why from must rise: with {3, 6}, a zoom of 4.3 gives near[0],
    // 6 gives near[1] and 1.5 keeps far_. Entries without a partner in the other list are ignored.
    for (size_t i = 0; i < from.size() && i < near.size(); ++i)
        if (zoom >= from[i]) picture = &near[i];
    return *picture;
}

void NearPicture::Follow() {
    if (!gameObject().sprite) return;
    const std::string& want = PictureFor(Zoom());
    if (gameObject().sprite->picture != want) gameObject().sprite->picture = want;
}

PORCELAIN_COMPONENT(NearPicture)

}  // namespace game
