#include "HelpText.h"

#include "Maker.h"
#include "Text.h"

#include <iterator>

namespace HelpText {
namespace {

constexpr char LineBreak = '\r';

const char* const Lines[] = {
    "Introduction:",
    "Vornalee calls the numbers of a bingo game. When it opens, the caller window shows the board of all 75 "
    "numbers beside the default letters and the range of each letter (B 1-15, I 16-30, N 31-45, G 46-60, "
    "O 61-75), the list for choosing a winning pattern, the small winning pattern grid, the large display of the "
    "number called, the count of numbers called, the calling speed slider and the game buttons.",
    "To use other letters, choose \"Change Letters\" in the Setup menu between games, pick the five letters in "
    "the pop-up menus of the small window that opens and confirm them with its \"OK\" button.",
    "",
    "Winning Patterns:",
    "Choose the winning pattern from the pattern list, or make your own by clicking the cells of the grid: each "
    "click turns a black cell white and a white cell black. You can set or change the pattern before a game "
    "starts and while a game is paused.",
    "",
    "Font Color Schemes:",
    "Between games, the \"Font Color\" menu changes the color scheme of the display.",
    "",
    "Game Play:",
    "\"Start Game\" starts the calling, and the board keeps track of every number called. When someone claims "
    "a bingo, press \"Pause\" to stop the calling, so that the numbers can be checked against the board and the "
    "winning pattern; the same button then reads \"Continue\" and resumes the calling. \"Clear Game\" is for "
    "when a game is over.",
    "",
    "Sound:",
    "Vornalee can speak each call. The \"Sound\" menu turns this on or off.",
    "",
    "Voice:",
    "The calls are spoken with the system voice, the one chosen in the speech settings of your system "
    "(speech-dispatcher). The normal speaking rate is recommended.",
    "",
    "Bingo Sheets:",
    "Each printed sheet holds four unique, numbered bingo cards.",
    "To print bingo sheets:",
    "     a. Choose how many sheets to print (1, 5, 10, 20, 50 or 100) in the \"Print Batch Size\" menu.",
    "     b. Choose \"Print Vornalee Batch\" in the File menu and leave the number of copies in the print dialog "
    "at 1: any other number prints that many identical sheets.",
    "",
    "Bingo References:",
    "The \"References\" menu has links to three bingo web sites.",
    "",
    "Game Preferences:",
    "Sound on or off, calling speed, font color, print batch size, the numbering of the bingo sheets and custom "
    "letters are saved automatically from one run of Vornalee to the next.",
    "",
    "Icon Credit:",
    "The Vornalee icon, a blue bingo ball, was drawn for Vornalee by Qerv.",
};

std::string joined()
{
    std::string text = Lines[0];
    for (std::size_t i = 1; i < std::size(Lines); ++i)
        text += LineBreak + std::string(Lines[i]);
    return text;
}

}  // namespace

const std::vector<std::string>& OwnWords()
{
    static const std::vector<std::string> words = {"Vornalee", Maker::ShortName};
    return words;
}

const std::string& Text()
{
    static const std::string text = joined();
    return text;
}

std::vector<Range> Headings(const std::string& text)
{
    std::vector<Range> headings;
    int start = 0;
    bool sectionStarts = true;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find(LineBreak, from), text.size());
        const int length = fw::Len(text.substr(from, end - from));
        if (sectionStarts && length > 0)
            headings.push_back(Range{start, length});
        sectionStarts = length == 0;
        start += length + 1;
        from = end + 1;
    }
    return headings;
}

}  // namespace HelpText
