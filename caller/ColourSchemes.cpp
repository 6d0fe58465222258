#include "ColourSchemes.h"

#include "CheckGroups.h"

namespace ColourSchemes {

std::optional<fw::Color> ColourOf(const std::string& name)
{
    for (const CheckGroups::SchemeChoice& scheme : CheckGroups::FontColors)
        if (name == scheme.value)
            return scheme.colour;
    return std::nullopt;
}

}  // namespace ColourSchemes
