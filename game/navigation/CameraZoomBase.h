// What CameraZoom and CameraZoomScroolShadow share: clicked in their own view, they enter a
// close-up under a short screen fade by moving and scaling the restroom background, set the
// arrow mode and switch their object lists.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"
#include "engine/World.h"

namespace game {

class GameManager;

class CameraZoomBase : public engine::Component {
public:
    static constexpr float kFade = 0.15f;

    bool colliderOff = true;  // switch the own click area off when zooming
    std::optional<std::string> nowPosition;
    std::optional<std::string> changePosition;
    engine::ObjRef backGround;
    float moveX = 0, moveY = 0;  // the background's local position in the close-up
    float zoomX = 0, zoomY = 0;  // its local scale
    std::vector<engine::ObjRef> onObjects, offObjects;
    std::vector<engine::ObjRef> transparencyOnObjects, transparencyOffObjects;
    std::vector<engine::ObjRef> colliderOnObjects, colliderOffObjects;

    void OnClick() override;

    engine::Seq ZoomC();
    void Zoom();
    // For the views ahead: what BeforeBackground will place, as it would now.
    virtual void BeforeBackgroundAhead(engine::World&, const GameManager&, engine::LookaheadView&) const {}

protected:
    // Runs after the view is set and before the background moves.
    virtual void BeforeBackground() {}
    virtual void SetArrows() = 0;

    // The fields in their order, with the arrow field (its name differs) in its place.
    template <class T, class M>
    static void DescribeZoom(engine::Schema<T>& s, const char* arrowField, M T::*arrow) {
        s.template field<bool>("colliderOff", &T::colliderOff);
        s.template field<std::optional<std::string>>("nowPosition", &T::nowPosition);
        s.template field<std::optional<std::string>>("changePosition", &T::changePosition);
        s.template field<engine::ObjRef>("backGround", &T::backGround);
        s.template field<float>("moveX", &T::moveX);
        s.template field<float>("moveY", &T::moveY);
        s.template field<float>("zoomX", &T::zoomX);
        s.template field<float>("zoomY", &T::zoomY);
        s.field(arrowField, arrow);
        using List = std::vector<engine::ObjRef>;
        s.template field<List>("onObjects", &T::onObjects);
        s.template field<List>("offObjects", &T::offObjects);
        s.template field<List>("transparencyOnObjects", &T::transparencyOnObjects);
        s.template field<List>("transparencyOffObjects", &T::transparencyOffObjects);
        s.template field<List>("colliderOnObjects", &T::colliderOnObjects);
        s.template field<List>("colliderOffObjects", &T::colliderOffObjects);
    }
};

}  // namespace game
