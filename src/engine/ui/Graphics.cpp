/*
 * Works out where images and texts lie in their objects and passes them to the painter. Area is
 * the common base: drawing, layout of text and the search for touches go by it. Image narrows it
 * to keep the aspect and then picks one way of painting, while Text lays itself out anew whenever
 * it is asked.
 */
#include "engine/ui/Graphics.h"

#include <vector>

#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderers.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    Colored::Describe(fields);
    fields("takesTouches", takesTouches);
}

Rect Graphic::Area() const {
    const auto* rect = Owner().Get<UiRect>();
    // Anchors that lie apart give a size even with a zero offset, as the rectangle then stretches
    // with its parent.
    const bool sized = rect && (rect->SizeOffset() != Vec2{0} || rect->AnchorMin() != rect->AnchorMax());
    return sized ? rect->Area() : NaturalArea();
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("fillAmount", fillAmount);
    fields("fillMethod", fillMethod);
    fields("tiled", tiled);
    fields("keepAspect", keepAspect);
}

void PictureSheet::Awake() {
    std::vector<Sprite> sprites;
    for (const Image* image : Owner().GetAllInChildren<Image>()) sprites.push_back(image->sprite);
    for (const SpriteRenderer* renderer : Owner().GetAllInChildren<SpriteRenderer>())
        sprites.push_back(renderer->sprite);
    Sprite::DrawnTogether(sprites);
}

Rect Image::DrawnArea() const {
    const Rect area = Area();
    if (!sprite || tiled || !keepAspect) return area;
    const Vec2 fit = area.Size() / sprite.Box().Size();
    // For an area of 200x100 and a sprite of 50x50 the ratios are 4 and 2. The smaller gives a
    // reach of 50 each way, so a 100x100 picture in the middle.
    const Vec2 reach = sprite.Box().Size() * std::min(fit.x, fit.y) / 2.0F;
    return Rect::Between(area.Center() - reach, area.Center() + reach);
}

void Image::Draw(Painter& painter, const Affine& place, Color tint) {
    Rect area = DrawnArea();
    if (fillAmount <= 0) return;
    if (!sprite) return painter.Fill(place, {area.x, area.y, area.width * fillAmount, area.height}, tint);
    // Tiles ignore the fill amount once it is above 0.
    if (tiled) return painter.Tiled(sprite, place, area, sprite.Box().Size(), tint);

    // Radial comes first, so a sliced sprite with that method is not drawn in slices.
    if (fillMethod == FillMethod::Radial) {
        painter.Radial(sprite, place, area, fillAmount, tint);
    } else if (sprite.Slices().left > 0) {
        area.width *= fillAmount;  // a bar keeps its round end
        painter.Sliced(sprite, place, area, tint);
    } else {
        painter.Picture(sprite, place, area, tint, {0, 0, fillAmount, 1});
    }
}

Text::Text() {
    // Copied once, before any data is read, so a later change of the outline colour leaves the
    // text's colour alone.
    color = style.outlineColor;
    takesTouches = false;
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    style.Describe(fields);
}

const TextLayout& Text::Layout() {
    // Set at every call, so changes to the text, the style or the rectangle need no notice. The
    // returned reference is to the member that the next call sets again.
    layout.Set(text, style, Area());
    return layout;
}

void Text::Draw(Painter& painter, const Affine& place, Color tint) { painter.Text(Layout(), place, tint); }

}  // namespace engine
