#pragma once

#include <string>

#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"

namespace ZUB {

/// Builds UI from code, with fixed defaults. An instance holds one root panel that fills a canvas.
class CanvasConstructor : public engine::Tracked {
public:
    /// Fractions of the parent.
    struct Anchors {
        engine::Vec2 min{0};
        engine::Vec2 max{1};
    };

    /// The two-state look of a toggle: a green flag on the left, or a red one on the right.
    class ChangeToggle final : public engine::Component {
    public:
        using Changes = engine::Event<ChangeToggle&, bool>;

        void OnChange(bool isOn);

        engine::Ref<engine::Image> background;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Toggle> toggle;
        Changes OnChangeEvent;
    };

    CanvasConstructor(std::string name, const engine::UiRect& canvas);

    static engine::UiRect& CreateCanvas(std::string name, engine::CanvasMode mode, int sortingOrder = 0,
                                        engine::Object* parent = nullptr);
    static engine::UiRect& AddObject(std::string name, const engine::UiRect& parent);
    /// `rect` is the anchored position and the size offset.
    static engine::UiRect& AddObject(std::string name, const engine::UiRect& parent, const Anchors& anchor,
                                     const engine::Rect& rect, engine::Vec2 pivot = engine::Vec2{0.5F});
    static void Place(engine::UiRect& target, const Anchors& anchor, const engine::Rect& rect,
                      engine::Vec2 pivot = engine::Vec2{0.5F});
    static engine::Image& AddImage(const engine::UiRect& target, engine::Color color);

    static engine::UiRect& AddHorizontal(const engine::UiRect& parent);
    static engine::UiRect& AddVertical(const engine::UiRect& parent);
    static engine::Text& AddText(const engine::UiRect& parent, const Anchors& anchor,
                                 const engine::Rect& rect = {}, engine::Vec2 pivot = engine::Vec2{0.5F});
    static engine::Button& AddButton(const engine::UiRect& parent, std::string label, engine::Action onClick);
    /// Setting it up does not call `onChange`.
    static engine::Toggle& AddToggle(const engine::UiRect& parent, std::string label, bool isOn,
                                     ChangeToggle::Changes::Handler onChange);
    /// An upright scroll view; what scrolls goes into its `content`.
    static engine::ScrollView& AddRectView(const engine::UiRect& parent, float contentHeight);
    static engine::InputField& AddInputField(const engine::UiRect& parent);

protected:
    static constexpr engine::Font defaultFont = engine::Font::BuiltIn;

    engine::Ref<engine::UiRect> baseTran;
    engine::Ref<engine::Object> baseObject;
};

}  // namespace ZUB
