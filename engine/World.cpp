#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"

namespace engine {
namespace {
World* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

namespace detail {
uint64_t CurrentFrame() { return g_current ? g_current->frame() : 0; }
double CurrentTime() { return g_current ? g_current->time() : 0; }
}  // namespace detail

World::World() : audio_(std::make_unique<NullAudioBackend>()) {
    slots_.emplace_back();  // index 0 means "none"
    standIn_ = std::make_unique<GameObject>(this, ObjRef{}, "(missing)");
    g_current = this;
}

World::~World() {
    for (auto& r : seqs_)
        if (r.h) r.h.destroy();
    seqs_.clear();
    if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }
void World::makeCurrent() { g_current = this; }

GameObject& World::standIn() {
    // the stand-in absorbs writes through missing references; it lives as long as the world and
    // is cleared in place on every use, so a call that reads it while writing it stays valid
    standIn_->clearStandIn();
    return *standIn_;
}

// ---------------------------------------------------------------- objects

ObjRef World::CreateObject(const std::string& name, ObjRef parent) {
    uint32_t idx;
    if (!freeSlots_.empty()) {
        idx = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        idx = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    ObjRef r{idx, slots_[idx].gen};
    slots_[idx].obj = std::make_unique<GameObject>(this, r, name);
    GameObject* o = slots_[idx].obj.get();
    if (GameObject* p = Get(parent)) {
        o->parent_ = parent;
        o->touch();
        p->children_.push_back(r);
    } else {
        roots_.push_back(r);
    }
    // a new object starts active; it is "created" once it is active in the hierarchy
    if (!loading()) refreshActivation(*o);
    return r;
}

GameObject* World::Get(ObjRef r) const {
    if (r.index == 0 || r.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[r.index];
    if (s.gen != r.gen || !s.obj || s.obj->dead_) return nullptr;
    return s.obj.get();
}

Component* World::GetComponent(uint64_t id) const {
    auto i = comps_.find(id);
    return i == comps_.end() ? nullptr : i->second;
}

std::vector<ObjRef> World::Roots() const { return roots_; }

void World::collectDepthFirst(ObjRef r, std::vector<ObjRef>& out) const {
    GameObject* o = Get(r);
    if (!o) return;
    out.push_back(r);
    for (auto& c : o->children_) collectDepthFirst(c, out);
}

std::vector<ObjRef> World::AllObjects() const {
    std::vector<ObjRef> out;
    out.reserve(slots_.size());
    for (auto& r : roots_) collectDepthFirst(r, out);
    return out;
}

ObjRef World::Find(const std::string& p) const {
    if (p.find('/') != std::string::npos) {
        std::string path = p[0] == '/' ? p.substr(1) : p;
        size_t slash = path.find('/');
        std::string root = path.substr(0, slash);
        for (auto& r : roots_) {
            GameObject* o = Get(r);
            if (o && o->name_ == root) {
                if (slash == std::string::npos) return r;
                ObjRef f = o->Find(path.substr(slash + 1));
                if (!f.isNone()) return f;
            }
        }
        return {};
    }
    return FindByName(p);
}

ObjRef World::FindByName(const std::string& name) const {
    for (auto& r : AllObjects())
        if (Get(r)->name_ == name) return r;
    return {};
}

void World::onReparentFromRoot(ObjRef r) { std::erase(roots_, r); }
void World::onReparentToRoot(ObjRef r) {
    if (std::find(roots_.begin(), roots_.end(), r) == roots_.end()) roots_.push_back(r);
}

void World::onAttach(GameObject& o, Component& c) {
    c.id_ = nextCompId_++;
    comps_[c.id_] = &c;
    compOrder_.push_back(c.id_);
    if (!loading() && o.notifiedActive_) {
        c.awoken_ = true;
        c.Awake();
        if (Get(o.ref()) && o.notifiedActive_ && comps_.count(c.id_)) c.OnEnable();
    }
}

void World::refreshActivation(GameObject& start) {
    if (loading()) return;
    ObjRef r = start.ref();
    GameObject* o = Get(r);
    if (!o) return;
    bool act = o->activeInHierarchy();
    if (act != o->notifiedActive_) {
        o->notifiedActive_ = act;
        std::vector<uint64_t> ids;
        for (auto& c : o->components_) ids.push_back(c->id_);
        for (uint64_t id : ids) {
            Component* c = GetComponent(id);
            o = Get(r);
            if (!c || !o) continue;
            if (act) {
                if (!o->notifiedActive_) break;  // switched off again by an earlier callback
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                o = Get(r);
                if (o && o->notifiedActive_ && GetComponent(id)) c->OnEnable();
            } else {
                if (o->notifiedActive_) break;  // switched on again by an earlier callback
                stopSequencesOf(id);
                if (c->awoken_) c->OnDisable();
            }
        }
        o = Get(r);
        if (o && !act && o->audio && o->audio->playing) StopSource(r);
    }
    o = Get(r);
    if (!o) return;
    std::vector<ObjRef> kids = o->children_;
    for (auto& k : kids)
        if (GameObject* ko = Get(k)) refreshActivation(*ko);
}

void World::BeginLoad() { ++loading_; }

void World::EndLoad() {
    if (loading_ > 0) --loading_;
    if (loading_ > 0) return;
    std::vector<ObjRef> roots = roots_;
    for (auto& r : roots)
        if (GameObject* o = Get(r)) refreshActivation(*o);
}

ObjRef World::Instantiate(ObjRef original, std::optional<Vec3> worldPos, std::optional<Quat> worldRot, ObjRef parent) {
    GameObject* src = Get(original);
    if (!src) {
        LogOnce("copy of a missing object (ignored)");
        return {};
    }
    std::map<uint32_t, ObjRef> objMap;     // original index -> copy
    std::map<uint64_t, uint64_t> compMap;  // original component -> copy
    BeginLoad();
    std::function<ObjRef(GameObject&, ObjRef, bool)> copy = [&](GameObject& s, ObjRef par, bool top) -> ObjRef {
        ObjRef nr = CreateObject(top ? s.name_ + "(Clone)" : s.name_, par);
        GameObject* n = Get(nr);
        n->layer = s.layer;
        n->activeSelf_ = s.activeSelf_;
        n->localPos_ = s.localPos_;
        n->localEuler_ = s.localEuler_;
        n->localScale_ = s.localScale_;
        n->touch();
        n->sprite = s.sprite;
        n->area = s.area;
        n->text = s.text;
        n->slider = s.slider;
        n->audio = s.audio;
        if (n->audio) { n->audio->playing = false; n->audio->voice = -1; }
        n->animator = s.animator;
        n->camera = s.camera;
        n->persistent = s.persistent;
        n->cursor = s.cursor;
        n->clip = s.clip;
        if (s.modal) {
            n->modal = true;
            modals_.push_back(nr);
        }
        objMap[s.self_.index] = nr;
        for (auto& c : s.components_) {
            const ComponentClass* k = Registry::Get().Find(typeid(*c));
            if (!k) {
                LogOnce("a component of \"" + s.path() + "\" cannot be copied");
                continue;
            }
            Component* nc = Get(nr)->attach(k->clone(*c));
            compMap[c->id_] = nc->id_;
        }
        std::vector<ObjRef> kids = s.children_;
        for (auto& k : kids)
            if (GameObject* ko = Get(k)) copy(*ko, nr, false);
        return nr;
    };
    ObjRef root = copy(*src, parent, true);
    // references inside the copied subtree point at the copy
    for (auto& [oi, nr] : objMap) {
        GameObject* n = Get(nr);
        for (auto& c : n->components_) {
            ForEachReference(
                *c,
                [&](ObjRef& r) {
                    auto i = objMap.find(r.index);
                    if (i != objMap.end() && Get(r) && slots_[r.index].gen == r.gen) r = i->second;
                },
                [&](CompRefBase& cr) {
                    auto i = compMap.find(cr.id);
                    if (i != compMap.end()) cr.id = i->second;
                });
        }
        if (n->slider) {
            auto i = objMap.find(n->slider->handle.index);
            if (i != objMap.end()) n->slider->handle = i->second;
            auto j = compMap.find(n->slider->target.id);
            if (j != compMap.end()) n->slider->target.id = j->second;
        }
    }
    GameObject* n = Get(root);
    if (worldPos) n->setPosition(*worldPos);
    if (worldRot) n->setRotation(*worldRot);
    --loading_;
    if (!loading()) refreshActivation(*n);
    return root;
}

void World::Destroy(ObjRef r, double delay) {
    if (!Get(r)) return;
    if (delay > 0) {
        delayedDestroy_.push_back({time_ + delay, r});
        return;
    }
    destroyNow(r);
}

void World::destroyComponents(GameObject& o) {
    for (auto& c : o.components_) {
        stopSequencesOf(c->id_);
        for (auto& s : scheduled_)
            if (s.owner == c->id_) s.fn = nullptr;
        if (c->awoken_) c->OnDestroy();
        comps_.erase(c->id_);
    }
}

void World::destroyNow(ObjRef r) {
    GameObject* o = Get(r);
    if (!o) return;
    std::vector<ObjRef> sub;
    collectDepthFirst(r, sub);
    // leaving: the components hear they are no longer active, then that they are destroyed
    for (auto& s : sub) {
        GameObject* so = Get(s);
        if (!so) continue;
        if (so->notifiedActive_) {
            so->notifiedActive_ = false;
            for (auto& c : so->components_) {
                stopSequencesOf(c->id_);
                if (c->awoken_) c->OnDisable();
            }
        }
        if (so->audio && so->audio->playing) StopSource(s);
    }
    for (auto& s : sub) {
        GameObject* so = Get(s);
        if (!so) continue;
        destroyComponents(*so);
    }
    o = Get(r);
    if (!o) return;
    if (GameObject* p = Get(o->parent_)) std::erase(p->children_, r);
    else std::erase(roots_, r);
    for (auto& s : sub) {
        Slot& slot = slots_[s.index];
        if (!slot.obj || slot.gen != s.gen) continue;
        slot.obj->dead_ = true;
        graveyard_.push_back(std::move(slot.obj));
        slot.gen++;
        if (pressed_ == s) pressed_ = {};
        if (hovered_ == s) hovered_ = {};
    }
}

// ---------------------------------------------------------------- sequences

SeqHandle World::startSequence(Component& c, Seq s) {
    if (!s) return {};
    if (!c.owner_ || !c.owner_->notifiedActive_ || !GetComponent(c.id_)) {
        LogOnce("a sequence was started on an inactive object \"" + (c.owner_ ? c.owner_->path() : "") +
                "\" and does nothing");
        return {};
    }
    uint64_t id = nextSeqId_++;
    noteActed(c);
    seqs_.push_back({id, c.id_, s.release()});
    size_t i = seqs_.size() - 1;
    seqs_[i].running = true;
    Seq::Handle h = seqs_[i].h;
    h.promise().suspendedFrame = frame_;
    h.resume();
    // the body may have started further sequences: find the record again
    for (size_t k = 0; k < seqs_.size(); ++k)
        if (seqs_[k].id == id) {
            seqs_[k].running = false;
            if (seqs_[k].h.done() || seqs_[k].stopped) finishSequence(k);
            break;
        }
    return {id};
}

void World::finishSequence(size_t i) {
    if (seqs_[i].h) {
        seqs_[i].h.destroy();
        seqs_[i].h = {};
    }
    seqs_[i].stopped = true;
}

void World::stopSequence(uint64_t seqId) {
    for (size_t i = 0; i < seqs_.size(); ++i)
        if (seqs_[i].id == seqId && seqs_[i].h) {
            seqs_[i].stopped = true;
            if (!seqs_[i].running) finishSequence(i);
        }
}

void World::stopSequencesOf(uint64_t compId) {
    for (size_t i = 0; i < seqs_.size(); ++i)
        if (seqs_[i].owner == compId && seqs_[i].h) {
            seqs_[i].stopped = true;
            if (!seqs_[i].running) finishSequence(i);
        }
}

bool World::sequenceRunning(uint64_t seqId) const {
    for (auto& r : seqs_)
        if (r.id == seqId) return r.h && !r.stopped;
    return false;
}

void World::resumeSequences() {
    size_t n = seqs_.size();
    for (size_t i = 0; i < n && i < seqs_.size(); ++i) {
        if (!seqs_[i].h || seqs_[i].stopped || seqs_[i].running) continue;
        auto& p = seqs_[i].h.promise();
        if (p.suspendedFrame >= frame_) continue;
        bool due = false;
        switch (p.wait) {
            case WaitKind::Seconds: due = time_ + kTimeEpsilon >= p.resumeAt; break;
            case WaitKind::Frame: due = true; break;
            case WaitKind::Sequence: due = !sequenceRunning(p.waitFor); break;
            case WaitKind::None: due = true; break;
        }
        if (!due) continue;
        seqs_[i].running = true;
        Seq::Handle h = seqs_[i].h;
        h.resume();
        // records are only appended while sequences run (the list is tidied below), so the one
        // that ran is still at i, though the list may have moved in memory
        seqs_[i].running = false;
        if (seqs_[i].h.done() || seqs_[i].stopped) finishSequence(i);
    }
    std::erase_if(seqs_, [](const SeqRec& r) { return !r.h; });
}

// ---------------------------------------------------------------- scheduled calls

void World::schedule(Component& c, const std::string& name, double delay, std::function<void()> fn) {
    scheduled_.push_back({c.id_, name, time_ + delay, nextScheduleOrder_++, std::move(fn)});
}

void World::cancelScheduled(uint64_t compId, const std::string& name) {
    for (auto& s : scheduled_)
        if (s.owner == compId && s.name == name) s.fn = nullptr;
}

void World::cancelAllScheduled(uint64_t compId) {
    for (auto& s : scheduled_)
        if (s.owner == compId) s.fn = nullptr;
}

bool World::isScheduled(uint64_t compId, const std::string& name) const {
    for (auto& s : scheduled_)
        if (s.owner == compId && s.name == name && s.fn) return true;
    return false;
}

void World::runScheduled() {
    // due calls in the order of their due time, then of scheduling
    for (;;) {
        size_t best = scheduled_.size();
        for (size_t i = 0; i < scheduled_.size(); ++i) {
            auto& s = scheduled_[i];
            if (!s.fn || s.due > time_ + kTimeEpsilon) continue;
            if (best == scheduled_.size() || s.due < scheduled_[best].due ||
                (s.due == scheduled_[best].due && s.order < scheduled_[best].order))
                best = i;
        }
        if (best == scheduled_.size()) break;
        auto fn = std::move(scheduled_[best].fn);
        scheduled_[best].fn = nullptr;
        if (Component* owner = GetComponent(scheduled_[best].owner)) {
            noteActed(*owner);
            fn();
        }
    }
    std::erase_if(scheduled_, [](const Scheduled& s) { return !s.fn; });
}

// ---------------------------------------------------------------- frame loop

void World::startPending() {
    for (int pass = 0; pass < 8; ++pass) {
        bool any = false;
        std::vector<uint64_t> order = compOrder_;
        for (uint64_t id : order) {
            Component* c = GetComponent(id);
            if (!c || c->started_ || !c->awoken_) continue;
            if (!c->owner_->notifiedActive_) continue;
            c->started_ = true;
            any = true;
            startedKinds_.insert(&c->className());
            EmptyToNone(*c);
            c->Start();
        }
        if (!any) break;
    }
    std::erase_if(compOrder_, [this](uint64_t id) { return !comps_.count(id); });
}

bool World::anyModalActive() {
    std::erase_if(modals_, [this](ObjRef r) { return !Get(r); });
    for (ObjRef r : modals_)
        if (GameObject* o = Get(r); o && o->activeInHierarchy()) return true;
    return false;
}

void World::NotifyQuit() {
    std::vector<uint64_t> order = compOrder_;
    for (uint64_t id : order)
        if (Component* c = GetComponent(id); c && c->started_) c->OnApplicationQuit();
}

void World::updateAll() {
    std::vector<uint64_t> order = compOrder_;
    for (uint64_t id : order) {
        Component* c = GetComponent(id);
        if (!c || !c->enabled || !c->started_) continue;
        if (!c->owner_->notifiedActive_) continue;
        c->Update();
    }
}

void World::deliverPointer() {
    Vec3 wp = ScreenToWorld(input_.pointer());
    // only what is on screen can be hit: a point in the letterbox bars maps to the world beyond
    // the camera's view (a neighbouring screen), and nothing there answers
    ObjRef hit = onScreen(input_.pointer()) ? HitTest(wp.xy()) : ObjRef{};
    auto send = [this](ObjRef target, void (Component::*ev)()) {
        GameObject* o = Get(target);
        if (!o || !o->notifiedActive_) return;
        // a hover alone is not an act
        const bool acts = ev != &Component::OnPointerEnter && ev != &Component::OnPointerExit;
        std::vector<uint64_t> ids;
        for (auto& c : o->components_) ids.push_back(c->id_);
        for (uint64_t id : ids) {
            Component* c = GetComponent(id);
            o = Get(target);
            if (!c || !o || !o->notifiedActive_ || !c->enabled) continue;
            if (!c->started_) {
                c->started_ = true;
                startedKinds_.insert(&c->className());
                EmptyToNone(*c);
                c->Start();
            }
            if (acts) noteActed(*c);
            (c->*ev)();
        }
    };
    if (!(hit == hovered_)) {
        ObjRef old = hovered_;
        hovered_ = hit;
        send(old, &Component::OnPointerExit);
        send(hit, &Component::OnPointerEnter);
    }
    if (input_.GetButtonDown()) {
        pressed_ = hit;
        dragSlider(hit, wp.xy());
        send(hit, &Component::OnPointerDown);
    } else if (input_.GetButton() && !pressed_.isNone()) {
        dragSlider(pressed_, wp.xy());
        send(pressed_, &Component::OnPointerDrag);
    }
    if (input_.GetButtonUp() && !pressed_.isNone()) {
        ObjRef p = pressed_;
        pressed_ = {};
        if (hit == p) send(p, &Component::OnClick);
        send(p, &Component::OnPointerUp);
    }
}

// A slider follows the pointer while its track or its knob is held: the value is the place of
// the pointer along the track's own x axis.
void World::dragSlider(ObjRef held, Vec2 worldPoint) {
    GameObject* o = Get(held);
    if (!o) return;
    GameObject* s = o->slider ? o : Get(o->parent());
    if (!s || !s->slider || !s->activeInHierarchy()) return;
    if (s != o && !(s->slider->handle == held)) return;
    Slider& sl = *s->slider;
    if (sl.length <= 0) return;
    Vec3 local = s->worldMatrix().Inverse().Point({worldPoint.x, worldPoint.y, s->position().z});
    float t = std::clamp((local.x + sl.length / 2) / sl.length, 0.0f, 1.0f);
    sl.SetValue(*this, sl.min + t * (sl.max - sl.min));
}

void World::runDestructions() {
    for (size_t i = 0; i < delayedDestroy_.size();) {
        if (delayedDestroy_[i].first <= time_ + kTimeEpsilon) {
            ObjRef r = delayedDestroy_[i].second;
            delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
            destroyNow(r);
        } else {
            ++i;
        }
    }
    bool anyRunning = false;
    for (auto& r : seqs_) anyRunning |= r.running;
    if (!anyRunning) {
        for (auto& g : graveyard_) freeSlots_.push_back(g->self_.index);
        graveyard_.clear();
    }
}

void World::Step(float dt) {
    makeCurrent();
    ++frame_;
    dt_ = dt;
    time_ += dt;
    input_.BeginFrame();
    input_.SetKeysBlocked(anyModalActive());
    startPending();
    deliverPointer();
    updateAll();
    resumeSequences();
    runScheduled();
    runDestructions();
    applyAnimators();
    updateAudio();
    if (pendingScene_) {
        std::string n = *pendingScene_;
        pendingScene_.reset();
        LoadSceneNow(n);
    }
}

// ---------------------------------------------------------------- animators

// An active object's animator chooses its sprite's picture after the frame's updates: the first
// rule whose conditions all hold gives the frames, cycled at the rule's fps on the world's clock
// (one frame: that picture). A rule without frames, or no rule holding, leaves the picture.
void World::applyAnimators() {
    for (auto& r : AllObjects()) {
        GameObject* o = Get(r);
        if (!o || !o->animator || !o->sprite || !o->activeInHierarchy()) continue;
        const Animator& a = *o->animator;
        for (const AnimatorRule& rule : a.rules) {
            bool holds = true;
            for (const AnimatorRule::Cond& c : rule.when) {
                float v = a.GetFloat(c.param);
                if (c.op == "==") holds = v == c.value;
                else if (c.op == "!=") holds = v != c.value;
                else if (c.op == "<") holds = v < c.value;
                else if (c.op == ">") holds = v > c.value;
                else holds = false;
                if (!holds) break;
            }
            if (!holds) continue;
            if (!rule.frames.empty()) {
                size_t n = rule.frames.size();
                size_t k = n == 1 || rule.fps <= 0 ? 0 : static_cast<size_t>(std::floor(time_ * rule.fps)) % n;
                if (o->sprite->picture != rule.frames[k]) o->sprite->picture = rule.frames[k];
            }
            break;
        }
    }
}

// ---------------------------------------------------------------- camera

ObjRef World::mainCamera() const {
    for (auto& r : roots_) {
        GameObject* o = Get(r);
        if (o && o->camera && o->camera->main && o->activeInHierarchy()) return r;
    }
    for (auto& r : AllObjects()) {
        GameObject* o = Get(r);
        if (o->camera && o->camera->main) return r;
    }
    return {};
}

Vec3 World::ScreenToWorld(Vec2 s) const {
    GameObject* cam = Get(mainCamera());
    Vec3 c = cam ? cam->position() : Vec3{};
    CameraPart vp = (cam && cam->camera) ? *cam->camera : CameraPart{};
    float u = (s.x / float(screenW_) - vp.viewportX) / (vp.viewportW > 0 ? vp.viewportW : 1);
    float v = (s.y / float(screenH_) - vp.viewportY) / (vp.viewportH > 0 ? vp.viewportH : 1);
    return {c.x + (u - 0.5f) * kScreenWidth, c.y + (v - 0.5f) * kScreenHeight, c.z};
}

bool World::onScreen(Vec2 s) const {
    GameObject* cam = Get(mainCamera());
    CameraPart vp = (cam && cam->camera) ? *cam->camera : CameraPart{};
    float u = (s.x / float(screenW_) - vp.viewportX) / (vp.viewportW > 0 ? vp.viewportW : 1);
    float v = (s.y / float(screenH_) - vp.viewportY) / (vp.viewportH > 0 ? vp.viewportH : 1);
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

Vec2 World::WorldToScreen(Vec3 w) const {
    GameObject* cam = Get(mainCamera());
    Vec3 c = cam ? cam->position() : Vec3{};
    CameraPart vp = (cam && cam->camera) ? *cam->camera : CameraPart{};
    float u = (w.x - c.x) / kScreenWidth + 0.5f;
    float v = (w.y - c.y) / kScreenHeight + 0.5f;
    return {(vp.viewportX + u * vp.viewportW) * float(screenW_), (vp.viewportY + v * vp.viewportH) * float(screenH_)};
}

// ---------------------------------------------------------------- click areas and casts

namespace {
// The four corners of a box area in world units.
void WorldBox(const GameObject& o, Vec2 (&pts)[4]) {
    const ClickArea& a = *o.area;
    Mat4 m = o.worldMatrix();
    float hx = a.size.x / 2, hy = a.size.y / 2;
    Vec2 loc[4] = {{a.offset.x - hx, a.offset.y - hy}, {a.offset.x + hx, a.offset.y - hy},
                   {a.offset.x + hx, a.offset.y + hy}, {a.offset.x - hx, a.offset.y + hy}};
    for (int i = 0; i < 4; ++i) pts[i] = m.Point({loc[i].x, loc[i].y, 0}).xy();
}

std::vector<Vec2> WorldPolygon(const GameObject& o) {
    const ClickArea& a = *o.area;
    if (a.shape == AreaShape::Box) {
        Vec2 box[4];
        WorldBox(o, box);
        return {box[0], box[1], box[2], box[3]};
    }
    Mat4 m = o.worldMatrix();
    std::vector<Vec2> pts;
    pts.reserve(a.points.size());
    for (auto& p : a.points) pts.push_back(m.Point({p.x, p.y, 0}).xy());
    return pts;
}

void WorldCircle(const GameObject& o, Vec2& c, float& r) {
    Mat4 m = o.worldMatrix();
    c = m.Point({o.area->offset.x, o.area->offset.y, 0}).xy();
    float sx = Length(Vec2{m.m[0], m.m[1]}), sy = Length(Vec2{m.m[4], m.m[5]});
    r = o.area->radius * std::max(sx, sy);
}

bool PointInPolygon(const Vec2* poly, size_t n, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 &a = poly[i], &b = poly[j];
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x < x) in = !in;
        }
    }
    return in;
}

bool PointInPolygon(const std::vector<Vec2>& poly, Vec2 p) { return PointInPolygon(poly.data(), poly.size(), p); }

// fraction along a->b where it first crosses segment c->d, or -1
float SegSeg(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    Vec2 r = b - a, s = d - c;
    float den = Cross(r, s);
    if (std::fabs(den) < 1e-12f) return -1;
    float t = Cross(c - a, s) / den;
    float u = Cross(c - a, r) / den;
    if (t >= 0 && t <= 1 && u >= 0 && u <= 1) return t;
    return -1;
}
}  // namespace

bool World::insideClip(const GameObject& o, Vec2 p) const {
    const float hw = o.clip->x * 0.5f, hh = o.clip->y * 0.5f;
    Mat4 m = o.worldMatrix();
    const Vec2 c[4] = {m.Point({-hw, -hh, 0}).xy(), m.Point({hw, -hh, 0}).xy(), m.Point({hw, hh, 0}).xy(),
                       m.Point({-hw, hh, 0}).xy()};
    return PointInPolygon(c, 4, p);
}

bool World::areaContains(const GameObject& o, Vec2 p) const {
    if (o.area->shape == AreaShape::Circle) {
        Vec2 c;
        float r;
        WorldCircle(o, c, r);
        return Length(p - c) <= r;
    }
    if (o.area->shape == AreaShape::Box) {  // the common case, without a list on the heap
        Vec2 box[4];
        WorldBox(o, box);
        return PointInPolygon(box, 4, p);
    }
    auto poly = WorldPolygon(o);
    return poly.size() >= 3 && PointInPolygon(poly, p);
}

bool World::segmentHits(const GameObject& o, Vec2 a, Vec2 b, float& frac) const {
    if (areaContains(o, a)) {
        frac = 0;
        return true;
    }
    if (o.area->shape == AreaShape::Circle) {
        Vec2 c;
        float r;
        WorldCircle(o, c, r);
        Vec2 d = b - a, f = a - c;
        float A = Dot(d, d), B = 2 * Dot(f, d), C = Dot(f, f) - r * r;
        float disc = B * B - 4 * A * C;
        if (A <= 0 || disc < 0) return false;
        float t = (-B - std::sqrt(disc)) / (2 * A);
        if (t < 0 || t > 1) return false;
        frac = t;
        return true;
    }
    const auto& poly = WorldPolygon(o);
    float best = 2;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        float t = SegSeg(a, b, poly[j], poly[i]);
        if (t >= 0 && t < best) best = t;
    }
    if (best > 1) return false;
    frac = best;
    return true;
}

ObjRef World::HitTest(Vec2 p, uint32_t mask) const {
    ObjRef best;
    float bestZ = 0;
    int bestOrder = 0;
    // depth first in scene order, past an object that is off and everything under it (none of
    // it is active in the hierarchy): the same objects in the same order as AllObjects() with
    // the activeInHierarchy() test, without the list and the walks up to the root
    auto visit = [&](auto&& self, ObjRef r) -> void {
        GameObject* o = Get(r);
        if (!o || !o->activeSelf_ || o->dead_ || o->isStandIn()) return;
        if (o->clip && !insideClip(*o, p)) return;  // nothing under it is clickable outside its box
        if (o->area && o->area->enabled && (mask & (1u << (o->layer & 31))) && areaContains(*o, p)) {
            float z = o->position().z;
            int order = o->sprite ? o->sprite->order : 0;
            if (best.isNone() || z < bestZ || (z == bestZ && order >= bestOrder)) {
                best = r;
                bestZ = z;
                bestOrder = order;
            }
        }
        for (const ObjRef& c : o->children_) self(self, c);
    };
    for (const ObjRef& r : roots_) visit(visit, r);
    return best;
}

std::string World::CursorKind() const {
    GameObject* o = Get(hovered_);
    if (!o || !o->area || !o->area->enabled || !o->activeInHierarchy()) return "pointer";
    if (!o->cursor.empty()) return o->cursor;
    if (o->area->shape == AreaShape::Box) {
        Mat4 m = o->worldMatrix();
        float sx = Length(Vec2{m.m[0], m.m[1]}), sy = Length(Vec2{m.m[4], m.m[5]});
        if (o->area->size.x * sx > 0.9f * kScreenWidth && o->area->size.y * sy > 0.9f * kScreenHeight) return "pointer";
    }
    return "hand";
}

std::vector<ClickSpot> World::ClickableSpots(float maxScreenShare) const {
    std::vector<ClickSpot> out;
    GameObject* cam = Get(mainCamera());
    const Vec2 c = cam ? cam->position().xy() : Vec2{};
    const float halfW = kScreenWidth / 2, halfH = kScreenHeight / 2;
    for (auto& r : AllObjects()) {
        GameObject* o = Get(r);
        if (!o->area || !o->area->enabled || !o->activeInHierarchy()) continue;
        Vec2 centre, lo, hi;
        if (o->area->shape == AreaShape::Circle) {
            float rad;
            WorldCircle(*o, centre, rad);
            lo = centre - Vec2{rad, rad};
            hi = centre + Vec2{rad, rad};
        } else {
            const auto& poly = WorldPolygon(*o);
            if (poly.empty()) continue;
            lo = hi = poly[0];
            for (auto& p : poly) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            const Vec2 first = poly[0];
            centre = (lo + hi) * 0.5f;
            // a bent polygon may not hold the middle of its bounds: then its first corner's
            // neighbourhood stands for it
            if (!areaContains(*o, centre)) centre = first + (centre - first) * 0.1f;
        }
        // only what the camera shows, and nothing that covers most of the screen (covers,
        // veils, catchers of stray clicks)
        if (std::fabs(centre.x - c.x) > halfW || std::fabs(centre.y - c.y) > halfH) continue;
        if ((hi.x - lo.x) > maxScreenShare * kScreenWidth && (hi.y - lo.y) > maxScreenShare * kScreenHeight) continue;
        // and only where a click would reach it
        if (!(HitTest(centre) == r)) continue;
        out.push_back({r, centre});
    }
    return out;
}

RayHit World::Raycast(Vec2 origin, Vec2 dir, float distance, uint32_t mask) const {
    float len = Length(dir);
    if (len <= 1e-12f || distance <= 0) {
        RayHit h;
        h.object = HitTest(origin, mask);
        h.point = origin;
        return h;
    }
    return Linecast(origin, origin + dir * (distance / len), mask);
}

RayHit World::Linecast(Vec2 a, Vec2 b, uint32_t mask) const {
    RayHit best;
    float bestFrac = 2;
    for (auto& r : AllObjects()) {
        GameObject* o = Get(r);
        if (!o->area || !o->area->enabled || !o->activeInHierarchy()) continue;
        if (!(mask & (1u << (o->layer & 31)))) continue;
        float f;
        if (segmentHits(*o, a, b, f) && f < bestFrac) {
            bestFrac = f;
            best.object = r;
            best.fraction = f;
            best.point = a + (b - a) * f;
        }
    }
    return best;
}

// ---------------------------------------------------------------- audio

void World::setAudioBackend(std::unique_ptr<AudioBackend> b) {
    audio_ = b ? std::move(b) : std::make_unique<NullAudioBackend>();
}

const AudioClip* World::Clip(const std::string& name) {
    auto i = clips_.find(name);
    if (i != clips_.end()) return i->second.length >= 0 ? &i->second : nullptr;
    AudioClip c;
    c.name = name;
    c.file = AssetPath("audio/" + name + ".wav");
    c.length = c.file.empty() ? -1 : WavLengthSeconds(c.file);
    if (c.length < 0) LogOnce("sound \"" + name + "\" is missing");
    auto& slot = clips_[name] = c;
    return slot.length >= 0 ? &slot : nullptr;
}

void World::PlaySource(ObjRef r) {
    GameObject* o = Get(r);
    if (!o || !o->audio) return;
    auto& a = *o->audio;
    if (a.playing) StopSource(r);
    soundsPlayed_.push_back(a.clip);
    const AudioClip* c = Clip(a.clip);
    a.playing = true;
    a.startedAt = time_;
    a.voice = c ? audio_->Play(*c, a.loop, mixer_.GroupGain(a.group)) : -1;
    playingSources_.push_back(r);
}

void World::StopSource(ObjRef r) {
    GameObject* o = Get(r);
    if (!o || !o->audio || !o->audio->playing) return;
    if (o->audio->voice >= 0) audio_->Stop(o->audio->voice);
    o->audio->playing = false;
    o->audio->voice = -1;
    std::erase(playingSources_, r);
}

void World::updateAudio() {
    std::erase_if(playingSources_, [this](ObjRef r) {
        GameObject* o = Get(r);
        if (!o || !o->audio || !o->audio->playing) return true;
        if (!o->audio->loop) {
            const AudioClip* c = Clip(o->audio->clip);
            if (!c || time_ - o->audio->startedAt >= c->length) {
                o->audio->playing = false;
                return true;
            }
        }
        return false;
    });
    if (mixer_.version() != mixerVersionApplied_) {
        mixerVersionApplied_ = mixer_.version();
        for (auto& r : playingSources_) {
            GameObject* o = Get(r);
            if (o && o->audio->voice >= 0) audio_->SetGain(o->audio->voice, mixer_.GroupGain(o->audio->group));
        }
    }
}

float World::Random01() {
    return static_cast<float>(rng_() >> 8) * (1.0f / 16777215.0f);
}

// ---------------------------------------------------------------- scenes

void World::LoadScene(const std::string& name) { pendingScene_ = name; }

bool World::LoadSceneNow(const std::string& name) {
    makeCurrent();
    for (auto& r : AllObjects()) {
        GameObject* o = Get(r);
        if (o && o->persistent && !o->parent_.isNone()) o->SetParent({}, true);
    }
    std::vector<ObjRef> roots = roots_;
    for (auto& r : roots) {
        GameObject* o = Get(r);
        if (o && !o->persistent) destroyNow(r);
    }
    pressed_ = {};
    hovered_ = {};
    if (!loader_) {
        Log("no scene loader: cannot load scene \"" + name + "\"");
        return false;
    }
    BeginLoad();
    bool ok = loader_(*this, name);
    EndLoad();
    sceneName_ = name;
    return ok;
}

// ---------------------------------------------------------------- state dump

void World::addDumpHook(std::string key, std::function<void(nlohmann::json&)> fn) {
    for (auto& h : dumpHooks_)
        if (h.first == key) {
            h.second = std::move(fn);
            return;
        }
    dumpHooks_.push_back({std::move(key), std::move(fn)});
}

namespace {
nlohmann::json V3(Vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }
nlohmann::json C4(Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }
}  // namespace

void World::Note(const std::string& list, const std::string& item) { notes_[list].insert(item); }

void World::DumpRecord(nlohmann::json& out) const {
    auto names = [](const std::set<const std::string*>& kinds) {
        std::set<std::string> n;
        for (const std::string* k : kinds) n.insert(*k);
        return nlohmann::json(std::vector<std::string>(n.begin(), n.end()));
    };
    out = nlohmann::json::object();
    out["componentsStarted"] = names(startedKinds_);
    out["componentsActed"] = names(actedKinds_);
    for (auto& [list, items] : notes_) out[list] = std::vector<std::string>(items.begin(), items.end());
}

void World::DumpState(nlohmann::json& out) const {
    using nlohmann::json;
    out["time"] = time_;
    out["frame"] = frame_;
    out["scene"] = sceneName_;
    json objs = json::array();
    json texts = json::array();
    for (auto& r : AllObjects()) {
        GameObject* o = Get(r);
        json j;
        j["path"] = o->path();
        j["active"] = o->activeSelf();
        j["activeInHierarchy"] = o->activeInHierarchy();
        j["position"] = V3(o->localPosition());
        j["world"] = V3(o->position());
        j["rotation"] = V3(o->localEulerAngles());
        j["scale"] = V3(o->localScale());
        if (o->sprite) {
            j["picture"] = o->sprite->picture;
            j["tint"] = C4(o->sprite->tint);
            j["order"] = o->sprite->order;
        }
        if (o->area) j["clickable"] = o->area->enabled;
        if (o->text) {
            j["text"] = o->text->text;
            j["textColor"] = C4(o->text->color);
            if (o->activeInHierarchy() && !o->text->text.empty() && o->text->color.a > 0)
                texts.push_back({{"path", o->path()}, {"text", o->text->text}});
        }
        if (o->slider) j["slider"] = o->slider->value;
        if (o->audio) j["sound"] = {{"clip", o->audio->clip}, {"playing", o->audio->playing}, {"loop", o->audio->loop}};
        if (o->animator) j["animator"] = o->animator->params;
        objs.push_back(std::move(j));
    }
    out["objects"] = std::move(objs);
    out["texts"] = std::move(texts);
    json playing = json::array();
    for (auto& r : playingSources_)
        if (GameObject* o = Get(r)) playing.push_back(o->audio->clip);
    out["sounds"] = {{"played", soundsPlayed_}, {"playing", playing}};
    out["mixer"] = json::object();
    for (const char* p : {"MasterVolume", "BGMVolume", "SFXVolume"}) {
        float v;
        if (mixer_.GetFloat(p, v)) out["mixer"][p] = v;
    }
    out["log"] = LogLines();
    DumpRecord(out["record"]);
    for (auto& [k, fn] : dumpHooks_) {
        json j;
        fn(j);
        out[k] = std::move(j);
    }
}

}  // namespace engine
