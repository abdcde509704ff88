/*
 * Switches the sprite's draw order between the one found at Awake and a configured one, by testing
 * the main camera's x on enable and at each update.
 */
#include "game/components/OrderWhileFaced.h"

#include "engine/World.h"

namespace game {

void OrderWhileFaced::Describe(engine::Schema<OrderWhileFaced>& s) {
    s.summary("Draws the object's picture at another order while the main camera's x lies in a range (the wall faced over its neighbours).");
    s.field("left", &OrderWhileFaced::left);
    s.field("right", &OrderWhileFaced::right);
    s.field("order", &OrderWhileFaced::order);
}

void OrderWhileFaced::Awake() {
    // Has to be read before Follow first writes the order, or the faced order could be kept as the
    // base.
    if (gameObject().sprite) base_ = gameObject().sprite->order;
}

bool OrderWhileFaced::Faced() const {
    engine::GameObject* cam = world().Get(world().mainCamera());
    // Without a main camera the object keeps its base order.
    if (!cam) return false;
    const float x = cam->position().x;
    return x >= left && x <= right;
}

void OrderWhileFaced::Follow() {
    if (!gameObject().sprite) return;
    const int want = Faced() ? order : base_;
    if (gameObject().sprite->order != want) gameObject().sprite->order = want;
}

PORCELAIN_COMPONENT(OrderWhileFaced)

}  // namespace game
