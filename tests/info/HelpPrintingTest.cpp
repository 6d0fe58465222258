#include "Help.h"
#include "HelpPrinting.h"
#include "HelpTestSupport.h"
#include "HelpText.h"
#include "MenuBar2.h"
#include "MenuItem.h"
#include "MessageBoxService.h"
#include "RecordingMessageBoxes.h"
#include "ScriptedPrinter.h"
#include "Seam.h"
#include "TextArea.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const std::string Stamp = "16:05, 07.03.26";
constexpr double BlockHeight = 672;

using HelpPrintingTest = PrintingHelp;

// The text of a page's footer calls, or of its block.
std::vector<std::string> texts(const std::vector<DrawingCall>& calls)
{
    std::vector<std::string> found;
    for (const DrawingCall& call : calls)
        found.push_back(call.kind == DrawingCall::Kind::Block ? "block" : call.text);
    return found;
}

void expectFooter(const std::vector<DrawingCall>& page, int number)
{
    ASSERT_GE(page.size(), 2u);
    const DrawingCall& pageNumber = page[page.size() - 2];
    const DrawingCall& stamp = page.back();
    EXPECT_EQ(pageNumber.text, "page " + std::to_string(number));
    EXPECT_EQ(stamp.text, Stamp);
    for (const DrawingCall* footer : {&pageNumber, &stamp}) {
        EXPECT_EQ(footer->kind, DrawingCall::Kind::String);
        EXPECT_EQ(footer->y, 720);
        EXPECT_EQ(footer->font, "Arial");
        EXPECT_FALSE(footer->bold);
        EXPECT_EQ(footer->size, 10);
        EXPECT_EQ(footer->color, fw::RGB(0, 0, 0));
        EXPECT_EQ(footer->width, 0);
    }
    EXPECT_EQ(pageNumber.x, 40);
    EXPECT_EQ(stamp.x, 100);
}

TEST_F(HelpPrintingTest, ALongTextPrintsABlockAndAFooterOnEachOfItsPages)
{
    const std::string text = HelpText::Text() + "\r" + HelpText::Text() + "\r" + HelpText::Text();
    Help::Instance().TextArea1().SetText(text);
    EXPECT_TRUE(printWith(ScriptedPrinter::Answer::Record));
    ASSERT_EQ(printer->jobs.size(), 1u);
    const std::vector<std::vector<DrawingCall>> pages = printer->jobs[0].Pages();
    ASSERT_GE(pages.size(), 3u);
    std::string printed;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const std::vector<DrawingCall>& page = pages[n];
        EXPECT_EQ(texts(page), (std::vector<std::string>{"block", "page " + std::to_string(n + 1), Stamp}));
        const DrawingCall& block = page[0];
        EXPECT_EQ(block.x, 36);
        EXPECT_EQ(block.y, 36);
        EXPECT_EQ(block.width, 492);
        EXPECT_LE(block.height, BlockHeight);
        // Each page but the last is full: one more line would not fit.
        if (n + 1 < pages.size()) {
            EXPECT_GT(block.height + 10, BlockHeight) << "page " << n + 1;
        }
        EXPECT_EQ(block.font, "Courier");
        EXPECT_TRUE(block.bold);
        EXPECT_EQ(block.size, 10);
        expectFooter(page, static_cast<int>(n) + 1);
        printed += block.text;
    }
    // Blocks end at a paragraph's end or within it: every character printed
    // once, the line breaks between blocks aside.
    const auto withoutBreaks = [](std::string s) {
        std::erase(s, '\r');
        return s;
    };
    EXPECT_EQ(withoutBreaks(printed), withoutBreaks(text));
    EXPECT_TRUE(printer->jobs[0].released);
}

TEST_F(HelpPrintingTest, AShortTextPrintsOnePageAndAnEmptyOneOnlyTheFirstFooter)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Help in one block.", {"block", "page 1", Stamp}},
        {"", {"page 1", Stamp}},
    };
    for (const auto& [text, drawn] : cases) {
        Help::Instance().TextArea1().SetText(text);
        EXPECT_TRUE(printWith(ScriptedPrinter::Answer::Record));
        ASSERT_EQ(printer->jobs.size(), 1u);
        const std::vector<std::vector<DrawingCall>> pages = printer->jobs[0].Pages();
        ASSERT_EQ(pages.size(), 1u) << text;
        EXPECT_EQ(texts(pages[0]), drawn) << text;
        expectFooter(pages[0], 1);
    }
}

TEST_F(HelpPrintingTest, PrintingClosesTheHelpWindowAndMakesOneFirstWhenNoneIsOpen)
{
    EXPECT_TRUE(printWith(ScriptedPrinter::Answer::Record));
    EXPECT_FALSE(fw::SingleWindow<Help>::Exists());
    ASSERT_EQ(printer->jobs.size(), 1u);
    EXPECT_EQ(printer->jobs[0].Pages().at(0).at(0).text.substr(0, 13), "Introduction:");
}

TEST_F(HelpPrintingTest, AHelpTextThatCouldNotBePrintedIsReportedWithItsCause)
{
    RecordingMessageBoxes boxes;
    fw::ScopedSeam<fw::MessageBoxService> boxesSeam(boxes);
    QTemporaryDir folder;
    const std::string path = folder.filePath("missing/help.pdf").toStdString();
    EXPECT_TRUE(printWith(ScriptedPrinter::Answer::PdfFile, path));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.rfind("The help could not be printed.\n\nThe file \"" + path + "\"", 0), 0u)
        << boxes.shown[0].text;
    EXPECT_FALSE(fw::SingleWindow<Help>::Exists());
}

TEST_F(HelpPrintingTest, ACancelPrintsNothingAndLeavesNoHelpWindowOpenWhetherOneWasOpenOrNot)
{
    for (const bool open : {true, false}) {
        if (open)
            Help::Instance();
        EXPECT_TRUE(printWith(ScriptedPrinter::Answer::Cancel));
        EXPECT_EQ(printer->dialogs, 1);
        EXPECT_FALSE(fw::SingleWindow<Help>::Exists()) << open;
        flushEvents();
        EXPECT_TRUE(fw::Window::OpenWindows().empty()) << open;
    }
}

TEST_F(HelpPrintingTest, TheStampIsTheTimeTheCommandStartedHoweverLongTheDialogStaysOpen)
{
    Help::Instance().TextArea1().SetText("Help.");
    printer.emplace(ScriptedPrinter::Answer::Record);
    printer->whileOpen = [this] { clock.Advance(std::chrono::hours(2)); };
    EXPECT_TRUE(print());
    EXPECT_EQ(printer->jobs.at(0).calls.back().text, Stamp);
}

TEST_F(HelpPrintingTest, PrintHelpIsTheHelpWindowsOwnWhileItIsFrontmostOnly)
{
    printer.emplace(ScriptedPrinter::Answer::Cancel);
    fw::ScopedSeam<fw::PrinterService> seam(*printer);
    fw::Window* other = new fw::Window();
    Help& help = Help::Instance();
    other->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other->NativeWindow()));
    MenuBar2::Instance().Lookup("FilePrintHelp")->Trigger();
    EXPECT_EQ(printer->dialogs, 0);
    EXPECT_TRUE(fw::SingleWindow<Help>::Exists());

    help.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help.NativeWindow()));
    QTest::keyClick(help.NativeWindow(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printer->dialogs, 1);
    EXPECT_FALSE(fw::SingleWindow<Help>::Exists());
    closeAndFlush(*other);
}

}  // namespace
