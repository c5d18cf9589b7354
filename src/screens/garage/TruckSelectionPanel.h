#pragma once

#include "engine/ui/Controls.h"
#include "screens/garage/GarageTruck.h"

namespace screens {

/// The garage's carousel: three trucks in view, the middle one on offer.
class TruckSelectionPanel final : public engine::Component {
public:
    /// A truck's object with its type, as scene data may pair them.
    struct Truck {
        void Describe(engine::Fields& fields) {
            fields("TruckObject", TruckObject);
            fields("TruckType", TruckType);
        }

        engine::Ref<engine::Object> TruckObject;
        progress::TruckType TruckType = progress::TruckType::GreenTraktor;
    };

    /// World units between neighbours.
    static constexpr float SlotWidth = 11;

    static engine::Ref<TruckSelectionPanel>& instance();

    void Describe(engine::Fields& fields) override;
    void Awake() override { OpenSomeTrack(); }
    void Start() override;

    /// The left neighbour comes to the centre.
    void SwitchTruckToLeft();
    /// Also ends every tween, the arrows' hint among them.
    void SwitchTruckToRight();
    /// Hands the centre truck to the buffer, and offers to select it or, if it is locked, a video.
    void CheckSelectedTruck();
    /// A watched video lends the truck for one game. Without a video the player goes on all the same.
    void PlayAfterRewardedVideo();

    /// Drops the trucks that are no longer locked from the locked list.
    void OpenSomeTrack();
    void SetNoTouch() { nottouch = true; }
    void ArrowMove();
    void UpdateSelectedTruck() const;

private:
    void Update() override;

    /// Input waits while the carousel slides and while the scene changes.
    bool IsBusy() const;
    int IndexAt(int slot) const;
    /// Slots count from the centre.
    engine::Object& TruckAt(int slot) const;
    void Place(int slot) const;
    /// Brings the truck of slot -1 or 1 to the centre.
    void Slide(int side);
    void ShowButtons(bool select, bool video) const;

    GarageTruck::List _availableTrucks;
    GarageTruck::List _lockedTrucks;
    std::vector<engine::Ref<engine::Object>> _Arrows;
    engine::Ref<engine::Button> _truckSelectButton;
    engine::Ref<engine::Button> _revardedVideoButton;
    int _currentTruckIndex = 0;
    progress::TruckType _selectedTruckType = progress::TruckType::GreenTraktor;
    /// The arrows are due to start their hint.
    bool nottouch = false;
    /// A slide is running.
    bool isWork = false;
};

/// Makes a truck grow and climb onto the podium as its parent slides to the middle of the carousel.
class PodiumLift final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void LateUpdate() override;

    float sideScale = 1;
    float centerScale = 1;
    float height = 0;
};

}  // namespace screens
