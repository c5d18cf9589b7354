#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// x points right and y up. The world is flat: z only orders drawing (smaller is nearer).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// Unclamped: eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

inline float Length(float value) { return std::abs(value); }
inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

/// Steps at most `distance` along the straight line, and lands exactly on the target.
template <class T>
T MoveTowards(const T& from, const T& target, float distance) {
    const float left = Length(target - from);
    return left <= distance ? target : from + (target - from) * (distance / left);
}

/// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Bytes(float r, float g, float b, float a = 255) {
        return {r / 255, g / 255, b / 255, a / 255};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline float Length(Color c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }

/// An upright rectangle, from its corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// Where both lie: of no size when they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 max{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    return Rect::Between(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

/// Maps one plane to another: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine Pose(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(Radians(degrees));
        const float s = std::sin(Radians(degrees));
        return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// Neither turns nor shears: an upright rectangle stays one.
    bool IsUpright() const { return x.y == 0 && y.x == 0; }

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }

    /// A map that is scaled to nothing has no inverse; this one then sends every point to zero.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {0, 0}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = Point(rect.Center());
        const Vec2 reach{(std::abs(x.x) * rect.width + std::abs(y.x) * rect.height) / 2,
                         (std::abs(x.y) * rect.width + std::abs(y.y) * rect.height) / 2};
        return Rect::Between(center - reach, center + reach);
    }
};

}  // namespace engine
