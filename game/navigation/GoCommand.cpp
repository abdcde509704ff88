#include "game/navigation/GoCommand.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <deque>
#include <set>
#include <map>
#include <memory>
#include <sstream>

#include "engine/Script.h"
#include "engine/World.h"
#include "game/core/GameManager.h"
#include "game/core/ScriptConditions.h"
#include "game/navigation/Navigation.h"
#include "game/navigation/ViewGraph.h"

namespace game {

using View = std::optional<std::string>;

namespace {

std::string Name(const View& v) { return v ? "\"" + *v + "\"" : "null"; }
std::string Key(const View& v) { return v ? "v:" + *v : "null"; }

constexpr double kMoveTimeout = 10;   // game seconds a move may take to change the view
constexpr double kCoverTimeout = 10;  // ... a cover may stay up before a move
constexpr double kEventTimeout = 20;  // ... an event's own view may last
constexpr double kHitTimeout = 5;     // ... an entry's object may stay unclickable
constexpr double kBackRetap = 0.75;   // a way back not taken yet is tried again after this
constexpr int kMaxMoves = 40;
constexpr int kBackTries = 6;         // a way back not taken is tried again this often
constexpr float kPanMargin = 480;     // world units kept clear of the screen's edges (the scroll arrows)
constexpr int kMaxTurns = 6;           // side turns that bring a click on screen (a ring of four walls)
constexpr float kCentre = 960;        // a pan on the panorama brings the point this near the middle
constexpr int kStableFrames = 3;      // frames the camera and the background keep still on arrival

// The way back out of a view: its entry's `leave`, else the bottom arrow, to the view the
// way-back graph names (or, for a view without a row there, to the view it is entered from).
std::optional<GoMove> WayBack(const std::string& view, const ViewEntries& entries) {
    auto of = entries.Of(view);
    for (const ViewEntry* e : of)
        if (e->leave.kind != ViewAction::None) return GoMove{e->leaveTo ? *e->leaveTo : e->from, e, true, e->leave};
    if (const viewgraph::ViewStep* row = viewgraph::Find(view))
        return GoMove{row->next ? View(row->next) : std::nullopt, nullptr, true, {}};
    if (!of.empty()) return GoMove{of.front()->from, of.front(), true, {}};
    return std::nullopt;
}

}  // namespace

std::vector<GoMove> PlanWalk(const View& from, const View& to, const ViewEntries& entries) {
    // breadth first over the views: entries forward, ways back
    struct Seen {
        View view;
        std::string prev;
        GoMove move;
    };
    std::map<std::string, Seen> seen;
    std::deque<View> queue{from};
    seen[Key(from)] = {from, "", {}};
    while (!queue.empty()) {
        View v = queue.front();
        queue.pop_front();
        if (v == to) break;
        std::vector<GoMove> moves;
        for (const ViewEntry& e : entries.entries())
            if (e.from == v) moves.push_back({View(e.view), &e, false, e.enter});
        if (v)
            if (auto back = WayBack(*v, entries)) moves.push_back(*back);
        for (GoMove& m : moves) {
            if (seen.count(Key(m.to))) continue;
            seen[Key(m.to)] = {m.to, Key(v), m};
            queue.push_back(m.to);
        }
    }
    std::vector<GoMove> path;
    if (from == to || !seen.count(Key(to))) return path;
    for (std::string k = Key(to); k != Key(from); k = seen[k].prev) path.insert(path.begin(), seen[k].move);
    return path;
}

engine::Vec2 ClickPoint(engine::World& w, engine::ObjRef obj, bool& found) {
    engine::GameObject* o = w.Get(obj);
    found = o != nullptr;
    if (!o) return {};
    if (!o->area) return o->position().xy();
    engine::Vec2 local = o->area->offset;
    if (o->area->shape == engine::AreaShape::Polygon && !o->area->points.empty()) {
        local = {};
        for (auto& p : o->area->points) local = local + p;
        local = local * (1.0f / float(o->area->points.size()));
    }
    return o->worldMatrix().Point({local.x, local.y, 0}).xy();
}

namespace {

bool CoverClear(GameManager& gm) {
    return !gm.fade->activeInHierarchy() && !gm.gameClearFade->activeInHierarchy() &&
           !gm.gameClearFade_Dark->activeInHierarchy();
}

std::string PathOf(engine::World& w, engine::ObjRef o) {
    std::string path;
    for (engine::GameObject* g = w.Get(o); g; g = w.Get(g->parent())) path = g->name() + (path.empty() ? "" : "/" + path);
    return path;
}

std::string Fmt(engine::Vec2 p) {
    std::ostringstream s;
    s << std::lround(p.x) << " " << std::lround(p.y);
    return s.str();
}

// `gallery FOLDER`: every view `go` reaches is drawn once, the first time, into FOLDER as
// <slug>.png (the view's name in lower case and dashes; the panorama is "panorama").
struct Gallery {
    std::string folder;
    std::set<std::string> shot;
};
Gallery& TheGallery() {
    static Gallery g;
    return g;
}

std::string Slug(const View& v) {
    if (!v) return "panorama";
    std::string s;
    for (char c : *v) {
        if (std::isalnum(static_cast<unsigned char>(c))) s += char(std::tolower(static_cast<unsigned char>(c)));
        else if (!s.empty() && s.back() != '-') s += '-';
    }
    while (!s.empty() && s.back() == '-') s.pop_back();
    return s;
}

class GoTask : public engine::ScriptTask {
public:
    explicit GoTask(View target) : target_(std::move(target)) {}

