// The bottom arrow, "back": a key (Escape, Down Arrow) or click leaves the current view. The
// long step knows the way back from the pipe room; the short step is the view graph, which
// may start one of the four animated events below.
#pragma once
#include "game/navigation/ScreenArrowUpDown.h"
#include "game/navigation/RestroomObjects.h"
#include "game/navigation/ViewGraph.h"
#include "game/navigation/ViewLookahead.h"

namespace game {

class ScreenArrow_Bottom : public ScreenArrowUpDown, public LeadsToView {
public:
    // the objects the view graph restores, moves or animates, by index 0..53
    std::vector<engine::ObjRef> restroomObjects;

    static void Describe(engine::Schema<ScreenArrow_Bottom>& s) {
        s.summary("The bottom arrow, \"back\": a click or Escape / Down Arrow leaves the current view by the way-back table, or starts one of its animated events.");
        s.field<std::vector<std::string>>("longFadePlace", &ScreenArrow_Bottom::longFadePlace);
        s.field("restroomObjects", &ScreenArrow_Bottom::restroomObjects).MinLength(viewgraph::kRestroomObjects);
    }

    engine::Seq BottomFade(float t) { return FadeStep(t); }
    void Work_1() override;
    void Work_015() override;

    // the events of the way back
    engine::Seq FlyPigeon();
    engine::Seq RunMouse1();
    // The mouse behind cubicle 1's toilet runs off (RunMouse1) if it has not yet (object 50 on).
    // The way back from "Pipe Room Door Password" does this; so does the door's opening, which
    // leaves that view by itself, so that the run (and the mouse hole's hand after it) happens
    // in every order of play. Returns whether it started.
    bool RunMouse1IfDue();
    engine::Seq RunMouse2();
    engine::Seq RemoveTree();
    engine::Seq RotateLever();
    engine::Seq GoDownTree();

    // The way back where it is not the plain step of the way-back table: the pipe room's long
    // step to cubicle 1, and the events that take the place of a plain step (nothing otherwise:
    // ViewsAhead makes the plain step from the table).
    std::optional<engine::LookaheadView> ViewAhead(engine::World& w, const GameManager& gm) const override;

protected:
    bool KeyWentDown() const override;  // Escape or Down Arrow, not while flying "Inside Tree4"
    engine::Seq FadeSequence(float t) override { return BottomFade(t); }

private:
    engine::ObjRef Obj(restroom::Index n) const;
    void StartEvent(viewgraph::Event e);
    // A relative Move that brings n to the local (x, y), computed when the step runs.
    engine::Seq MoveTo(engine::ObjRef n, float x, float y, float time);
};

}  // namespace game
