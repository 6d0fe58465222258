#pragma once

#include <memory>

class QTextDocument;

namespace fw {

class Graphics;

// Prints a styled text on a page surface block by block, one block a page:
// the text is laid out once, at the width given, in the surface's font,
// size and boldness as they were when the printer was made, with the text's
// own colours and bold runs kept. Made by TextArea::StyledTextPrinter; it
// prints the text as it was then, whatever is typed afterwards.
class StyledTextPrinter {
public:
    ~StyledTextPrinter();
    StyledTextPrinter(StyledTextPrinter&&) noexcept;
    StyledTextPrinter& operator=(StyledTextPrinter&&) noexcept;

    // Draws the next lines that fit in the height, with the block's top-left
    // corner at x, y. A line is never split between two blocks; a single
    // line taller than the height is drawn whole. Nothing once at the end.
    void DrawBlock(double x, double y, double height);
    // Every line has been drawn; at once for an empty text.
    bool Eof() const;

private:
    friend class TextArea;
    StyledTextPrinter(const QTextDocument& text, Graphics& graphics, double width);

    struct Layout;
    std::unique_ptr<Layout> layout_;
    Graphics* graphics_;
};

}  // namespace fw
