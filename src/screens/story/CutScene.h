#pragma once

#include <array>

#include "engine/graphics/Camera.h"
#include "screens/story/Actor.h"

namespace screens {

/// The intro story: a hand-timed cartoon in eleven stages, which ends in the garage.
class CutScene final : public engine::Component {
public:
    /// Stored once the story has begun.
    static constexpr std::string_view SeenKey = "seeCat";

    void Describe(engine::Fields& fields) override;
    void Start() override;

    void PlayStory(float seconds);
    /// Runs the next stage, if there is one.
    void Story();

    void CharactersSortingOrder(int orderPibbet, int OrderDrusko, int OrderWendle) const;
    void RedCarRound() { CarRound(objCarRed); }
    void GreenCarRound() { CarRound(objCarGreen); }
    void BlueCarRound() { CarRound(objCarBlue); }

private:
    template <std::size_t Count>
    using Points = std::array<engine::Ref<engine::Object>, Count>;

    /// How one of the three friends runs to the other end of the track.
    struct Dash {
        float seconds = 0;
        const char* running = "run_g";
        const char* arrived = "idle_control_g";
    };

    void Opening();
    void RunBack();
    void RunAgain();
    void CloseUp();
    void PibbetBoasts();
    void RoundLunetta();
    void WideShot();
    void LunettaComes();
    void GatherAtPodium();
    void Jump();
    void Finale();

    void LeapOntoPodium();
    void LunettaCrosses();
    void Run(Actor::Facing towards, Dash pibbet, Dash drusko, Dash wendle) const;
    void FaceAll(Actor::Facing side) const;
    /// Whoever gets to that end first passes behind the others.
    void SortFor(Actor::Facing towards, float seconds);
    void CarRound(const Actor& car);
    engine::Tween Drive(const Actor& car, const char* animation, std::size_t point, float seconds) const;
    void Cut(std::size_t shot) const;

    /// On game time.
    void After(float seconds, std::function<void()> call);
    engine::Action Then(std::function<void()> call) { return {this, std::move(call)}; }

    engine::Ref<engine::Colored> SkipButton;
    engine::Ref<engine::Camera> cam;
    Actor objPibbet, objLunetta, objDrusko, objWendle, objTavvik;
    Actor objCarRed, objCarGreen, objCarBlue;
    /// The left and right ends of the track, then the top of the jump and the landing.
    Points<4> pPibbet, pDrusko;
    Points<2> pWendle, pLunatta;
    /// The corners of the track, then those of a round about Lunetta.
    Points<8> pCars;
    Points<6> pCam;
    /// Seconds before the first stage.
    float delay = 1;
    /// The one that `Story` runs next.
    std::size_t stage = 0;
};

}  // namespace screens
