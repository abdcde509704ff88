// What the two continuous scroll arrows share: held by the pointer or by the arrow key, they
// pan the panorama smoothly until released or until its end. ScreenArrowScroll_Left and
// ScreenArrowScroll_Right differ only in their key and end test.
#pragma once
#include "engine/Input.h"
#include "engine/Registry.h"
#include "game/core/GameManager.h"

namespace game {

class ScreenArrowScroll : public engine::Component {
public:
    engine::ObjRef scrollShadow;  // carries the pan position
    float moveSpeed = 0;          // signed, world units per second
    float maxX = 0;               // largest camera x of the panorama
    float minX = 0;               // smallest camera x
    engine::ObjRef anotherArrow;  // the opposite scroll arrow

    void Start() override;
    void OnEnable() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void Update() override;

    // Every frame until stopped, or until the end of the panorama hides this arrow.
    engine::Seq ScrollMove();

    bool IsMouseDown() const { return isMouseDown; }
    bool IsKeydown() const { return isKeydown; }
    bool Panning() const { return IsRunning(moveCoroutine); }

protected:
    virtual engine::Key ScrollKey() const = 0;
    virtual bool AtEnd(float cameraX) const = 0;

private:
    bool Ready() const;  // shown, and no screen fade

    bool isMouseDown = false;  // the pointer holds this arrow
    bool isKeydown = false;    // the arrow key holds it
    engine::SeqHandle moveCoroutine;
    // taken when the component starts
    engine::ObjRef renderer;
    engine::CompRef<GameManager> gameManager;
    engine::ObjRef anotherArrowRenderer;
    engine::ObjRef mainCamera;
};

}  // namespace game
