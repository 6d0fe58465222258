#pragma once

#include "Color.h"

#include <string>

// The caller window's design: places in points of the 800 x 552 content
// area, fonts, texts and colours of its labels and buttons.
namespace CallerDesign {

inline constexpr int Width = 800;
inline constexpr int Height = 552;

struct LabelSpec {
    const char* name;
    int left, top, width, height;
    const char* font;
    int size;  // 0: the framework's default size
    const char* text;
    fw::Color color;
};

struct ButtonSpec {
    const char* name;
    int left, top, width, height;
    const char* caption;
    bool visible;
};

const LabelSpec& Label(const std::string& name);
const ButtonSpec& Button(const std::string& name);

struct Bounds {
    int left, top, width, height;
};

// The calling-speed slider: its value is the calling period in a reversed
// scale (see CallRules).
struct SliderSpec {
    Bounds bounds;
    int minimum, maximum, value, lineStep, pageStep;
};
inline constexpr SliderSpec SpeedSlider{{529, 480, 195, 21}, 1000, 26000, 7000, 1, 20};

inline constexpr Bounds PatternList{44, 448, 199, 20};
// Over the pattern cells, taking the presses on them.
inline constexpr Bounds PatternCover{296, 340, 154, 154};
// Outside the content area: holds the focus so that no visible control shows it.
inline constexpr Bounds FocusHolder{-140, 532, 80, 20};
inline constexpr Bounds ResizingKit{20, 513, 20, 20};

// Milliseconds: the calling timer's period until the slider sets it, and the
// wait before the window fills the screen.
inline constexpr int CallPeriod = 5000;
inline constexpr int BloomDelay = 1000;

// Board label i shows number i + 1: fifteen to a row, rows of uneven pitch.
int DigitLeft(int index);
int DigitTop(int index);
inline constexpr int DigitWidth = 45;
inline constexpr int DigitHeight = 52;
inline constexpr int DigitSize = 30;
inline constexpr const char* BoardFont = "Helvetica Neue";

// Pattern cell i: row i / 5, column i % 5, 30 x 30 at a pitch of 31.
int SpotLeft(int index);
int SpotTop(int index);
inline constexpr int SpotSize = 30;

}  // namespace CallerDesign
