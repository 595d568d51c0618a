#pragma once

#include <array>
#include <cassert>

namespace pellinwick {

// Things that count from 1, as tools, tasks and pictures do.
template <class T, int Count>
struct Numbered {
    std::array<T, Count> items{};

    static constexpr int size() { return Count; }

    constexpr T& operator[](int number) { return items[indexOf(number)]; }
    constexpr const T& operator[](int number) const { return items[indexOf(number)]; }

    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

private:
    static constexpr std::size_t indexOf(int number) {
        assert(number >= 1 && number <= Count);
        return static_cast<std::size_t>(number - 1);
    }
};

// A table:  constexpr auto kHomes = numbered<Vec2>({{61, 672}, {67, 543}});
template <class T, int Count>
// NOLINTNEXTLINE(modernize-avoid-c-arrays): only a C array takes its length from the braces
constexpr Numbered<T, Count> numbered(const T (&items)[Count]) {
    return {std::to_array(items)};
}

}  // namespace pellinwick
