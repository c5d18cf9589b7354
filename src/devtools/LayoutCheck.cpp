#include "devtools/LayoutCheck.h"

#include <array>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/animation/Skeleton.h"
#include "engine/core/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Pixels.h"
#include "engine/graphics/Renderers.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/input/InputManager.h"
#include "gameplay/level/PlaygroundController.h"
#include "gameplay/truck/Vehicle2D.h"
#include "navigation/SceneLoader.h"

namespace devtools {
namespace {

using namespace engine;

/// Cells across the longer side of a picture, for its outline.
constexpr float OutlineCells = 128;
/// A cell is part of the outline from this alpha up.
constexpr std::uint8_t SolidAlpha = 128;
/// Of a line's height, what lies above the capitals and below the descenders.
constexpr float LineMargin = 0.15F;
/// Points of overlap are looked for this far apart, as a share of the screen's height: 2 pixels at 720.
constexpr float SampleShare = 1.0F / 360;
constexpr float MostSamples = 64;
/// Where no mask cuts.
constexpr Rect Everywhere{-1e9F, -1e9F, 2e9F, 2e9F};
/// Two outlines closer than this, as a share of the screen's height, touch: 3 pixels at 720.
constexpr float GapShare = 0.004F;
/// Two points where the outlines touch make an overlap, so that a single stray cell does not.
constexpr int OverlapPoints = 2;
/// A picture at this opacity over the whole screen hides what is behind it.
constexpr float CurtainAlpha = 0.25F;
/// How much larger than its box a text may set, in its units, before it does not fit.
constexpr float FitSlack = 1.02F;

Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 && a.height <= 0) return b;
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// Pixels by which rounding may carry an outline past another.
constexpr float Rounding = 0.5F;

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - Rounding && inner.y >= outer.y - Rounding &&
           inner.Max().x <= outer.Max().x + Rounding && inner.Max().y <= outer.Max().y + Rounding;
}

/// Which cells of a picture are opaque, rows from the bottom; the box of those that are, in fractions.
struct Opacity {
    int width = 0;
    int height = 0;
    std::vector<bool> solid;
    Rect opaque;

    bool At(Vec2 fraction) const {
        const int x = std::clamp(static_cast<int>(fraction.x * static_cast<float>(width)), 0, width - 1);
        const int y = std::clamp(static_cast<int>(fraction.y * static_cast<float>(height)), 0, height - 1);
        return solid[static_cast<std::size_t>(y) * width + x];
    }
};

/// The outlines of the pictures seen so far in this launch.
struct Outlines {
    std::unordered_map<std::string, Opacity> pictures;
};

const Opacity& OpacityOf(const Sprite& sprite) {
    auto& pictures = Service<Outlines>().pictures;
    if (const auto found = pictures.find(sprite.Name()); found != pictures.end()) return found->second;

    const float longer = std::max(sprite.Box().width, sprite.Box().height);
    const Pixels pixels = sprite.Rasterize(std::min(1.0F, OutlineCells / std::max(longer, 1.0F)));
    Opacity opacity{pixels.width, pixels.height, std::vector<bool>(pixels.data.size()), {}};
    Vec2 low{1}, high{0};
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.At(x, y).a < SolidAlpha) continue;
            const int row = pixels.height - 1 - y;
            opacity.solid[static_cast<std::size_t>(row) * pixels.width + x] = true;
            const Vec2 cell{static_cast<float>(x), static_cast<float>(row)};
            low = glm::min(low, cell / Vec2(pixels.width, pixels.height));
            high = glm::max(high, (cell + 1.0F) / Vec2(pixels.width, pixels.height));
        }
    }
    opacity.opaque = Rect::Between(low, glm::max(low, high));
    return pictures.emplace(sprite.Name(), std::move(opacity)).first->second;
}

/// From one of four ascending stops to the matching place among four others.
float Between(float value, const std::array<float, 4>& from, const std::array<float, 4>& to) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (value > from[i + 1] && i < 2) continue;
        const float span = from[i + 1] - from[i];
        return to[i] + (span > 0 ? (value - from[i]) / span : 0) * (to[i + 1] - to[i]);
    }
    return to[3];
}

