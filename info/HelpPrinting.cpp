#include "HelpPrinting.h"

#include "Date.h"
#include "Graphics.h"
#include "Help.h"
#include "Services.h"
#include "StyledTextPrinter.h"
#include "TextArea.h"
#include "Text.h"

#include <algorithm>

namespace {

// The page as the help lays it out, in points: the text Margin narrower
// and shorter than the page, the footer standing on the page's foot.
constexpr double PageWidth = 540;
constexpr double PageHeight = 720;
constexpr int Margin = 48;
constexpr int BlockLeft = 36;
constexpr int BlockTop = 36;
constexpr int PageNumberLeft = 40;
constexpr int StampLeft = 100;
// Room under the footer's baseline for its descenders.
constexpr double FooterDepth = 3;
// The smallest page the help lays itself out to: a column of 25 characters
// of the text's Courier (6 points each), which still reads as a column and
// keeps the help's longest words whole, and ten of its lines (some 11.3
// points each). That page's width also holds the footer, with room for a
// stamp as long as "10:05 PM, 12/31/26".
constexpr double NarrowestColumn = 150;
constexpr double LowestBlock = 120;
const std::string TextFont = "Courier";
const std::string FooterFont = "Arial";
constexpr int TextSize = 10;
const std::string CouldNotPrint = "The help could not be printed.\n\n";

}  // namespace

bool HelpPrinting::Print()
{
    // Taken before the dialog: the stamp tells when the command started.
    const fw::Date now;
    const std::string stamp = now.ShortTime() + ", " + now.ShortDate();
    if (const std::unique_ptr<fw::Graphics> page = fw::OpenPrinterDialog()) {
        printPages(*page, stamp);
        if (const std::string failure = page->EndJob(); !failure.empty())
            fw::MsgBox(CouldNotPrint + failure);
    }
    Help::Instance().Close();
    return true;
}

void HelpPrinting::printPages(fw::Graphics& page, const std::string& stamp)
{
    // Paper too small for the smallest page gets the whole help shrunk to
    // fit, rather than its text wrapped into a column a few characters wide
    // or its footer cut off at the paper's edge.
    page.FitFlowingLayout(NarrowestColumn + Margin, LowestBlock + Margin + FooterDepth);
    const double roomWidth = page.PageWidth() / page.Scale();
    const double roomHeight = page.PageHeight() / page.Scale();
    // An area smaller than the help's page, down to the smallest page,
    // takes its place, the text laid out to it rather than shrunk: in a
    // smaller font it would be hard to read. Only the page's blank margin on
    // the right may lie beyond the area, so an area that holds the text
    // prints it as the whole page does.
    const bool holdsTheText = roomWidth >= BlockLeft + (PageWidth - Margin);
    const double width = holdsTheText ? PageWidth : roomWidth;
    const double height = std::min(PageHeight, roomHeight - FooterDepth);
    page.SetTextFont(TextFont);
    page.SetTextSize(TextSize);
    page.SetForeColor(fw::RGB(0, 0, 0));
    page.SetBold(true);
    fw::StyledTextPrinter text = Help::Instance().TextArea1().StyledTextPrinter(page, width - Margin);
    int pageNumber = 1;
    while (!text.Eof()) {
        text.DrawBlock(BlockLeft, BlockTop, height - Margin);
        if (!text.Eof()) {
            drawFooter(page, height, pageNumber, stamp);
            page.SetTextFont(TextFont);
            page.SetBold(true);
            ++pageNumber;
            page.NextPage();
        }
    }
    drawFooter(page, height, pageNumber, stamp);
}

void HelpPrinting::drawFooter(fw::Graphics& page, double baseline, int pageNumber, const std::string& stamp)
{
    page.SetTextFont(FooterFont);
    page.SetBold(false);
    page.DrawString("page " + fw::Str(pageNumber), PageNumberLeft, baseline);
    page.DrawString(stamp, StampLeft, baseline);
}
