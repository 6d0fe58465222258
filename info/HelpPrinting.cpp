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
    // A printable area smaller than the help's page takes its place, the
    // text laid out to it: in a smaller font it would be hard to read.
    const double width = std::min(PageWidth, page.PageWidth());
    const double height = std::min(PageHeight, page.PageHeight() - FooterDepth);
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
