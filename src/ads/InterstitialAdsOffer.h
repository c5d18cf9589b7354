#pragma once

#include "framework/scenes/SceneOffers.h"

namespace ZUB::ADS {

/// Shows an interstitial between two scenes, unless the one being left is in its list.
class InterstitialAdsBaseOffer : public SceneManagement::ISceneOffer {
public:
    bool IsEmpty() const override { return ScenesList().empty(); }
    bool IsValid() const override { return true; }
    /// After every other offer.
    int priority() const override { return -300; }
    SceneManagement::OfferReply TryShow(const std::string& current_scene,
                                        const std::string& target_scene) override;

protected:
    virtual bool CanBeShown(const std::string& current_scene) const {
        return !ScenesList().contains(current_scene);
    }
    virtual bool IsForceShow(const std::string& /*current_scene*/) const { return false; }
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

class InterstitialAdsOffer final : public InterstitialAdsBaseOffer {
public:
    SceneManagement::SceneSet ScenesList() const override { return not_allowed_interstitial; }

private:
    SceneManagement::SceneSet not_allowed_interstitial{"None", "MainMenu", "RateMeScene", "HomeADSBox",
                                                       "Tutorial"};
};

}  // namespace ZUB::ADS