/// Part of an element's drawn outline: an area of an object, all of it or the opaque cells of its picture.
struct Shape {
    Affine toScreen;
    Affine fromScreen;
    Rect area;
    const Opacity* opacity = nullptr;
    /// For a nine-sliced picture, the stops of its area and of the picture along each axis.
    std::optional<std::array<std::array<float, 4>, 4>> slices;
    /// Where it may show, on screen.
    Rect clip;
    /// On screen: of the outline, and cut to the clip.
    Rect bounds;

    Vec2 ToPicture(Vec2 local) const {
        const Vec2 fraction = (local - area.Min()) / area.Size();
        if (!slices) return fraction;
        return {Between(local.x, (*slices)[0], (*slices)[2]), Between(local.y, (*slices)[1], (*slices)[3])};
    }

    Vec2 FromPicture(Vec2 fraction) const {
        if (!slices) return area.Min() + fraction * area.Size();
        return {Between(fraction.x, (*slices)[2], (*slices)[0]),
                Between(fraction.y, (*slices)[3], (*slices)[1])};
    }

    bool Covers(Vec2 pixel) const {
        if (!clip.Contains(pixel)) return false;
        const Vec2 local = fromScreen.Point(pixel);
        return area.Contains(local) && (!opacity || opacity->At(ToPicture(local)));
    }

    void Settle(const Rect& within) {
        fromScreen = toScreen.Inverse();
        Rect outline = area;
        if (opacity)
            outline = Rect::Between(FromPicture(opacity->opaque.Min()), FromPicture(opacity->opaque.Max()));
        clip = within;
        bounds =
            Intersection(opacity && !toScreen.IsUpright() ? TurnedBounds() : toScreen.Bounds(outline), clip);
    }

    /// Around the opaque cells themselves: the corners of a turned picture's box may lie far outside them.
    Rect TurnedBounds() const {
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high{std::numeric_limits<float>::lowest()};
        const Vec2 cell = 1.0F / Vec2(opacity->width, opacity->height);
        for (int y = 0; y < opacity->height; ++y) {
            for (int x = 0; x < opacity->width; ++x) {
                if (!opacity->solid[static_cast<std::size_t>(y) * opacity->width + x]) continue;
                for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
                    const Vec2 pixel = toScreen.Point(FromPicture((Vec2(x, y) + corner) * cell));
                    low = glm::min(low, pixel);
                    high = glm::max(high, pixel);
                }
            }
        }
        return low.x <= high.x ? Rect::Between(low, high) : Rect{};
    }
};

/// Whether the two come closer than the gap on the screen.
bool Touch(const Shape& a, const Shape& b, const Rect& screen) {
    const float gap = GapShare * screen.height;
    const Rect near = Intersection(Rect::Between(a.bounds.Min() - gap, a.bounds.Max() + gap), b.bounds);
    const Rect meet = Intersection(near, screen);
    if (meet.width <= 0 || meet.height <= 0) return false;
    const Vec2 stride = glm::max(Vec2{SampleShare * screen.height}, meet.Size() / MostSamples);
    const std::array<Vec2, 5> around{Vec2{0}, Vec2{gap, 0}, Vec2{-gap, 0}, Vec2{0, gap}, Vec2{0, -gap}};
    int points = 0;
    for (float y = meet.y + stride.y / 2; y < meet.Max().y; y += stride.y) {
        for (float x = meet.x + stride.x / 2; x < meet.Max().x; x += stride.x) {
            if (!b.Covers({x, y})) continue;
            const bool close = std::ranges::any_of(around, [&](Vec2 by) {
                return a.Covers(Vec2{x, y} + by);
            });
            if (close && ++points >= OverlapPoints) return true;
        }
    }
    return false;
}

bool IsAtOrBelow(const Object* object, const Object* ancestor) {
    while (object && object != ancestor) object = object->Parent();
    return object != nullptr;
}

