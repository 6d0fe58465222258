#include "ColourSchemes.h"

namespace ColourSchemes {
namespace {

struct Scheme {
    const char* name;
    fw::Color colour;
};

constexpr Scheme Schemes[] = {
    {"Blue", fw::RGB(0, 0, 255)},
    {"Green", fw::RGB(8, 152, 1)},
    {"Red", fw::RGB(255, 0, 0)},
    {"Orange", fw::RGB(255, 150, 0)},
    {"Purple", fw::RGB(242, 0, 255)},
    {"Black", fw::RGB(0, 0, 0)},
};

}  // namespace

std::optional<fw::Color> ColourOf(const std::string& name)
{
    for (const Scheme& scheme : Schemes)
        if (name == scheme.name)
            return scheme.colour;
    return std::nullopt;
}

}  // namespace ColourSchemes
