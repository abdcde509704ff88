/*
 * Each frame, Update takes every line's horizontal distance from the camera and sets its z
 * rotation from a table of leans, blended linearly between entries and held at the end values
 * beyond it.
 */
#include "game/components/BackgroundLineRotation.h"

#include <array>
#include <cmath>

namespace game {

void BackgroundLineRotation::Describe(engine::Schema<BackgroundLineRotation>& s) {
    s.summary("Background lines that lean by how far they stand from the camera: upright in front of it, leaning out towards the sides.");
    s.field("mainCamera", &BackgroundLineRotation::mainCamera);
    s.field("lines", &BackgroundLineRotation::lines);
}

namespace {
// The lean every 250 units from 1500 left of the camera to 1500 right of it.
constexpr float kStep = 250;
constexpr std::array<float, 13> kLean = {-74, -70.5f, -65, -57, -44, -25, 0, 25, 44, 57, 65, 70.5f, 74};
}  // namespace

float BackgroundLineRotation::LineAngle(float d) {
    // Integer division gives 13 / 2 = 6 steps; the table needs an odd count so that its middle
    // entry, 0, falls at d = 0.
    const float first = -kStep * float(kLean.size() / 2);  // -1500
    const float last = -first;
    if (d <= first) return kLean.front();
    if (d >= last) return kLean.back();
    // For d = 300, u is 7.2, so i = 7, f = 0.2 and the lean is 25 + 19 * 0.2 = 28.8.
    const float u = (d - first) / kStep;
    size_t i = size_t(std::floor(u));
    // Keeps kLean[i + 1] inside the table should rounding bring u up to 12.
    if (i >= kLean.size() - 1) i = kLean.size() - 2;
    const float f = u - float(i);
    return kLean[i] + (kLean[i + 1] - kLean[i]) * f;
}

void BackgroundLineRotation::Update() {
    const float c = mainCamera->localPosition().x;
    for (const engine::ObjRef& line : lines)
        line->setRotation(engine::Quat::Euler({0, 0, LineAngle(line->localPosition().x - c)}));
}

PORCELAIN_COMPONENT(BackgroundLineRotation)

}  // namespace game