    Status Next(engine::World& w, std::string& commands, std::string& error) override {
        GameManager* gm = GameManager::instance;
        if (!gm) return Fail(error, "there is no game manager");
        if (!loaded_) {
            std::string why;
            if (!EnsureViewEntries(why)) return Fail(error, why);
            loaded_ = true;
            if (target_ && CurrentViewEntries().Of(*target_).empty())
                return Fail(error, "no views file has an entry for " + Name(target_) + " (" + DefaultViewsFolder() +
                                       " or the folder of `views`)");
        }
        const double now = w.time();
        const View cur = gm->nowPosition;
        if (trail_.empty()) trail_ = Name(cur);
        switch (phase_) {
            case Phase::Plan: return Plan(w, *gm, cur, now, commands, error);
            case Phase::Pan: return Pan(w, now, commands, error);
            case Phase::Await: return Await(w, *gm, cur, now, commands, error);
            case Phase::Settle: return Settle(w, *gm, cur, now, commands);
        }
        return Status::Done;
    }

private:
    enum class Phase { Plan, Pan, Await, Settle };

    Status Fail(std::string& error, const std::string& why) {
        error = why + (trail_.find(" -> ") == std::string::npos ? "" : " (walked " + trail_ + ")");
        return Status::Failed;
    }
    void Deadline(double now, double seconds) { deadline_ = now + seconds; }

