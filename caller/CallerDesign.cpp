#include "CallerDesign.h"

#include "CallRules.h"

#include <stdexcept>

namespace CallerDesign {
namespace {

constexpr fw::Color Black = fw::RGB(0, 0, 0);
constexpr fw::Color Blue = fw::RGB(0, 0, 255);

constexpr LabelDesign Labels[] = {
    {"StaticText8", 516, 456, 40, 20, "System", 0, "Slow", Black},
    {"StaticText9", 700, 456, 40, 20, "System", 0, "Fast", Black},
    {"StaticText10", 516, 506, 100, 20, "System", 0, "Calling Speed", Black},
    {"StaticText11", 296, 502, 158, 30, "Helvetica Neue", 18, "Winning Pattern", Black},
    {"StaticText12", 44, 415, 199, 30, "Helvetica Neue", 16, "Select Winning Pattern", Black},
    {"Speed", 658, 503, 122, 28, "Helvetica Neue", 24, "10 Sec", Blue},
    {"NoBalls", 92, 343, 100, 70, "Helvetica Neue", 60, "88", Blue},
    {"StaticText13", 68, 326, 149, 20, "Helvetica Neue", 16, "Numbers Called", Black},
    {"ThisCall", 524, 314, 198, 77, "Helvetica Neue", 60, "G 88", Blue},
    {"StaticText1", 35, 31, 45, 52, "Helvetica Neue", 30, "B", Blue},
    {"StaticText2", 35, 81, 45, 52, "Helvetica Neue", 30, "I", Blue},
    {"StaticText3", 35, 133, 45, 52, "Helvetica Neue", 30, "N", Blue},
    {"StaticText4", 35, 184, 45, 52, "Helvetica Neue", 30, "G", Blue},
    {"StaticText5", 35, 234, 45, 52, "Helvetica Neue", 30, "O", Blue},
};

constexpr ButtonDesign Buttons[] = {
    {"StartGame", 497, 408, 120, 21, "Start Game", true},
    {"PauseContinue", 584, 445, 82, 21, CallRules::PauseCaption, false},
    {"ClearGame", 629, 408, 120, 21, "Clear Game", true},
};

constexpr int RowTops[] = {31, 81, 133, 184, 234};

template <class Design, std::size_t N>
const Design& byName(const Design (&designs)[N], const std::string& name)
{
    for (const Design& design : designs)
        if (name == design.name)
            return design;
    throw std::out_of_range("no design for " + name);
}

}  // namespace

const SliderDesign SpeedSlider{{529, 480, 195, 21}, 1000, 26000, 7000, 1, 20};
const fw::Rect PatternList{44, 448, 199, 20};
const fw::Rect PatternCover{296, 340, 154, 154};
const fw::Rect FocusHolder{-140, 532, 80, 20};
const fw::Rect ResizingKit{20, 513, 20, 20};
const int CallPeriod = 5000;
const int BloomDelay = 1000;

const LabelDesign& Label(const std::string& name) { return byName(Labels, name); }

const ButtonDesign& Button(const std::string& name) { return byName(Buttons, name); }

int DigitLeft(int index) { return 72 + 45 * (index % 15); }

int DigitTop(int index) { return RowTops[index / 15]; }

int SpotLeft(int index) { return 296 + 31 * (index % 5); }

int SpotTop(int index) { return 341 + 31 * (index / 5); }

}  // namespace CallerDesign
