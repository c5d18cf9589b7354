#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextLayout.h"

namespace engine {

/// A component with an immediate-mode GUI, above everything else: `OnGui` runs once a frame, and each control
/// that it names is shown and answers for itself. Rectangles are pixels from the screen's top left.
class Gui : public Renderer {
public:
    Gui();

    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;
    bool IsOverlay() const override { return true; }

    /// For these two, pixels count from the bottom left, as touches do.
    static bool Covers(Vec2 pixel);
    /// A point at which a finger reaches a button with that piece of text.
    static std::optional<Vec2> Locate(std::string_view label);

    /// True in the frame in which it is clicked. Controls take the component's colour as it is at the call.
    bool Button(const Rect& area, std::string_view text, float fontSize);
    void Label(const Rect& area, std::string_view text, float fontSize);
    /// The names of these two are not drawn: they are for `Locate`.
    bool InvisibleButton(const Rect& area, std::string_view name);
    /// Returns the value, changed if it is being dragged.
    float Slider(const Rect& area, std::string_view name, float value, float min, float max);
    /// Until `EndScrollView`, controls lie in content of that height, scrolled by what is returned.
    float BeginScrollView(const Rect& area, float scroll, float contentHeight);
    void EndScrollView() { scrolling.reset(); }

private:
    enum class Kind { Label, Button, Invisible, Slider };

    struct Control {
        Kind kind = Kind::Label;
        /// Both from the bottom left.
        Rect area;
        Rect clip;
        std::string text;
        float fontSize = 0;
        float value = 0;
        Color color;
        TextLayout layout;
    };

    struct Grip {
        int finger;
        std::size_t control;
        Vec2 position;
        Vec2 delta{0};
        bool scrolled = false;
        bool lifted = false;
    };

    struct List;

    virtual void OnGui() = 0;

    void RunPass();
    void FollowFinger();
    Control& Add(Kind kind, Rect area, std::string_view text = {}, float fontSize = 0);
    bool IsGripped() const { return grip && grip->control == count - 1; }
    bool IsClicked() const;
    std::optional<std::size_t> ControlAt(Vec2 pixel) const;

    /// The first `count` are this frame's; the rest keep their memory.
    std::vector<Control> controls;
    std::size_t count = 0;
    std::optional<Grip> grip;
    std::optional<std::pair<Rect, float>> scrolling;
};

}  // namespace engine