    Status Plan(engine::World& w, GameManager& gm, const View& cur, double now, std::string& commands,
                std::string& error) {
        if (cur == target_) {
            phase_ = Phase::Settle;
            Deadline(now, 5);
            stable_ = 0;
            return Status::More;
        }
        if (!CoverClear(gm)) {
            if (!waitingCover_) Deadline(now, kCoverTimeout);
            waitingCover_ = true;
            if (now >= deadline_) return Fail(error, "a cover stays up in view " + Name(cur));
            return Status::More;
        }
        waitingCover_ = false;
        const ViewEntries& entries = CurrentViewEntries();
        std::vector<GoMove> path = PlanWalk(cur, target_, entries);
        if (path.empty()) {
            if (cur && !entries.Knows(cur) && !viewgraph::Find(cur)) {
                // the view of a running event ("Fly Pigeon", "Run Mouse"): it ends by itself
                before_ = cur;
                move_ = GoMove{};
                move_.back = true;
                what_ = "the event of view " + Name(cur);
                phase_ = Phase::Await;
                Deadline(now, kEventTimeout);
                eventWait_ = true;
                return Status::More;
            }
            std::string froms;
            if (target_)
                for (const ViewEntry* e : entries.Of(*target_)) froms += (froms.empty() ? "" : ", ") + Name(e->from);
            return Fail(error, "no way from view " + Name(cur) + " to " + Name(target_) +
                                   (froms.empty() ? "" : ": its entries start from " + froms));
        }
        if (++moves_ > kMaxMoves) return Fail(error, "gave up after " + std::to_string(kMaxMoves) + " moves");
        move_ = path.front();
        before_ = cur;
        eventWait_ = false;
        const std::string at = move_.entry ? " (" + move_.entry->where + ")" : "";
        if (!move_.back) {
            what_ = move_.action.Describe() + at + ", the entry of " + Name(move_.to) + " from " + Name(cur);
        } else {
            what_ = (move_.action.kind == ViewAction::None ? std::string("the bottom arrow")
                                                             : move_.action.Describe() + at) +
                    " out of " + Name(cur);
        }

        // where it clicks, and whether that is on screen and clickable
        const ViewAction& a = move_.action;
        engine::Vec2 point{};
        engine::ObjRef target;
        if (a.kind == ViewAction::None) {
            target = nav::ScreenArrow(1);
            if (!nav::Shown(target)) {
                commands = "key tap Escape\n";
                return Moved(now);
            }
        } else if (a.kind == ViewAction::ClickObject) {
            target = w.Find(a.path);
            if (!w.Get(target)) return Fail(error, "no object " + engine::QuoteScriptWord(a.path) + ": " + what_);
        } else if (a.kind == ViewAction::ClickWorld) {
            point = a.point;
        } else {
            commands = "key tap " + a.key + "\n";
            return Moved(now);
        }
        if (target) {
            bool found = false;
            point = ClickPoint(w, target, found);
        }
        if (!cur && !Centred(w, point)) {
            panKey_ = point.x > CameraX(w) ? "Right" : "Left";
            panTo_ = point;
            lastCamX_ = CameraX(w);
            still_ = 0;
            phase_ = Phase::Pan;
            --moves_;  // the move is made once the panorama has panned
            commands = "key down " + panKey_ + "\n";
            return Status::More;
        }
        // off the screen of a view that turns or steps sideways ("Turn Around"'s ring of walls,
        // the "Back Wall" strip), where random play or an earlier step may have left it: a turn
        // towards the point, as a player would tap the side arrow, until it is on screen
        if (cur && !InScreen(w, point) && turns_ < kMaxTurns) {
            const std::string mode = ArrowMode();
            if (mode == "middle" || mode == "scroll") {
                ++turns_;
                --moves_;
                commands = std::string("key tap ") + (point.x < CameraX(w) ? "Left" : "Right") + "\nwait 0.8\n";
                return Status::More;
            }
        }
        // off the screen of a view that does not pan, a click reaches nothing
        if (cur && !InScreen(w, point)) {
            engine::Vec3 c = Pos(w, w.mainCamera());
            return Fail(error, "the click at " + Fmt(point) + " is off the screen (the camera is at " +
                                   Fmt(c.xy()) + "): " + what_);
        }
        // the inventory's second page covers the right edge of the screen: back to the first
        // page when it is in the way of a click on the world
        {
            engine::ObjRef hit = w.HitTest(point);
            const std::string hitPath = w.Get(hit) ? PathOf(w, hit) : "";
            const bool onInventory = hitPath.rfind("Main Camera/UI/Inventory", 0) == 0 &&
                                     !(target && PathOf(w, target).rfind("Main Camera/UI/Inventory", 0) == 0);
            engine::ObjRef back = nav::At(gm.inventoryArrows, 1, "inventoryArrows");
            if (onInventory && w.Get(back) && back->activeInHierarchy() && back->areaEnabled()) {
                bool f = false;
                engine::Vec2 bp = ClickPoint(w, back, f);
                --moves_;
                commands = "click at world " + Fmt(bp) + "\nwait 0.7\n";
                return Status::More;
            }
        }
        if (target) {
            engine::ObjRef hit = w.HitTest(point);
            if (!(hit == target)) {
                if (!waitingHit_) Deadline(now, kHitTimeout);
                waitingHit_ = true;
                --moves_;
                if (now < deadline_) return Status::More;
                return Fail(error, "the click at " + Fmt(point) + " lands on " +
                                       (w.Get(hit) ? engine::QuoteScriptWord(PathOf(w, hit)) : std::string("nothing")) +
                                       ", not on its object (is its click area off?): " + what_);
            }
        }
        waitingHit_ = false;
        commands = "click at world " + Fmt(point) + "\n";
        return Moved(now);
    }

