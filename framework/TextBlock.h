#pragma once

#include <functional>
#include <string>

class QPainter;

namespace fw {

// A run of whole lines of a styled text, cut from it by a StyledTextPrinter
// to be drawn on a page surface.
struct TextBlock {
    // Its lines, a carriage return between two paragraphs.
    std::string text;
    double width = 0;
    double height = 0;
    // Paints the block with its top-left corner at the painter's origin, in
    // points: for the framework's own surfaces.
    std::function<void(QPainter&)> paint;
};

}  // namespace fw
