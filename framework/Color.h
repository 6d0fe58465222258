#pragma once

namespace fw {

// An RGB colour with components 0 to 255.
struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(int red, int green, int blue) { return Color{red, green, blue}; }

}  // namespace fw