    Status Moved(double now) {
        panned_ = false;
        turns_ = 0;
        phase_ = Phase::Await;
        Deadline(now, kMoveTimeout);
        lastTry_ = now;
        return Status::More;
    }

    Status Pan(engine::World& w, double now, std::string& commands, std::string& error) {
        (void)now;
        float x = CameraX(w);
        still_ = std::fabs(x - lastCamX_) < 0.01f ? still_ + 1 : 0;
        lastCamX_ = x;
        // towards the middle of the screen (the inventory's pages and the arrows cover its
        // edges), or as far as the panorama goes when the point is on screen there
        const bool middle = Middle(w, panTo_);
        if (middle || (still_ > 30 && OnScreen(w, panTo_))) {
            commands = "key up " + panKey_ + "\nwait frame\n";
            phase_ = Phase::Plan;
            panned_ = !middle;
            return Status::More;
        }
        if (still_ > 30) {
            commands = "key up " + panKey_ + "\n";
            phase_ = Phase::Plan;
            return Fail(error, "the panorama does not pan to " + Fmt(panTo_) + " (the camera stays at x " +
                                   std::to_string(std::lround(x)) + "): " + what_);
        }
        return Status::More;
    }

    Status Await(engine::World&, GameManager& gm, const View& cur, double now, std::string& commands,
                 std::string& error) {
        bool arrived = move_.back || eventWait_ ? cur != before_ : cur == move_.to;
        if (arrived) {
            backTries_ = 0;
            trail_ += " -> " + Name(cur);
            phase_ = Phase::Plan;
            // on the way, a view the gallery has no picture of yet is drawn once it keeps still
            if (!TheGallery().folder.empty() && !TheGallery().shot.count(Slug(cur))) {
                phase_ = Phase::Settle;
                Deadline(now, 5);
                stable_ = 0;
            }
            return Status::More;
        }
        if (now >= deadline_) {
            if (eventWait_) return Fail(error, what_ + " did not end within " + std::to_string(int(kEventTimeout)) + " s");
            return Fail(error, "after " + what_ + ", the view is " + Name(cur) + " (arrows " + ArrowMode() + ")");
        }
        // a way back the game did not take yet (the arrow was not shown, a fade ran): again
        if (move_.back && !eventWait_ && cur == before_ && now - lastTry_ >= kBackRetap && CoverClear(gm)) {
            if (++backTries_ > kBackTries)
                return Fail(error, what_ + " was tried " + std::to_string(kBackTries) + " times and the view stays " +
                                       Name(cur) + " (arrows " + ArrowMode() + ")");
            lastTry_ = now;
            phase_ = Phase::Plan;
            --moves_;
        }
        (void)commands;
        return Status::More;
    }

    Status Settle(engine::World& w, GameManager& gm, const View& cur, double now, std::string& commands) {
        engine::Vec3 cam = Pos(w, w.mainCamera());
        engine::Vec3 bg = Pos(w, gm.backGround_Restroom);
        engine::Vec3 bgs = gm.backGround_Restroom->localScale();
        bool still = Near(cam, lastCam_) && Near(bg, lastBg_) && Near(bgs, lastBgScale_);
        lastCam_ = cam;
        lastBg_ = bg;
        lastBgScale_ = bgs;
        stable_ = still && CoverClear(gm) ? stable_ + 1 : 0;
        if (stable_ < kStableFrames && now < deadline_) return Status::More;
        Gallery& g = TheGallery();
        if (!g.folder.empty() && !g.shot.count(Slug(cur))) {
            g.shot.insert(Slug(cur));
            commands = "screenshot " + engine::QuoteScriptWord(g.folder + "/" + Slug(cur) + ".png") + "\n";
            return Status::More;  // the picture, then on
        }
        if (cur == target_) return Status::Done;
        phase_ = Phase::Plan;  // a view on the way, or something took the player on
        return Status::More;
    }

