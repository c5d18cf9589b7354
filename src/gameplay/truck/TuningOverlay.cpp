/*
 * Draws a toggle button and, while open, one row that picks a value of the truck and one that
 * changes it. Edits go through pointers straight into the truck's fields, except for the mass,
 * which belongs to the rigid body and is written back at the end.
 */
#include "gameplay/truck/TuningOverlay.h"

#include "ads/AdsManager.h"
#include "engine/graphics/Screen.h"
#include "gameplay/truck/Vehicle2D.h"

namespace gameplay {

using namespace engine;

namespace {

// On a screen 1080 high a button is 180 wide and 135 high.
Vec2 ButtonSize() { return Screen::Size().y / Vec2{6, 8}; }
float FontSize() { return Screen::Size().y / 20; }

}  // namespace

void TuningOverlay::Start() { ZUB::ADS::AdsManager::HideSmallBanner(); }

int TuningOverlay::Stepper(int row, std::string_view text) {
    constexpr float TextButtons = 4;
    const Vec2 size = ButtonSize();
    // The row is six buttons wide and ends at the right edge: at 1920 by 1080 it starts at 840,
    // with the text from 1020 to 1740.
    const float left = Screen::Size().x - (TextButtons + 2) * size.x;
    const float top = static_cast<float>(row) * size.y;
    const bool down = Button({left, top, size.x, size.y}, "<", FontSize());
    Button({left + size.x, top, TextButtons * size.x, size.y}, text, FontSize());
    const bool up = Button({Screen::Size().x - size.x, top, size.x, size.y}, ">", FontSize());
    return static_cast<int>(up) - static_cast<int>(down);
}

void TuningOverlay::OnGui() {
    const Vec2 size = ButtonSize();
    // While open, the toggle moves below the two stepper rows so that it doesn't cover them.
    const Rect toggle{Screen::Size().x - size.x, isOpenEditor ? 2 * size.y : 0, size.x, size.y};
    if (Button(toggle, isOpenEditor ? "Deactivate" : "Activate", FontSize())) isOpenEditor = !isOpenEditor;
    if (!isOpenEditor) return;

    auto& truck = Owner().Require<Vehicle2D>();
    float mass = truck.Rigidbody().Mass();
    const std::array<std::pair<std::string_view, float*>, 6> values{{
        {"Вес машинки", &mass},
        {"Сила підйому", &truck.tiltPower},
        {"Крутящий момент", &truck.torque},
        {"Максимальна швидкість", &truck._maxSpeed},
        {"Максимальні обороти коліс", &truck._maxWheelsRotationSpeed},
        {"Максимальна кутова швидкість", &truck._maxAngularVelocity},
    }};
    const auto count = static_cast<int>(values.size());
    // Adding the count keeps the remainder from going negative: "<" at index 0 gives (0 + 6 - 1) %
    // 6 = 5.
    index = (index + count + Stepper(0, values.at(index).first)) % count;
    float& value = *values.at(index).second;
    value += static_cast<float>(Stepper(1, fmt::format("{}", value)));
    if (mass != truck.Rigidbody().Mass()) truck.Rigidbody().SetMass(mass);
}

}  // namespace gameplay