template <class T>
T* Live(const Object& object) {
    T* component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

/// A text that no control or element of its own holds.
bool IsBareText(const Object& object) {
    const Text* text = Live<Text>(object);
    return text && !text->text.empty() && !Live<Selectable>(object) && !Live<LayoutElement>(object);
}

struct Element {
    Object* root = nullptr;
    bool control = false;
    /// A picture that holds controls, such as a strip of cards: only its edges are checked.
    bool panel = false;
    /// Checked against the screen's edges alone: a pointer lies over what it points at, and the truck drives
    /// past everything else in the world.
    bool apart = false;
    /// In view however far off the screen it lies, as the driving truck.
    bool always = false;
    /// Covered by a curtain drawn after it.
    bool hidden = false;
    std::vector<Shape> shapes;
    /// What its texts lack, as a finding's second name and problem.
    std::vector<std::pair<std::string, std::string>> textFaults;

    Rect Bounds() const {
        Rect bounds;
        for (const Shape& shape : shapes) {
            if (shape.bounds.width > 0 && shape.bounds.height > 0) bounds = Union(bounds, shape.bounds);
        }
        return bounds;
    }

    bool MayOverlap(const Element& other) const {
        const auto names = [](const Element& one, const Element& another) {
            const auto* element = Live<LayoutElement>(*one.root);
            return element && std::ranges::any_of(element->overlaps, [&](const Ref<Object>& named) {
                       return named && IsAtOrBelow(another.root, named.Get());
                   });
        };
        return names(*this, other) || names(other, *this);
    }
};

/// Goes through the canvases as drawing would, and gathers their elements.
class Survey {
public:
    Survey() : screen(Rect::Between({0, 0}, Screen::Size())) {}

    /// The buttons that are sprites in the world and the elements placed there, such as a pointing finger,
    /// drawn before every overlay.
    void AddWorld(Object& object) {
        if (!object.IsActive() || object.Get<Canvas>()) return;
        const auto* marked = Live<LayoutElement>(object);
        if (Live<gameplay::InputBase>(object) || (marked && !marked->decoration)) {
            Element element{.root = &object, .control = !marked, .apart = marked && marked->pointer};
            AddSprites(object, element);
            if (!element.shapes.empty()) elements.push_back(std::move(element));
            return;
        }
        for (Object* child : object.Children()) AddWorld(*child);
    }

    /// The truck of a run that is being driven, which the camera keeps in view.
    void AddTruck(Object& truck) {
        Element element{.root = &truck, .apart = true, .always = true};
        AddSprites(truck, element);
        if (!element.shapes.empty()) elements.push_back(std::move(element));
    }

    void Add(const Canvas& canvas) {
        Visit(canvas.Owner(), {canvas.GetColor(), {}}, canvas.ToScreen(), nullptr, Everywhere, false);
    }

    std::deque<Element> elements;

private:
    /// `scrolls`: the clip is a scrolling window, which cuts its content by design.
    void Visit(Object& object, UiLook look, const Affine& view, Element* owner, Rect clip, bool scrolls) {
        if (const auto* element = Live<LayoutElement>(object); element && element->decoration) return;
        for (const auto& component : object.Components()) {
            const auto* effect = dynamic_cast<const UiEffect*>(component.get());
            if (effect && component->IsLive()) effect->Apply(look);
        }
        const Affine toScreen = view * look.warp * object.LocalToWorld();
        if (look.tint.a <= 0 || toScreen.Determinant() == 0 || object.Position().z < Renderer::NearestDepth)
            return;

        Element* element = owner;
        const Image* plate = Live<Image>(object);
        if (!owner && plate && (look.tint * plate->GetColor()).a > 0 && !Live<Selectable>(object) &&
            HoldsControl(object)) {
            elements.push_back({.root = &object, .panel = true});
            AddImage(*plate, toScreen, &elements.back(), clip, look.tint);
        }
        if (StartsElement(object, owner)) {
            const auto* marked = Live<LayoutElement>(object);
            elements.push_back({.root = &object,
                                .control = Live<Selectable>(object) && !HoldsControl(object),
                                .apart = marked && marked->pointer});
            element = &elements.back();
        }
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsLive() || (look.tint * graphic->GetColor()).a <= 0) continue;
            if (auto* image = dynamic_cast<Image*>(graphic))
                AddImage(*image, toScreen, element, clip, look.tint);
            auto* text = dynamic_cast<Text*>(graphic);
            if (text && element) AddText(*text, toScreen, *element, clip, scrolls);
        }

        if (object.Get<Mask>()) {
            clip = Intersection(clip, toScreen.Bounds(object.Require<UiRect>().Area()));
            scrolls = object.Get<ScrollView>() != nullptr;
        }
        for (Object* child : object.Children()) {
            if (child->IsActive() && !child->Get<Canvas>()) Visit(*child, look, view, element, clip, scrolls);
        }
    }

    /// The pictures of sprite renderers and skeletons at and below the object.
    void AddSprites(Object& object, Element& element) {
        const Camera* camera = Camera::Current();
        if (!camera || object.Position().z < Renderer::NearestDepth) return;
        const Affine toScreen = camera->WorldToScreen() * object.LocalToWorld();
        const auto* sprite = Live<SpriteRenderer>(object);
        if (sprite && sprite->sprite && sprite->GetColor().a > 0 && toScreen.Determinant() != 0) {
            Shape shape{.toScreen = toScreen, .area = sprite->tiledOver.value_or(sprite->sprite.WorldBox())};
            if (!sprite->tiledOver) shape.opacity = &OpacityOf(sprite->sprite);
            shape.Settle(Everywhere);
            element.shapes.push_back(shape);
        }
        if (const auto* skeleton = Live<Skeleton>(object)) {
            for (const Skeleton::Drawn& piece : skeleton->DrawnPieces()) {
                const Affine place = camera->WorldToScreen() * piece.place;
                if (piece.alpha <= 0 || !*piece.sprite || place.Determinant() == 0) continue;
                Shape shape{.toScreen = place,
                            .area = piece.sprite->WorldBox(),
                            .opacity = &OpacityOf(*piece.sprite)};
                shape.Settle(Everywhere);
                element.shapes.push_back(shape);
            }
        }
        for (Object* child : object.Children()) {
            if (child->IsActive() && !Live<gameplay::InputBase>(*child)) AddSprites(*child, element);
        }
    }

    static bool StartsElement(Object& object, const Element* owner) {
        if (Live<Selectable>(object)) return !HoldsControl(object);
        if (owner && owner->control) return false;
        if (Live<LayoutElement>(object)) return true;
        if (owner) return false;
        const bool holdsText = std::ranges::any_of(
            object.Children(), [](const Object* child) { return child->IsActive() && IsBareText(*child); });
        return IsBareText(object) || (Live<Image>(object) && holdsText && !HoldsControl(object));
    }

    /// A panel holds its controls: it is no plate for its title, and no control itself, even where it takes
    /// the touches that miss them.
    static bool HoldsControl(Object& object) {
        bool found = false;
        for (Object* child : object.Children()) {
            child->ForEachInTree([&](const Object& below) { found = found || Live<Selectable>(below); });
        }
        return found;
    }

    void AddImage(const Image& image, const Affine& toScreen, Element* element, const Rect& clip,
                  Color tint) {
        Shape shape{.toScreen = toScreen, .area = image.DrawnArea()};
        shape.area.width *= image.IsRadial() ? 1 : image.FillAmount();
        if (image.sprite && !image.IsTiled()) {
            shape.opacity = &OpacityOf(image.sprite);
            const auto& border = image.sprite.Slices();
            if (border.left > 0 && !image.IsRadial()) {
                const Vec2 size = image.sprite.Box().Size();
                const Vec2 low{border.left, border.bottom};
                const Vec2 high{border.right, border.top};
                const Vec2 room = shape.area.Size() / (low + high + Vec2{1e-3F});
                const float shrink = std::min({1.0F, room.x, room.y});
                const Vec2 min = shape.area.Min();
                const Vec2 max = shape.area.Max();
                shape.slices = {{{min.x, min.x + low.x * shrink, max.x - high.x * shrink, max.x},
                                 {min.y, min.y + low.y * shrink, max.y - high.y * shrink, max.y},
                                 {0, low.x / size.x, 1 - high.x / size.x, 1},
                                 {0, low.y / size.y, 1 - high.y / size.y, 1}}};
            }
        }
        shape.Settle(clip);
        // A picture over the whole screen is a background, or a curtain before what was drawn so far.
        if (Holds(shape.bounds, screen)) {
            if (image.takesTouches && (tint * image.GetColor()).a >= CurtainAlpha) {
                for (Element& before : elements) before.hidden = before.hidden || &before != element;
            }
            return;
        }
        if (element) element->shapes.push_back(shape);
    }

    void AddText(Text& text, const Affine& toScreen, Element& element, const Rect& clip, bool scrolls) {
        if (text.text.empty()) return;
        const TextLayout& layout = text.Layout();
        for (const TextLayout::Run& run : layout.Runs()) {
            Rect line = run.area;
            line.y += line.height * LineMargin;
            line.height *= 1 - 2 * LineMargin;
            Shape shape{.toScreen = toScreen, .area = line};
            shape.Settle(Everywhere);
            if (!scrolls && clip != Everywhere && !Holds(clip, shape.bounds)) {
                element.textFaults.emplace_back(text.Owner().Path(), "clipped");
            }
            shape.Settle(clip);
            element.shapes.push_back(shape);
        }

        const float pixels = layout.FontSize() * std::sqrt(std::abs(toScreen.Determinant()));
        const float least = LayoutCheck::MinTextShare * screen.height;
        if (pixels < least) {
            element.textFaults.emplace_back(fmt::format("{:.1f} pixels, not {:.1f}", pixels, least),
                                            "too small");
        }
        const Rect box = text.Area();
        const bool boxed = box.width > 0 && box.height > 0;
        if (boxed &&
            (layout.Extent().x > box.width * FitSlack || layout.Extent().y > box.height * FitSlack)) {
            element.textFaults.emplace_back(fmt::format("its box of {:.0f}x{:.0f}", box.width, box.height),
                                            "does not fit");
        }
    }

    Rect screen;
};