    static engine::Vec3 Pos(engine::World& w, engine::ObjRef o) {
        engine::GameObject* g = w.Get(o);
        return g ? g->position() : engine::Vec3{};
    }
    static bool Near(engine::Vec3 a, engine::Vec3 b) {
        return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f && std::fabs(a.z - b.z) < 0.01f;
    }
    static float CameraX(engine::World& w) { return Pos(w, w.mainCamera()).x; }
    // within the middle of the screen, clear of what covers its sides; after a pan that went as
    // far as it could, on screen is enough
    bool Centred(engine::World& w, engine::Vec2 p) const { return panned_ ? OnScreen(w, p) : Middle(w, p); }
    static bool Middle(engine::World& w, engine::Vec2 p) {
        engine::Vec3 c = Pos(w, w.mainCamera());
        return std::fabs(p.x - c.x) <= kCentre && std::fabs(p.y - c.y) <= 1080 - 60;
    }
    // anywhere on the screen
    static bool InScreen(engine::World& w, engine::Vec2 p) {
        engine::Vec3 c = Pos(w, w.mainCamera());
        return std::fabs(p.x - c.x) < 1920 && std::fabs(p.y - c.y) < 1080;
    }
    static bool OnScreen(engine::World& w, engine::Vec2 p) {
        engine::Vec3 c = Pos(w, w.mainCamera());
        return std::fabs(p.x - c.x) <= 1920 - kPanMargin && std::fabs(p.y - c.y) <= 1080 - 60;
    }

