/*
 * Judges the running game after a frame and keeps the reason for the first rule it finds broken.
 * Check brings the set of managers up to date, then runs the fade, inventory, log and arrow checks
 * in that order and stops at the first that fails. A double fade cover, an inventory mismatch and
 * a fault line in the log fail at once, while a lone cover and wrong arrows are timed against the
 * world clock. Those start times and the place in the log live between calls, so one object has to
 * follow one world from frame to frame.
 */
#include "tools/monkey/Invariants.h"

#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "game/core/GameManager.h"
#include "game/navigation/ViewGraph.h"

namespace monkey {
namespace {

using engine::ObjRef;

// Log lines that only a fault writes.
const char* const kFaultLines[] = {
    "use of a destroyed object",
    "use of an empty object reference",
    "is not in the text table",
    "has no text table",
    "does not exist",
    "is not in screenArrow",
    "is not in inventoryArrows",
    "no game manager",
    "no data manager",
    "no audio manager",
    "is not a text element",
    "cannot be given",
    "stands outside the slots",
};

// Views that a running sequence sets so that no view check passes: any arrows go there.
const std::set<std::string> kMarkerViews = {"Fly Pigeon", "Run Mouse",     "Open Door",        "On Character",
                                            "Ending",     "Elevator Move", "EyeOpeningEffect", "FlushWater",
                                            "On Lever",   "pumping",       "PipeRoomDoor",     "Fly pigeon"};

// An arrow counts only at full alpha, so one still fading in or out is taken as hidden. An empty
// reference is hidden too.
bool Shown(ObjRef o) {
    engine::GameObject* g = o.get();
    return g && g->activeInHierarchy() && g->tint().a == 1 && g->areaEnabled();
}

}  // namespace

Invariants::Invariants(engine::World& world) : w(world), logSeen(engine::LogLines().size()) {}

// Returns false so that a check can report and leave in one statement. A later failure does not
// replace the first reason.
bool Invariants::Fail(const std::string& why) {
    if (failure.empty()) failure = why;
    return false;
}

void Invariants::TrackManagers() {
    // Rebuilt only when the current instance changes, which spares a walk over all objects on each
    // frame.
    if (game::GameManager::instance == lastInstance) return;
    lastInstance = game::GameManager::instance;
    managers.clear();
    for (ObjRef r : w.AllObjects())
        if (engine::GameObject* o = r.get())
            if (auto* gm = o->GetComponent<game::GameManager>()) managers.insert(gm);
}

bool Invariants::Fades() {
    int up = 0;
    for (game::GameManager* gm : managers)
        if (gm->fade.get() && gm->fade->activeInHierarchy()) ++up;
    if (up > 1) return Fail(std::to_string(up) + " fade covers are up at once");
    if (up == 0) {
        // A frame with no cover up ends the timing, so the next cover gets the full limit for
        // itself.
        fadeSince = -1;
    } else if (fadeSince < 0) {
        fadeSince = w.time();
    } else if (w.time() - fadeSince > kFadeLimit) {
        return Fail("the fade cover has been up for " + std::to_string(int(w.time() - fadeSince)) + " s");
    }
    return true;
}

bool Invariants::Inventory() {
    game::GameManager* gm = game::GameManager::instance;
    if (!gm) return true;
    const game::Inventory& inv = gm->inventory;
    std::set<engine::GameObject*> pictures;
    for (size_t s = 0; s < inv.haveItem.size() && s < inv.itemImages.size(); ++s) {
        engine::GameObject* p = inv.itemImages[s].get();
        bool up = p && p->activeSelf();
        if (inv.haveItem[s] && !up)
            return Fail("slot " + std::to_string(s) + " holds \"" + *inv.haveItem[s] + "\" but shows no picture");
        if (!inv.haveItem[s] && up)
            return Fail("slot " + std::to_string(s) + " is empty but shows the picture \"" + p->path() + "\"");
        // Only pictures that are up are collected, so empty slots may share a hidden object.
        if (up && !pictures.insert(p).second)
            return Fail("the picture \"" + p->path() + "\" stands in two slots");
    }
    if (inv.inventorySelectString) {
        int s = inv.inventorySelectInt;
        // The range tests come first so that haveItem is not read outside its bounds. An emptied
        // slot differs from the selected name and fails too.
        if (s < 0 || s >= int(inv.haveItem.size()) || inv.haveItem[s] != inv.inventorySelectString)
            return Fail("the selected item \"" + *inv.inventorySelectString + "\" is not in its slot " +
                        std::to_string(s));
    }
    return true;
}

// A fault line is left without moving logSeen past it, so a further call would stop at the same
// line.
bool Invariants::Log() {
    const auto& lines = engine::LogLines();
    if (logSeen > lines.size()) logSeen = 0;  // the log keeps its last lines only
    for (; logSeen < lines.size(); ++logSeen)
        for (const char* f : kFaultLines)
            if (lines[logSeen].find(f) != std::string::npos) return Fail("log: " + lines[logSeen]);
    return true;
}

// What is wrong with the arrows for the view now ("" when nothing).
std::string Invariants::ArrowsWrong() {
    game::GameManager* gm = game::GameManager::instance;
    if (!gm || gm->screenArrow.size() < 6) return "";
    // Arrows are not judged behind a fade cover.
    if (gm->fade.get() && gm->fade->activeInHierarchy()) return "";
    const auto& a = gm->screenArrow;
    const bool scroll = Shown(a[4]) || Shown(a[5]);
    const bool out = Shown(a[1]) || Shown(a[2]) || Shown(a[3]) || Shown(a[0]);
    ObjRef cam = w.mainCamera();
    if (!cam.get()) return "";
    engine::Vec3 c = cam->position();
    if (!gm->nowPosition) {
        // the plain panorama: its scroll arrows only (elsewhere with no view: title, intro, turn round)
        bool panorama = std::fabs(c.y) < 1 && c.x > -1 && c.x < 3739;
        if (panorama && out) return "an arrow other than the scroll arrows shows on the plain panorama";
        return "";
    }
    if (kMarkerViews.count(*gm->nowPosition)) return "";
    if (scroll) return "a scroll arrow shows in the view \"" + *gm->nowPosition + "\"";
    // a view the bottom arrow leaves (it has a way back) shows a way out: an arrow, or at least
    // something to click (a paper held up close is put down by a click beside it)
    if (game::viewgraph::Find(gm->nowPosition) && !out && w.ClickableSpots(100.0f).empty())
        return "nothing leads out of the view \"" + *gm->nowPosition + "\" (no arrow, nothing to click)";
    return "";
}

bool Invariants::Arrows() {
    if (trace)
        if (game::GameManager* gm = game::GameManager::instance; gm && gm->screenArrow.size() >= 6) {
            std::string now = "view " + gm->nowPosition.value_or("(none)") + ", arrows";
            for (int i = 0; i < 6; ++i) now += Shown(gm->screenArrow[i]) ? " " + std::to_string(i) : "";
            now += gm->fade.get() && gm->fade->activeInHierarchy() ? ", fade up" : "";
            if (now != traced) std::fprintf(stderr, "monkey: %.3f s: %s\n", w.time(), now.c_str());
            traced = now;
        }
    std::string why = ArrowsWrong();
    // The clock restarts whenever the reason changes. A reason first seen at 10 s fails at the
    // first check after 14 s; if another takes its place at 13 s, that one has until 17 s.
    if (why.empty() || why != arrowsWrongWhy) {
        arrowsWrongWhy = why;
        arrowsWrongSince = why.empty() ? -1 : w.time();
        return true;
    }
    if (w.time() - arrowsWrongSince > kArrowGrace) return Fail(why + " (for " + std::to_string(kArrowGrace) + " s)");
    return true;
}

bool Invariants::Check() {
    // Has to come first: Fades goes through the managers gathered here.
    TrackManagers();
    return Fades() && Inventory() && Log() && Arrows();
}
}  // namespace monkey
