#include "game/components/NearPicture.h"

#include <cmath>

namespace game {

void NearPicture::Describe(engine::Schema<NearPicture>& s) {
    s.summary("Shows another picture of the object, drawn for a nearer look, while the object is seen magnified at least so much.");
    s.field("from", &NearPicture::from);
    s.field("near", &NearPicture::near);
}

void NearPicture::Awake() {
    if (gameObject().sprite) far_ = gameObject().sprite->picture;
}

float NearPicture::Magnification() const {
    engine::Vec3 x = gameObject().worldMatrix().Vector({1, 0, 0});
    return std::sqrt(x.x * x.x + x.y * x.y);
}

const std::string& NearPicture::PictureFor(float magnification) const {
    const std::string* picture = &far_;
    for (size_t i = 0; i < from.size() && i < near.size(); ++i)
        if (magnification >= from[i]) picture = &near[i];
    return *picture;
}

void NearPicture::Follow() {
    if (!gameObject().sprite) return;
    const std::string& want = PictureFor(Magnification());
    if (gameObject().sprite->picture != want) gameObject().sprite->picture = want;
}

PORCELAIN_COMPONENT(NearPicture)

}  // namespace game
