#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Value.h"
#include "engine/core/Math.h"

namespace engine {

struct Pixels;

/// A picture of resources/art, by its name there, such as "props/crate". The handle is cheap to copy, and
/// good for the launch; the pixels are read only when something draws it.
///
/// Pictures are measured in art units: the pixels of a 1280x720 frame, and the units of a canvas.
class Sprite {
public:
    static constexpr float ArtUnitsPerWorldUnit = 40;

    /// The widths of the parts of a nine-slice picture that do not stretch.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    Sprite() = default;

    /// An empty sprite when there is no such picture.
    static Sprite Find(std::string_view name);
    /// Throws `DataError` instead.
    static Sprite Load(std::string_view name);

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return info->name; }
    /// Its extent around its pivot, y up.
    Rect Box() const { return info ? info->box : Rect{}; }
    Rect WorldBox() const;
    const Border& Slices() const { return info->border; }
    /// How much larger than drawn the closest shot shows it.
    float Zoom() const { return info->zoom; }

    /// With that many pixels to the art unit, or as many as were baked.
    Pixels Rasterize(float density) const;

    /// Pictures that are drawn one after another, as a character's, share one texture, so that the driver
    /// draws them in one call. A picture that several sets name, such as a shadow, is drawn alone.
    static void DrawnTogether(std::span<const Sprite> sprites);
    /// The set that it is drawn with, itself among them; empty when it is drawn alone.
    std::span<const Sprite> Together() const;

private:
    struct Info {
        std::string name;
        Rect box;
        Border border;
        float zoom = 1;
        std::shared_ptr<const std::vector<Sprite>> together;
        bool shared = false;
    };
    struct Catalogue;

    const Info* info = nullptr;
};

/// A picture's name, or null.
void Read(const Value& value, Sprite& out);

}  // namespace engine
