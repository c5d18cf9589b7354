#pragma once

#include "framework/scenes/SceneOffers.h"

namespace RateMePlugin {

/// Leads a scene change through the rating dialog's scene, and resumes it afterwards.
class RataMeBaseOffer : public ZUB::SceneManagement::SceneOfferBase {
public:
    int priority() const override { return 50; }
    /// Always, off Android and the editor.
    bool IsEmpty() const override;

protected:
    bool CanBeShown(const std::string& current_scene) override;
    ZUB::SceneManagement::OfferReply OnShow(const std::string& current_scene) override;

    // Obsolete hooks.
    virtual bool ExtraConditions(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {
        return true;
    }
    virtual void OnShowDialog(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {}
    virtual bool IsCanBeShown(const std::string& /*current_scene*/) { return true; }

private:
    static void OnCloseDialog(bool positive);
};

/// Offers the dialog at most twice in the game's life: after the first plays of levels 2 and 5.
class RateMeOffer final : public RataMeBaseOffer {
public:
    ZUB::SceneManagement::SceneSet ScenesList() const override { return rate_me_after_end; }
    std::string OfferScene() const override { return "RateMeScene"; }

private:
    bool CanBeShown(const std::string& current_scene) override;

    ZUB::SceneManagement::SceneSet rate_me_after_end{"Level_2", "Level_5"};
};

}  // namespace RateMePlugin
