#include "game/puzzles/ToiletLeverPuzzle.h"

#include "game/core/GameManager.h"
#include "game/puzzles/FlushMotion.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using puzzles::IsActive;

void ToiletLeverPuzzle::Describe(engine::Schema<ToiletLeverPuzzle>& s) {
    s.summary("One of the three levers of the flush-order puzzle: six pulls in the answer order raise `ohamma` out of the toilet; marks under `ordersParent` show the progress.");
    s.field("nowPosition", &ToiletLeverPuzzle::nowPosition);
    s.field("order", &ToiletLeverPuzzle::order);
    s.field("leverRotateZ", &ToiletLeverPuzzle::leverRotateZ);
    s.field("leverRotateTime", &ToiletLeverPuzzle::leverRotateTime);
    s.field("sfxNumber", &ToiletLeverPuzzle::sfxNumber);
    s.field("ohamma", &ToiletLeverPuzzle::ohamma);
    s.field("ohammaMoveTime", &ToiletLeverPuzzle::ohammaMoveTime);
    s.field("ordersParent", &ToiletLeverPuzzle::ordersParent);
    s.field("orders", &ToiletLeverPuzzle::orders).Length(int(kAnswer.size()) - 1);
}

int ToiletLeverPuzzle::Progress() const {
    int c = 0;
    for (auto o : orders)
        if (IsActive(o)) ++c;
    return c;
}

void ToiletLeverPuzzle::OnClick() {
    auto* gm = GameManager::instance;
    if (!gm->IsView(nowPosition)) return;
    const int c = Progress();
    const int last = int(kAnswer.size()) - 1;
    FlushMotion flush(*this, leverRotateZ, leverRotateTime, sfxNumber);

    // a correct pull: its mark shows at once, before the lever moves
    if (IsActive(ordersParent) && c >= 0 && c < last && order == kAnswer[c]) {
        gm->ActiveOn(puzzles::At(orders, c));
        StartSequence(Flush(flush));
        return;
    }
    // the sixth correct pull
    if (IsActive(ordersParent) && c == last && order == kAnswer[last]) {
        StartSequence(FinalPull());
        return;
    }
    // anything else starts over, counting this pull when it is the first of the answer
    puzzles::DeactivateAll(orders);
    if (order == kAnswer[0]) gm->ActiveOn(puzzles::At(orders, 0));
    StartSequence(Flush(flush));
}

engine::Seq ToiletLeverPuzzle::FinalPull() {
    auto* gm = GameManager::instance;
    FlushMotion m(*this, leverRotateZ, leverRotateTime, sfxNumber);

    std::optional<std::string> remembered = gm->nowPosition;
    gm->nowPosition = "FlushWater";
    gm->ActiveOff(ordersParent);
    gm->ScreenArrowNone();

    m.ClickAreaOff();
    m.PlaySound();
    m.SwingDown();

    co_await m.UntilSwingBack();
    m.SwingBack();
    gm->ColliderOff(ohamma);
    engine::Vec3 p = ohamma->localPosition();
    const float y0 = p.y;
    ohamma->setLocalPosition({p.x, kOhammaStartY, p.z});
    gm->ActiveOn(ohamma);
    StartSequence(gm->Move(ohamma, 0, y0 - kOhammaStartY, ohammaMoveTime));

    co_await engine::Wait(ohammaMoveTime);
    gm->nowPosition = remembered;
    m.ClickAreaOn();
    gm->ScreenArrowBottom();

    co_await engine::Wait(kOhammaClickDelay);
    gm->ColliderOn(ohamma);
}

void ToiletLeverPuzzle::Awake() { rest_.Keep(*this); }
// a flush cut short by leaving the view: back at rest, clickable (the marks it set stay; the last
// pull holds the arrows back until it is done, so it is never cut)
void ToiletLeverPuzzle::OnDisable() { rest_.PutBack(*this, true); }

PORCELAIN_COMPONENT(ToiletLeverPuzzle)

}  // namespace game