std::vector<std::string> EdgesCrossed(const Rect& bounds, const Rect& region) {
    std::vector<std::string> edges;
    if (bounds.x < region.x - Rounding) edges.emplace_back("the left edge");
    if (bounds.Max().x > region.Max().x + Rounding) edges.emplace_back("the right edge");
    if (bounds.y < region.y - Rounding) edges.emplace_back("the bottom edge");
    if (bounds.Max().y > region.Max().y + Rounding) edges.emplace_back("the top edge");
    return edges;
}

}  // namespace

void LayoutElement::Describe(engine::Fields& fields) {
    fields("overlaps", overlaps);
    fields("decoration", decoration);
    fields("pointer", pointer);
}

std::vector<LayoutFinding> LayoutCheck::Run() {
    using namespace engine;
    Survey survey;
    for (Object* root : SceneDirector::AllRoots()) survey.AddWorld(*root);
    // The tutorial drives a truck of its own too, off stage, out of sight.
    using navigation::Scenes;
    const Scenes scene = navigation::SceneLoader::GetCurrentScene();
    const auto& level = gameplay::PlaygroundController::Instance();
    if (scene >= Scenes::Level_0 && scene <= Scenes::Level_49 && level && level->HasTruck() &&
        level->GetOutcome() == gameplay::Outcome::Driving)
        survey.AddTruck(level->SelectedVehicle().Owner());
    for (const Canvas* canvas : Canvas::InDrawingOrder()) survey.Add(*canvas);

    const Rect screen = Rect::Between({0, 0}, Screen::Size());
    const float margin = SafeMarginShare * screen.height;
    const Rect safe = Rect::Between(screen.Min() + margin, screen.Max() - margin);

    std::vector<const Element*> shown;
    for (const Element& element : survey.elements) {
        const Rect bounds = element.Bounds();
        if (!element.hidden && bounds.width > 0 && bounds.height > 0 &&
            (element.always || screen.Overlaps(bounds))) {
            shown.push_back(&element);
        }
    }

    std::vector<LayoutFinding> findings;
    const auto find = [&](const Element& element, std::string second, std::string problem) {
        findings.push_back(
            {element.root->GetScene().Name(), element.root->Path(), std::move(second), std::move(problem)});
    };
    for (const Element* element : shown) {
        for (const auto& [what, problem] : element->textFaults) find(*element, what, problem);
        const bool control = element->control;
        for (std::string& edge : EdgesCrossed(element->Bounds(), control ? safe : screen)) {
            find(*element, std::move(edge), control ? "outside the safe area" : "outside the screen");
        }
    }

    std::erase_if(shown, [](const Element* element) { return element->panel || element->apart; });
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Element& a = *shown[i];
            const Element& b = *shown[j];
            const float gap = GapShare * screen.height;
            const Rect reach = Rect::Between(a.Bounds().Min() - gap, a.Bounds().Max() + gap);
            if (!reach.Overlaps(b.Bounds()) || a.MayOverlap(b)) continue;
            const bool touch = std::ranges::any_of(a.shapes, [&](const Shape& one) {
                return std::ranges::any_of(b.shapes,
                                           [&](const Shape& other) { return Touch(one, other, screen); });
            });
            if (touch) find(a, b.root->Path(), "overlap");
        }
    }
    return findings;
}

}  // namespace devtools
