/*
 * Supplies the plane geometry: vectors, sizes, boxes and affine maps, with y growing upwards.
 * Everything is a plain value, and operations return new values except for the two compound
 * assignments of Vec2. A Transform carries points and boxes from one space to another, transforms
 * chain by multiplication, and the inverse leads back.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

constexpr float radians(float angle) {
    return angle * (std::numbers::pi_v<float> / 180);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    // Multiplies axis by axis, as for a scale; it is not a dot product.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

// Exact at both ends.
inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 corner() const { return {width, height}; }
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

// Edges count as inside.
struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect at(Vec2 origin, Size size) {
        return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
    }
    // A box of no size, meant as a seed for including: starting from a default Rect would pull in
    // the origin.
    static constexpr Rect around(Vec2 point) { return {point.x, point.y, point.x, point.y}; }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
    // Boxes that merely share an edge or a corner do intersect, in keeping with contains.
    constexpr bool intersects(const Rect& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
    constexpr Rect including(Vec2 p) const {
        return {std::min(left, p.x), std::min(bottom, p.y), std::max(right, p.x), std::max(top, p.y)};
    }
    // Also true for a box turned inside out, and for one with a NaN edge, since the comparisons
    // then fail.
    constexpr bool isEmpty() const { return !(left < right && bottom < top); }
    // Boxes that lie apart give an inside-out result, so check isEmpty afterwards. Clipping 0 to 2
    // by 5 to 8 leaves left at 5 and right at 2.
    constexpr Rect clippedTo(const Rect& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    // An empty box yields the other one whole, so a default Rect can start a running union.
    constexpr Rect united(const Rect& other) const {
        return isEmpty() ? other : including({other.left, other.bottom}).including({other.right, other.top});
    }
    // A negative margin shrinks the box and may leave it empty.
    constexpr Rect grown(float margin) const {
        return {left - margin, bottom - margin, right + margin, top + margin};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// An affine map: where the two unit vectors and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns counter-clockwise by `angle` degrees, then moves.
    static Transform placing(Vec2 position, float angle, Vec2 scale) {
        const Vec2 turn = angle == 0 ? Vec2{1, 0} : Vec2{std::cos(radians(angle)), std::sin(radians(angle))};
        // The y axis is the x direction turned a quarter further. With 90 degrees and a scale of
        // {2, 3}, the axes come out at about {0, 2} and {-3, 0}.
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    // Leaves out the origin, because moving the plane does not change a direction or a distance.
    constexpr Vec2 applyToDirection(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToDirection(point) + origin; }
    // Takes all four corners, since after a turn or a mirroring any of them may be the outermost.
    // The result is upright and can be larger than the turned shape.
    constexpr Rect boxOf(const Rect& rect) const {
        return Rect::around(apply({rect.left, rect.bottom}))
            .including(apply({rect.right, rect.bottom}))
            .including(apply({rect.left, rect.top}))
            .including(apply({rect.right, rect.top}));
    }
    // The factor by which areas grow, negative if the map mirrors.
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // Nothing for a map that flattens the plane, as a scale of 0 does.
    std::optional<Transform> inverse() const {
        const float area = determinant();
        // Refuses zero, infinity and NaN, and also values so tiny that dividing by them could
        // overflow.
        if (!std::isnormal(area)) return std::nullopt;
        Transform result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        // Needs the inverted axes first. A scale of 2 at {10, 0} has area 4 and inverted axes of
        // length 0.5, so the origin becomes {-5, 0} and apply takes {10, 0} back to zero.
        result.origin = -result.applyToDirection(origin);
        return result;
    }

    // Applies `inner` first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        // Axes are directions and go without the outer origin; only the inner origin is moved as a
        // point.
        return {outer.applyToDirection(inner.xAxis), outer.applyToDirection(inner.yAxis),
                outer.apply(inner.origin)};
    }
};

}  // namespace engine
