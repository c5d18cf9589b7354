#pragma once

#include <map>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"
#include "framework/localization/Languages.h"
#include "framework/ui/Clicks.h"

namespace ZUB::Localization {

/// Base of components that redo something at every change of language while they are enabled.
class LanguageFollower : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Refresh(Languages::Language lang) = 0;
};

/// Shows the current language's flag and its name in its own words.
class LangButton final : public LanguageFollower {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Refresh(Languages::Language lang) override { SetSprite(lang); }

    void SetSprite(Languages::Language lang);
    engine::Sprite GetLangSprite(Languages::Language lang) const;
    static std::string GetLangText(Languages::Language lang);
    engine::Image& GetButtonImage() const { return Owner().Require<engine::Image>(); }
    /// Each flag's file is named after its language.
    void ParseIcons();
    /// Fills the list with a toggle for each flag.
    void SpawnToggles();

private:
    std::vector<engine::Sprite> lang_array;
    std::map<Languages::Language, engine::Sprite> lang_icons;
    /// Hidden when there is no choice of language.
    engine::Ref<engine::Object> parentSettings;
    engine::Ref<engine::Object> toggles_parrent;
    engine::Template toggle_template;
    engine::Ref<engine::Text> language_text;
};

/// Chooses one language.
class LangToggle final : public ToggleButton {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;

    Languages::Language lang = Languages::Language::None;

private:
    void OnValueChanged(bool on) override;
};

/// The list of languages that slides in and out.
class SlidingPanel final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { Init(); }
    void OnDisable() override;

    void Init();
    /// Slides it the other way.
    void ShowMenu();
    float GetScrollPos(std::size_t index) const;
    void ScrollToActive(float pos) const;

private:
    engine::Vec2 Place() const;

    bool default_hidden = true;
    bool sliderShown = false;
    /// An arrow that turns over.
    engine::Ref<engine::Object> Rotator;
    engine::Ref<engine::ScrollView> scroller;
    /// In multiples of its own size.
    engine::Vec2 slide_direction{0};
    float sliderDeuration = 0.5F;
    std::vector<engine::Ref<LangToggle>> children;
};

/// Fills its text from the text table. The text it starts with is its default.
class LanguageTextKey final : public LanguageFollower {
public:
    void Describe(engine::Fields& fields) override;
    void Refresh(Languages::Language lang) override;

private:
    std::string text_key;
    std::string defaultValue;
};

/// The older form of `LanguageTextKey`, with its keys in an enum.
class LanguageText final : public LanguageFollower {
public:
    enum class AliasNames { play_btn };

    void Describe(engine::Fields& fields) override { fields("alias", alias); }
    void Refresh(Languages::Language lang) override;

private:
    AliasNames alias = AliasNames::play_btn;
};

}  // namespace ZUB::Localization

/// Shows one object in Russian, and another in every other language.
class LocalizationImages final : public ZUB::Localization::LanguageFollower {
public:
    void Describe(engine::Fields& fields) override;
    void Refresh(Languages::Language /*lang*/) override { CheckLang(); }
    void CheckLang() const;

private:
    engine::Ref<engine::Object> Ru;
    engine::Ref<engine::Object> EN;
};
