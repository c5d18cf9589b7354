#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace ZUB::SceneManagement {

enum class OfferReply : std::uint8_t {
    Skipped,
    /// The offer has redirected the transition to its own scene.
    ShownNoAds,
    /// The offer has started a full-screen ad, whose close continues the transition.
    ShowWithAds,
};

using SceneSet = std::set<std::string, std::less<>>;

/// Something that is asked, at full cover in every transition, whether it must come first.
class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    /// It has nothing to do in this build, and is not registered.
    virtual bool IsEmpty() const = 0;
    /// Asked before every use; an invalid offer is dropped.
    virtual bool IsValid() const = 0;
    /// Higher is asked first.
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    virtual SceneSet ScenesList() const = 0;
    /// Empty for an offer without a scene of its own.
    virtual std::string OfferScene() const { return {}; }
};

/// Marks a class as one of the game's offers: the loader makes one of each when it first needs them.
struct InitializeSceneOfferAttribute {
    template <std::derived_from<ISceneOffer> T>
    static void Mark() {
        Mark([] { return std::make_shared<T>(); });
    }

    static void Mark(std::function<std::shared_ptr<ISceneOffer>()> make);
};

/// An offer that shows its own scene on leaving certain scenes, now and then, while the device is online.
class SceneOfferBase : public ISceneOffer {
public:
    static constexpr float default_interval = 120;

    bool IsEmpty() const override;
    bool IsValid() const override { return true; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

    virtual float Interval(const std::string& /*current_scene*/) const { return default_interval; }
    bool IsDelayShowPassed(const std::string& current_scene) const;

protected:
    virtual bool CanBeShown(const std::string& current_scene);
    virtual OfferReply OnShow(const std::string& current_scene);
    virtual OfferReply OnClose();

    bool allowOnSameScene = false;

private:
    /// Game time at which its scene was last left.
    double last_show_time = std::numeric_limits<float>::lowest();
};

/// Keeps the screen awake in the scenes of its list.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    static void SetSleepTimeout(bool neverSleep);

    bool IsEmpty() const override;
    bool IsValid() const override;
    int priority() const override { return 80; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

    virtual bool IsNeverSleepScreen() const { return false; }
    virtual bool IsNotSleep(const std::string& target_scene) const {
        return ScenesList().contains(target_scene);
    }
};

}  // namespace ZUB::SceneManagement
