/*
 * Ties the image to the pointer: entering activates it, leaving deactivates it, and with no state
 * kept here an image already on is also switched off on exit.
 */
#include "game/components/OnEnterActiveImage.h"

#include "game/components/Behaviour.h"

namespace game {

void OnEnterActiveImage::Describe(engine::Schema<OnEnterActiveImage>& s) {
    s.summary("Shows a picture while the pointer is over this object.");
    s.field("image", &OnEnterActiveImage::image);
}

void OnEnterActiveImage::OnPointerEnter() { behaviour::Activate(image); }
void OnEnterActiveImage::OnPointerExit() { behaviour::Deactivate(image); }

PORCELAIN_COMPONENT(OnEnterActiveImage)

}  // namespace game
