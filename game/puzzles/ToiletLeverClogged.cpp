/*
 * Runs a flush with a text on each pull and decides at the end whether the lever may be pulled
 * again. Pull moves the lever through a FlushMotion, while `rest_`, filled in Awake, lets
 * OnDisable restore a lever stopped halfway. Both ends apply the same plunger test and must stay
 * in step.
 */
#include "game/puzzles/ToiletLeverClogged.h"

#include "game/core/GameManager.h"
#include "game/puzzles/FlushMotion.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

void ToiletLeverClogged::Describe(engine::Schema<ToiletLeverClogged>& s) {
    s.summary("The clogged toilet's lever: every pull flushes with a text; once the plunger is in the bowl, the lever in mid-pull keeps its click area off.");
    s.field("nowPosition", &ToiletLeverClogged::nowPosition);
    s.field("leverRotateZ", &ToiletLeverClogged::leverRotateZ);
    s.field("leverRotateTime", &ToiletLeverClogged::leverRotateTime);
    s.field("sfxNumber", &ToiletLeverClogged::sfxNumber);
    s.field("textNumber", &ToiletLeverClogged::textNumber);
    s.field("plunger", &ToiletLeverClogged::plunger);
}

void ToiletLeverClogged::OnClick() {
    if (!GameManager::instance->IsView(nowPosition)) return;
    StartSequence(Pull());
}

engine::Seq ToiletLeverClogged::Pull() {
    FlushMotion m(*this, leverRotateZ, leverRotateTime, sfxNumber);
    m.ClickAreaOff();
    m.PlaySound();
    GameManager::instance->TextPrintNumber(textNumber, 3);
    m.SwingDown();
    co_await m.UntilSwingBack();
    m.SwingBack();
    co_await m.SwingTime();
    // Tested after the swing, not at the click, so a plunger shown during the flush still counts.
    // A missing plunger reference counts as inactive and gives the click area back.
    if (!puzzles::IsActive(plunger)) m.ClickAreaOn();
}

void ToiletLeverClogged::Awake() { rest_.Keep(*this); }
// a pull cut short by leaving the view: back at rest, clickable unless the plunger is in the bowl
void ToiletLeverClogged::OnDisable() { rest_.PutBack(*this, !puzzles::IsActive(plunger)); }

PORCELAIN_COMPONENT(ToiletLeverClogged)

}  // namespace game
