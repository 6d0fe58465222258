#pragma once

#include "Color.h"

#include <optional>
#include <string>

// The colour schemes of the caller's labels and called numbers, by name:
// "Blue", "Green", "Red", "Orange", "Purple" and "Black".
namespace ColourSchemes {

// The colour of the scheme with this name; none for any other name.
std::optional<fw::Color> ColourOf(const std::string& name);

}  // namespace ColourSchemes
