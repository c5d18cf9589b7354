/*
 * Puts the current language on screen and lets the player change it. A `LanguageFollower`
 * refreshes itself when enabled and again at each `OnLanguageLoaded` event until it is disabled;
 * the button, the texts and the images build on that. A `LangToggle` that goes on calls
 * `Languages::SetLanguage`, and the followers learn of the change through the event, not from the
 * toggle. `SlidingPanel` moves the list of toggles and scrolls to the current one, so the toggles
 * have to exist before its `Init` gathers them.
 */
#include "framework/localization/LanguageControls.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/services/NextFrameCall.h"
#include "framework/ui/DoSmoothInstruction.h"

using namespace engine;
using Language = Languages::Language;

namespace ZUB::Localization {

// The refresh makes up for changes missed while the component was disabled, since the event
// reaches it only between `OnEnable` and `OnDisable`.
void LanguageFollower::OnEnable() {
    Refresh(Languages::GetLanguage());
    LocalizationManager::OnLanguageLoaded().Add({this, &LanguageFollower::Refresh});
}

// Object and method must be the same pair that `OnEnable` added, or the handler would stay
// registered.
void LanguageFollower::OnDisable() {
    LocalizationManager::OnLanguageLoaded().Remove({this, &LanguageFollower::Refresh});
}

void LangButton::Describe(Fields& fields) {
    fields("lang_array", lang_array);
    fields("parentSettings", parentSettings);
    fields("toggles_parrent", toggles_parrent);
    fields("toggle_template", toggle_template);
    fields("language_text", language_text);
}

// The icons come before the toggles, because `SpawnToggles` makes one copy for each entry of
// `lang_icons`. `Refresh` needs them as well, to find its flag.
void LangButton::Awake() {
    if (parentSettings && Languages::available_languages().size() <= 1) parentSettings->SetActive(false);
    ParseIcons();
    if (toggles_parrent && toggle_template) SpawnToggles();
}

void LangButton::ParseIcons() {
    for (const Sprite flag : lang_array) {
        if (!flag) continue;
        // Just the last part of the path counts: a sprite named "flags/French" gives "French",
        // which is then matched with the enumerator of that name.
        const std::string_view name = Split(flag.Name(), '/').back();
        if (const Language lang = Utils::ToEnum(name, Language::None); lang != Language::None) {
            // If two flags name the same language, the later one in `lang_array` wins.
            lang_icons[lang] = flag;
        } else {
            Log::Info(fmt::format("LangButton: Key are not language {}", name));
        }
    }
}

// The old children are destroyed at once, not later, because the loop waits for the list to become
// empty. The new toggles follow the order of the map, which is that of the enum's numbers and not
// that of `lang_array`.
void LangButton::SpawnToggles() {
    while (!toggles_parrent->Children().empty()) toggles_parrent->Child(0).DestroyNow();
    for (const auto& icon : lang_icons) {
        toggle_template.Instantiate(toggles_parrent.Get(), [&](Object& copy) {
            copy.name = Languages::NameOf(icon.first);
            copy.Require<Image>().sprite = icon.second;
            // `LangToggle::Awake` and `Start` both read `lang`, so it has to be set before they
            // run. A flag whose language is not available still gets a toggle, which then hides
            // itself.
            copy.Require<LangToggle>().lang = icon.first;
            copy.Require<Toggle>().group = toggles_parrent->Get<ToggleGroup>();
        });
    }
}

// Without a flag for the language the image keeps its former sprite, while the text changes all
// the same.
void LangButton::SetSprite(Language lang) {
    if (const Sprite flag = GetLangSprite(lang)) GetButtonImage().sprite = flag;
    if (language_text) language_text->text = GetLangText(lang);
}

Sprite LangButton::GetLangSprite(Language lang) const {
    if (lang_icons.contains(lang)) return lang_icons.at(lang);
    Log::Error("No language icon for " + Languages::NameOf(lang));
    return {};
}

// The words are fixed here and not taken from the text table, so they can be shown before a table
// is loaded. A language without a case gets its enum name: Swedish becomes "Language: Swedish".
std::string LangButton::GetLangText(Language lang) {
    switch (lang) {
        case Language::Belarusian: return "Мова: Беларуская";
        case Language::Catalan: return "Idioma: català";
        case Language::Chinese: return "语言中文";
        case Language::Czech: return "Jazyk: čeština";
        case Language::Danish: return "Sprog: dansk";
        case Language::Dutch: return "Taal: Nederlands";
        case Language::Finnish: return "Suomalainen";
        case Language::French: return "Langue: Française";
        case Language::German: return "Sprache: Deutsche";
        case Language::Greek: return "ελληνική γλώσσα";
        case Language::Indonesian: return "Bahasa: Indonesia";
        case Language::Italian: return "lingua italiana";
        case Language::Japanese: return "日本語";
        case Language::Korean: return "언어 한국어";
        case Language::Norwegian: return "Norsk språk";
        case Language::Polish: return "Język: Polski";
        case Language::Portuguese: return "Idioma: Portugues";
        case Language::Romanian: return "limba română";
        case Language::Russian: return "Язык: Русский";
        case Language::Spanish: return "Lengua: Española";
        case Language::Turkish: return "Dil Türkçe";
        case Language::Ukrainian: return "Мова: Українська";
        case Language::Vietnamese: return "Tiếng việt";
        case Language::Hindi: return "भाषा हिंदी";
        default: return "Language: " + Languages::NameOf(lang);
    }
}

void LangToggle::Describe(Fields& fields) {
    ToggleButton::Describe(fields);
    fields("lang", lang);
}

void LangToggle::Awake() {
    // A toggle hidden here skips the base class's setup, and `SlidingPanel::Init` leaves it out
    // because it is inactive.
    if (!Languages::IsAvailable(lang)) return Owner().SetActive(false);
    ToggleButton::Awake();
}

// Marks the current language. Should this lead to `OnValueChanged`, the language asked for is the
// one already in use, and `LocalizationResources::InitLanguage` returns at once.
void LangToggle::Start() {
    if (lang == Languages::GetLanguage()) SetToggle(true);
}

// Going off is ignored: the toggle that goes on brings the new language.
void LangToggle::OnValueChanged(bool on) {
    if (on) Languages::SetLanguage(lang);
}

void SlidingPanel::Describe(Fields& fields) {
    fields("default_hidden", default_hidden);
    fields("Rotator", Rotator);
    fields("scroller", scroller);
    fields("slide_direction", slide_direction);
    fields("sliderDeuration", sliderDeuration);
    fields.Action("ShowMenu", [this] { ShowMenu(); });
}

void SlidingPanel::Init() {
    if (!scroller) scroller = Owner().GetInChildren<ScrollView>();
    children.clear();
    if (scroller) {
        for (LangToggle* toggle : scroller->content->Owner().GetAllInChildren<LangToggle>()) {
            // Hidden toggles are left out so that an index in `children` is the position among the
            // visible ones, which `GetScrollPos` relies on.
            if (toggle->Owner().IsActive()) children.emplace_back(toggle);
        }
    } else {
        Log::Info("Scroller is null, not language panel");
    }
    if (Rotator) Rotator->SetLocalRotation(0);
    sliderShown = !default_hidden;
    if (default_hidden) Owner().SetLocalPosition(Place());
}

void SlidingPanel::OnDisable() {
    // A slide ends with its object, and must not be found half done.
    Owner().SetLocalPosition(Place());
    if (Rotator) Rotator->SetLocalRotation(sliderShown ? 180 : 0);
}

// Hidden is the origin, and shown is the panel's size times the direction: a size of 300 by 800
// with the direction (1, 0) gives (300, 0). The result follows `sliderShown`, so set that first.
Vec2 SlidingPanel::Place() const {
    return sliderShown ? Owner().Require<UiRect>().Size() * slide_direction : Vec2{0};
}

void SlidingPanel::ShowMenu() {
    // A slide still under way is stopped, or two routines would move the panel at once. The new
    // slide starts from wherever the old one left it.
    StopAllRoutines();
    sliderShown = !sliderShown;
    // The list is searched only when the panel is being shown. `children` has entries only if
    // `Init` found a scroller, so the call put off to the next frame can rely on having one.
    for (std::size_t i = 0; sliderShown && i < children.size(); ++i) {
        if (children[i]->lang != Languages::GetLanguage()) continue;
        NextFrameCall::Add({this, [this, i] { ScrollToActive(GetScrollPos(i)); }});
    }
    if (Rotator) {
        StartRoutine(DoSmoothInstruction<float>(Rotator->LocalRotation(), sliderShown ? 180 : 0,
                                                sliderDeuration, {Rotator.Get(), &Object::SetLocalRotation})
                         .AsRoutine());
    }
    const auto move = [this](Vec2 position) { Owner().SetLocalPosition(position); };
    StartRoutine(DoSmoothInstruction<Vec2>(Owner().LocalPosition(), Place(), sliderDeuration, {this, move})
                     .AsRoutine());
}

// Spreads the indexes evenly from 0 to 1: of five toggles the first gets 0, the third 0.5 and the
// last 1. With fewer than two the answer is 1, which avoids a division by zero.
float SlidingPanel::GetScrollPos(std::size_t index) const {
    return children.size() < 2 ? 1 : static_cast<float>(index) / static_cast<float>(children.size() - 1);
}

// A vertical list is measured from the other end, so its first toggle, at 0, becomes 1.
void SlidingPanel::ScrollToActive(float pos) const {
    scroller->SetPosition(scroller->vertical ? 1 - pos : pos);
}

void LanguageTextKey::Describe(Fields& fields) {
    fields.Required("text_key", text_key);
    fields("defaultValue", defaultValue);
}

void LanguageTextKey::Refresh(Language /*lang*/) {
    std::string& text = Owner().Require<Text>().text;
    // The text set in the scene has to be kept before the next line overwrites it. Once filled,
    // the default stays as it is, so a translation does not take its place at the next change of
    // language.
    if (defaultValue.empty()) defaultValue = text;
    text = LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageText::Refresh(Language /*lang*/) {
    // The enumerator's name is itself the key, as in "play_btn", so renaming one changes the key
    // that is looked up.
    Owner().Require<Text>().text = LocalizationManager::GetString(EnumName(alias));
}

}  // namespace ZUB::Localization

void LocalizationImages::Describe(Fields& fields) {
    fields.Required("Ru", Ru);
    fields.Required("EN", EN);
}

// Exactly one of the two is active afterwards. Belarusian and Ukrainian count as not Russian here,
// since `GetOverrideLanguage` is not asked.
void LocalizationImages::CheckLang() const {
    const bool russian = Languages::GetLanguage() == Language::Russian;
    Ru->SetActive(russian);
    EN->SetActive(!russian);
}
