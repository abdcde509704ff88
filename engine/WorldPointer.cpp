// Pointer routing: which click area the pointer is over, the enter, exit, press, drag, click
// and release it sends there, the sliders it drags, and the look of the pointer.
#include "engine/World.h"

#include <algorithm>

#include "engine/Registry.h"

namespace engine {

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

}  // namespace engine