    View target_;
    Phase phase_ = Phase::Plan;
    bool loaded_ = false;
    int moves_ = 0;
    double deadline_ = 0, lastTry_ = 0;
    bool waitingCover_ = false, waitingHit_ = false, eventWait_ = false;
    View before_;
    GoMove move_;
    std::string what_, trail_;
    std::string panKey_;
    engine::Vec2 panTo_{};
    float lastCamX_ = 0;
    int still_ = 0, stable_ = 0;
    bool panned_ = false;  // the last pan went as far as it could
    int backTries_ = 0;    // a way back tried again and again
    int turns_ = 0;        // side turns made to bring the next click on screen
    engine::Vec3 lastCam_{}, lastBg_{}, lastBgScale_{};
};

// `select ITEM`: selects the item wherever it is in the inventory, turning the page first when
// its slot is on the other one (an order of the walkthrough puts items in other slots).
class SelectTask : public engine::ScriptTask {
public:
    explicit SelectTask(std::string item) : item_(std::move(item)) {}
    Status Next(engine::World& w, std::string& commands, std::string& error) override {
        GameManager* gm = GameManager::instance;
        if (!gm) {
            error = "there is no game manager";
            return Status::Failed;
        }
        const Inventory& inv = gm->inventory;
        if (inv.inventorySelectString == item_) return Status::Done;
        int slot = -1;
        std::string held;
        for (int i = 0; i < kInventorySlots && i < int(inv.haveItem.size()); ++i) {
            if (inv.haveItem[i] && *inv.haveItem[i] == item_ && slot < 0) slot = i;
            if (inv.haveItem[i]) held += (held.empty() ? "" : ", ") + std::to_string(i) + ": " + *inv.haveItem[i];
        }
        if (slot < 0) {
            error = "\"" + item_ + "\" is not in the inventory (" + (held.empty() ? "it is empty" : "it holds " + held) + ")";
            return Status::Failed;
        }
        // only clicks count: the frames spent waiting for a page to finish sliding do not
        if (moves_ > 6) {
            error = "clicking slot " + std::to_string(slot) + " does not select \"" + item_ + "\" (" +
                    (inv.inventorySelectString ? "\"" + *inv.inventorySelectString + "\" is selected" : "nothing is selected") + ")";
            return Status::Failed;
        }
        engine::ObjRef frame = nav::At(gm->inventorys, slot, "inventorys");
        bool found = false;
        engine::Vec2 p = ClickPoint(w, frame, found);
        engine::Vec3 cam = w.Get(w.mainCamera()) ? w.Get(w.mainCamera())->position() : engine::Vec3{};
        // its page is not shown (off screen, or where a click does not reach it: the first page
        // while the second shows), and so the page arrow that is
        // (a click on the slot that did not select it counts as not reaching it: the page turns)
        const bool reachable = found && std::fabs(p.x - cam.x) <= 1920 && std::fabs(p.y - cam.y) <= 1080 &&
                               w.HitTest(p) == frame && !clickedSlot_;
        if (!reachable) {
            for (auto& a : gm->inventoryArrows)
                if (a->activeInHierarchy() && a->areaEnabled()) {
                    bool f = false;
                    engine::Vec2 ap = ClickPoint(w, a, f);
                    std::ostringstream c;
                    c << "click at world " << ap.x << " " << ap.y << "\nwait 0.7\n";
                    commands = c.str();
                    clickedSlot_ = false;
                    ++moves_;
                    return Status::More;
                }
            if (waited_++ < 120) return Status::More;  // a page still sliding
            error = "slot " + std::to_string(slot) + " is off screen and no page arrow is shown";
            return Status::Failed;
        }
        std::ostringstream c;
        c << "click at world " << p.x << " " << p.y << "\nwait frame\n";
        commands = c.str();
        clickedSlot_ = true;
        ++moves_;
        return Status::More;
    }

private:
    std::string item_;
    int moves_ = 0, waited_ = 0;
    bool clickedSlot_ = false;
};

// `views FOLDER`: read when the script is read, so a faulty views file stops it before the run.
class DoneTask : public engine::ScriptTask {
public:
    Status Next(engine::World&, std::string&, std::string&) override { return Status::Done; }
};

struct Registration {
    Registration() {
        engine::RegisterScriptCommand(
            "go", [](const std::vector<std::string>& a, std::string& error) -> std::unique_ptr<engine::ScriptTask> {
                if (a.size() != 1) {
                    error = "\"go\" takes one view name (null: the plain panorama)";
                    return nullptr;
                }
                return std::make_unique<GoTask>(a[0] == "null" ? View() : View(a[0]));
            });
        engine::RegisterScriptCommand(
            "select", [](const std::vector<std::string>& a, std::string& error) -> std::unique_ptr<engine::ScriptTask> {
                if (a.size() != 1) {
                    error = "\"select\" takes an item's name (its identity name: select \"Toilet Paper\")";
                    return nullptr;
                }
                return std::make_unique<SelectTask>(a[0]);
            });
        engine::RegisterScriptCommand(
            "gallery", [](const std::vector<std::string>& a, std::string& error) -> std::unique_ptr<engine::ScriptTask> {
                if (a.size() != 1) {
                    error = "\"gallery\" takes the folder the pictures of the views go to";
                    return nullptr;
                }
                if (TheGallery().folder != a[0]) TheGallery() = Gallery{a[0], {}};
                return std::make_unique<DoneTask>();
            });
        engine::RegisterScriptCommand(
            "views", [](const std::vector<std::string>& a, std::string& error) -> std::unique_ptr<engine::ScriptTask> {
                if (a.size() != 1) {
                    error = "\"views\" takes a views file or a folder of them";
                    return nullptr;
                }
                static std::string loaded;  // read once, when the script is read
                if (loaded != a[0]) {
                    if (!LoadCurrentViewEntries(a[0], error)) return nullptr;
                    loaded = a[0];
                }
                return std::make_unique<DoneTask>();
            });
    }
} registration;

}  // namespace
}  // namespace game
