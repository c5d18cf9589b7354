#pragma once

#include <string>
#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "screens/garage/GarageTruck.h"

namespace screens {

/// The map's truck strip: it slides in when a level is picked, lets the truck be changed, and starts the
/// level.
class LevelGarage final : public engine::Component {
public:
    static engine::Ref<LevelGarage>& instance();

    void Describe(engine::Fields& fields) override;
    void Start() override;

    /// Takes the picked level. With a lent truck only the play button comes in.
    void GetCurrLvl(const std::string& lvl);
    /// Marks the selected truck's card, and blocks the play button if that truck is locked and not lent.
    void CheckSelectedTruck();
    /// The picked level, or else the last played one. It uses up the pass.
    void StartGame();
    void PlayAfterRewardedVideo();

    void CenterToItem(const engine::Object& card);
    /// Hints that the strip scrolls, unless the player has found that out.
    void Shake();
    void OnTapDown();
    /// Drops the trucks that are no longer locked from the locked list.
    void OpenSomeTrack();

    progress::TruckType _selectedTruckType = progress::TruckType::GreenTraktor;

private:
    void SlideIn(bool withStrip) const;
    engine::Tween PulseButtons();
    /// There and back.
    void Nudge(float distance, const engine::Action& then);

    /// A card's first child is its selection marker.
    GarageTruck::List _availableTrucks;
    GarageTruck::List _lockedTrucks;
    std::vector<engine::Ref<engine::Object>> _truckIcons;
    engine::Ref<engine::Button> _truckSelectButton;
    engine::Ref<engine::CanvasGroup> _lockedTruckOffer;
    engine::Ref<engine::Object> _Buttons;
    engine::Ref<engine::Object> Carlist;
    std::string templvl;
    bool isShaked = false;
    engine::Ref<engine::ScrollView> _scrollRectComponent;
    /// The selected card.
    engine::Ref<engine::Object> track;
    engine::Tween shake;
    engine::Tween pulse;
    bool isTap = false;
};

/// A truck's button on the strip.
class SelectCar final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

    void SelectCarType() const;
    progress::TruckType GetTruckType() const { return truckType; }

private:
    progress::TruckType truckType = progress::TruckType::GreenTraktor;
    /// Shown while this truck is selected.
    engine::Ref<engine::Object> truckIcon;
    engine::Ref<engine::Button> but;
};

/// Shows the way on from a locked truck: a finger on a free one, and the video greyed while there is none.
class FreeTruckHint final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void LateUpdate() override;

    engine::Ref<engine::ScrollView> strip;
    engine::Ref<engine::Object> finger;
    engine::Ref<engine::Image> video;
};

}  // namespace screens
