#pragma once

#include "Color.h"
#include "Window.h"

#include <string>

// The caller window's design: places in points of the 800 x 552 content
// area, fonts, texts and colours of its labels and buttons.
namespace CallerDesign {

inline constexpr int Width = 800;
inline constexpr int Height = 552;

struct LabelDesign {
    const char* name;
    int left, top, width, height;
    const char* font;
    int size;  // 0: the framework's default size
    const char* text;
    fw::Color color;
};

struct ButtonDesign {
    const char* name;
    int left, top, width, height;
    const char* caption;
    bool visible;
};

const LabelDesign& Label(const std::string& name);
const ButtonDesign& Button(const std::string& name);

// The calling-speed slider: its value is the calling period in a reversed
// scale (see CallRules).
struct SliderDesign {
    fw::Rect bounds;
    int minimum, maximum, value, lineStep, pageStep;
};
extern const SliderDesign SpeedSlider;

extern const fw::Rect PatternList;
// Over the pattern cells, taking the presses on them.
extern const fw::Rect PatternCover;
// Outside the content area: holds the focus so that no visible control shows it.
extern const fw::Rect FocusHolder;
extern const fw::Rect ResizingKit;

// Milliseconds: the calling timer's period until the slider sets it, and the
// wait before the window fills the screen.
extern const int CallPeriod;
extern const int BloomDelay;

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
