#pragma once

#include <string>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextLayout.h"

namespace engine {

/// Something that a canvas draws, and that touches may land on.
class Graphic : public Colored {
public:
    void Describe(Fields& fields) override;

    /// `place` maps the object's own space into the painter's view; `tint` includes this graphic's colour.
    virtual void Draw(Painter& painter, const Affine& place, Color tint) = 0;
    /// The object's rectangle, or the graphic's natural extent where that has no size.
    Rect Area() const;

    bool takesTouches = true;

private:
    virtual Rect NaturalArea() const { return {}; }
};

enum class FillMethod { Horizontal, Radial };

/// A picture, nine-sliced if it is drawn for that, or a plain colour without one.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Affine& place, Color tint) override;

    /// How much of it shows, from the left or clockwise; always from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    /// Where the picture is drawn in the object's space: the area, or the middle of it that keeps the aspect.
    Rect DrawnArea() const;
    bool IsTiled() const { return tiled; }
    bool IsRadial() const { return fillMethod == FillMethod::Radial; }

    Sprite sprite;

private:
    Rect NaturalArea() const override { return sprite.Box(); }

    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool tiled = false;
    bool keepAspect = false;
};

/// Puts the pictures of the images and sprite renderers on its object and below it, shown or not, on one
/// texture, so that they are drawn in few calls: for small pictures that are seen together, as a game's
/// controls or the parts of a truck.
class PictureSheet final : public Component {
public:
    void Awake() override;
};

/// A text in its object's rectangle, in the outline's plum unless it is given a colour. Touches pass through.
class Text final : public Graphic {
public:
    Text();

    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Affine& place, Color tint) override;

    /// As it would be drawn now.
    const TextLayout& Layout();

    std::string text;
    TextStyle style;

private:
    TextLayout layout;
};

}  // namespace engine
