#include "RecordingGraphics.h"
#include "StyledTextPrinter.h"
#include "TextArea.h"
#include "Window.h"
#include "WindowTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double Wide = 1000;

// A text area to print from, and a surface recording what is printed.
class TextPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        surface.SetTextFont("Courier");
        surface.SetTextSize(10);
    }
    void TearDown() override { closeAndFlush(*window); }

    // Every block the printer draws until the end, each of the height.
    std::vector<DrawingCall> printAll(double width, double height)
    {
        fw::StyledTextPrinter printer = area.StyledTextPrinter(surface, width);
        for (int guard = 0; !printer.Eof() && guard < 1000; ++guard)
            printer.DrawBlock(36, 36, height);
        return log.calls;
    }

    // The height of one line of the surface's font.
    double lineHeight()
    {
        area.SetText("x");
        const double height = printAll(Wide, Wide).at(0).height;
        log.calls.clear();
        return height;
    }

    fw::Window* window = new fw::Window();
    fw::TextArea& area = window->AddControl<fw::TextArea>("Area");
    DrawingLog log;
    RecordingGraphics surface{log};
};

std::string numberedLines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? "\r" : "") + ("line " + std::to_string(i));
    return text;
}

TEST_F(TextPrinting, AnEmptyTextIsAtItsEndAtOnceAndDrawsNothing)
{
    area.SetText("");
    fw::StyledTextPrinter printer = area.StyledTextPrinter(surface, Wide);
    EXPECT_TRUE(printer.Eof());
    printer.DrawBlock(36, 36, 100);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(TextPrinting, BlocksHoldAsManyWholeLinesAsFitTheHeightOneAfterAnother)
{
    const double line = lineHeight();
    ASSERT_GT(line, 9);
    ASSERT_LT(line, 14);
    area.SetText(numberedLines(7));
    struct Case {
        double height;
        std::vector<std::string> blocks;
    };
    const Case cases[] = {
        {3 * line + 0.01, {"line 1\rline 2\rline 3", "line 4\rline 5\rline 6", "line 7"}},
        {3 * line - 0.01, {"line 1\rline 2", "line 3\rline 4", "line 5\rline 6", "line 7"}},
        {line / 2, {"line 1", "line 2", "line 3", "line 4", "line 5", "line 6", "line 7"}},
        {Wide, {numberedLines(7)}},
    };
    for (const Case& c : cases) {
        log.calls.clear();
        std::vector<std::string> texts;
        for (const DrawingCall& block : printAll(Wide, c.height)) {
            EXPECT_EQ(block.kind, DrawingCall::Kind::Block);
            EXPECT_EQ(block.x, 36);
            EXPECT_EQ(block.y, 36);
            EXPECT_NEAR(block.height, line * std::count(block.text.begin(), block.text.end(), '\r') + line, 0.01);
            texts.push_back(block.text);
        }
        EXPECT_EQ(texts, c.blocks) << "height " << c.height;
    }
}

TEST_F(TextPrinting, ALongParagraphWrapsAtTheWidthAndLosesNoWord)
{
    std::string paragraph;
    for (int i = 0; i < 60; ++i)
        paragraph += "word" + std::to_string(i) + " ";
    area.SetText(paragraph);
    const double line = lineHeight();
    area.SetText(paragraph);
    std::string printed;
    int blocks = 0;
    for (const DrawingCall& block : printAll(200, 2 * line)) {
        printed += block.text;
        EXPECT_EQ(block.width, 200);
        ++blocks;
    }
    EXPECT_EQ(printed, paragraph);
    // 10-point Courier is 6 points a character: 33 to a 200-point line.
    EXPECT_GE(blocks, static_cast<int>(paragraph.size() / 33 / 2));
}

TEST_F(TextPrinting, ThePrinterKeepsTheTextAsItWasWhenItWasMade)
{
    area.SetText("before");
    fw::StyledTextPrinter printer = area.StyledTextPrinter(surface, Wide);
    area.SetText("after");
    printer.DrawBlock(0, 0, Wide);
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0].text, "before");
}

}  // namespace
