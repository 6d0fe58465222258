#pragma once

#include "Color.h"
#include "TextBlock.h"

#include <algorithm>
#include <string>

namespace fw {

// A page drawing surface. Coordinates are points (1/72 inch) from the
// top-left corner of the page's printable area, y growing downwards, shrunk
// by the surface's scale and moved right by its layout's left. Text style,
// colour, scale and layout left are state of the surface, used by every
// later drawing call; a fresh surface draws black, plain, in the default
// font and size, in true points from the printable area's corner. EndJob,
// or else releasing the surface, ends its job.
class Graphics {
public:
    virtual ~Graphics() = default;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // A font by the program's names ("Helvetica", "Courier", ...).
    const std::string& TextFont() const { return font_; }
    void SetTextFont(const std::string& font) { font_ = font; }
    // In points; 0 is the default size.
    double TextSize() const { return size_; }
    void SetTextSize(double size) { size_ = size; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    // Of texts and outlines.
    Color ForeColor() const { return color_; }
    void SetForeColor(Color color) { color_ = color; }

    // The size of the page's printable area, in true points.
    virtual double PageWidth() const = 0;
    virtual double PageHeight() const = 0;
    // The room from the printable area's top-left corner to the paper's
    // right and bottom edges, margins included, in true points.
    virtual double RoomRight() const = 0;
    virtual double RoomBelow() const = 0;
    // What a point of the drawing measures on the page: 1, or less once a
    // layout has been fitted.
    double Scale() const { return scale_; }
    // Where the drawing's left edge stands, in true points from the printable
    // area's: 0, or more once a shrunk layout has been centred.
    double LayoutLeft() const { return layoutLeft_; }
    // Draws what follows, laid out for an area of this size, on this page.
    // A layout that stays on the paper prints in true points, as it always
    // has, even where it reaches into the margin on the right or at the foot;
    // one that would run off the paper is shrunk to fit the printable area,
    // keeping its proportions, and centred across its width. None is enlarged.
    void FitLayout(double width, double height)
    {
        if (width <= RoomRight() && height <= RoomBelow()) {
            scale_ = 1;
            layoutLeft_ = 0;
            return;
        }
        scale_ = fittingScale(width, height);
        layoutLeft_ = (PageWidth() - width * scale_) / 2;
    }
    // Draws what follows for a layout that fills whatever area it is given,
    // at least this large: where the printable area is narrower or lower,
    // the drawing is shrunk, keeping its proportions, so that the area
    // measures at least this much in the drawing's points (PageWidth() /
    // Scale() by PageHeight() / Scale()). None is enlarged.
    void FitFlowingLayout(double smallestWidth, double smallestHeight)
    {
        scale_ = fittingScale(smallestWidth, smallestHeight);
        layoutLeft_ = 0;
    }

    // The outline of a rectangle, drawn inside its bounds.
    virtual void DrawRect(double x, double y, double width, double height) = 0;
    // A text whose first line stands on the baseline y. With a wrap width
    // above 0 the text breaks between words onto further lines no wider than
    // that (a single word wider stays whole); with condense it stays on one
    // line instead, squeezed to the wrap width where it is wider.
    virtual void DrawString(const std::string& text, double x, double y, double wrapWidth = 0,
                            bool condense = false) = 0;
    // A block of styled text with its top-left corner at x, y. The block
    // keeps its own fonts and colours; the surface's text style is not used.
    virtual void DrawBlock(const TextBlock& block, double x, double y) = 0;
    // Ends the page; what follows is drawn on a new one.
    virtual void NextPage() = 0;
    // Ends the job: the pages drawn go to the printer, or to the file, whole.
    // Empty when they did; otherwise why not, as plainly as the system tells.
    // Nothing drawn afterwards is printed.
    virtual std::string EndJob() = 0;

protected:
    Graphics() = default;

private:
    // What a point of a layout of this size measures on the page where it
    // is to fit the printable area.
    double fittingScale(double width, double height) const
    {
        return std::min({1.0, PageWidth() / width, PageHeight() / height});
    }

    std::string font_ = "System";
    double size_ = 0;
    bool bold_ = false;
    Color color_ = RGB(0, 0, 0);
    double scale_ = 1;
    double layoutLeft_ = 0;
};

}  // namespace fw
