/*
 * Tests the printing surfaces (`fw::Graphics`) by drawing through them and reading the results
 * back: from the PDF file a `ScriptedPrinter` writes, from the real Qt print dialog, or from the
 * jobs held by a private print server. The `PdfPrinting` fixture owns a temporary folder, the file
 * path in it and a printer bound to that path; most tests draw inside a block, so the surface is
 * released before the file is read. `PdfFitting` adds a helper that fits a layout and checks scale
 * and placement. `FileStandingThere` and `FifoReader` cover what may already sit at the chosen
 * file name. `RealPrintDialog` drives the modal dialog from a zero-delay timer, and `CupsPrinting`
 * adds a server with one queue whose jobs are read back.
 */
#include "Graphics.h"
#include "PdfDocument.h"
#include "PrinterGraphics.h"
#include "PrinterService.h"
#include "PrivatePrintServer.h"
#include "RealPrintDialog.h"
#include "ScopedFileSizeLimit.h"
#include "ScriptedPrinter.h"
#include "SpecialFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <future>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Liberation Sans, which the program's sans-serif names map to: ascent and
// descent as parts of the size; pdftotext boxes a word from one to the other.
constexpr double SansAscent = 0.905;
// The word box pdftotext reports is 0.905 + 0.212 = 1.117 times the font size; at 30 points that
// is 33.51 points.
constexpr double SansDescent = 0.212;
// Words and pixels are measured from the paper's corner, while drawing is placed from the
// printable area's corner, so every expected position adds these offsets.
constexpr double Left = ScriptedPrinter::MarginLeft;
constexpr double Top = ScriptedPrinter::MarginTop;

// A page surface of the real printer writing a PDF file.
class PdfPrinting : public ::testing::Test {
protected:
    std::unique_ptr<fw::Graphics> openPage(ScriptedPrinter::PageSetUp pageSetUp = {})
    {
        // Stored on the printer before the dialog opens, so the surface returned is made with this
        // page setup.
        printer_.pageSetUp = pageSetUp;
        return printer_.OpenPrinterDialog();
    }
    std::string path() const { return path_; }
    PdfDocument pdf() const { return PdfDocument(path_); }

private:
    QTemporaryDir folder_;
    // Members are initialised in declaration order: the folder must exist before its path is
    // taken, and the path before the printer is made with it. Reordering them would read
    // uninitialised members.
    std::string path_ = folder_.filePath("page.pdf").toStdString();
    ScriptedPrinter printer_{ScriptedPrinter::Answer::PdfFile, path_};
};

// `qGray` runs from 0 to 255, so anything below the midpoint counts as ink.
bool isDark(QRgb pixel) { return qGray(pixel) < 128; }

TEST_F(PdfPrinting, TextStandsOnItsBaselineInTruePointsFromThePrintableArea)
{
    {
        // The surface is released at the end of the block, which ends the job and writes the file
        // before `pdf()` reads it.
        auto page = openPage();
        page->SetTextFont("Helvetica");
        page->SetTextSize(30);
        page->DrawString("Hello", 100, 200);
    }
    const auto words = pdf().Words(1);
    ASSERT_EQ(words.size(), 1u);
    const PdfDocument::Word& word = words[0];
    EXPECT_EQ(word.text, "Hello");
    EXPECT_NEAR(word.xMin, Left + 100, 0.5);
    // pdftotext's box starts at the ascent, so the top plus 30 × 0.905 = 27.15 points must land on
    // the baseline at y 200.
    EXPECT_NEAR(word.yMin + 30 * SansAscent, Top + 200, 0.5);
    EXPECT_NEAR(word.yMax - word.yMin, 30 * (SansAscent + SansDescent), 0.5);
}

TEST_F(PdfPrinting, AFreshSurfaceDrawsPlainTwelvePointText)
{
    {
        auto page = openPage();
        page->DrawString("Hello", 100, 200);
    }
    const auto words = pdf().Words(1);
    ASSERT_EQ(words.size(), 1u);
    // With no font or size set, the box is 12 × 1.117 ≈ 13.4 points high, and the only font
    // embedded is the sans-serif one.
    EXPECT_NEAR(words[0].yMax - words[0].yMin, 12 * (SansAscent + SansDescent), 0.3);
    EXPECT_EQ(pdf().Fonts(), std::vector<std::string>{"LiberationSans"});
}

TEST_F(PdfPrinting, ProgramFontNamesPrintInTheInstalledFonts)
{
    {
        auto page = openPage();
        double y = 50;
        // `y` grows before each draw, so the five names stand at 70, 90, 110, 130 and 150; the
        // bold word follows at 170.
        for (const char* font : {"Helvetica", "Helvetica Neue", "Arial", "System", "Courier"}) {
            page->SetTextFont(font);
            page->DrawString(font, 10, y += 20);
        }
        page->SetTextFont("Helvetica");
        page->SetBold(true);
        page->DrawString("Bold", 10, y + 20);
    }
    const auto fonts = pdf().Fonts();
    // Compared as sets, because several names resolve to the same face and the order of `Fonts()`
    // is not part of the rule.
    EXPECT_EQ(std::set<std::string>(fonts.begin(), fonts.end()),
              (std::set<std::string>{"LiberationSans", "LiberationMono", "LiberationSans-Bold"}));
}

TEST_F(PdfPrinting, WrapWidthBreaksBetweenWordsButKeepsALongWordWhole)
{
    {
        auto page = openPage();
        page->SetTextSize(10);
        // At size 10 a 30-point width fits one short word per line, while a 10-point width is
        // narrower than the long word, which must not be split. That gives four words in all.
        page->DrawString("alpha beta gamma", 100, 100, 30);
        page->DrawString("Supercalifragilistic", 100, 300, 10);
    }
    const auto words = pdf().Words(1);
    // The first three words are the wrapped lines, in reading order; the fourth is the long word.
    ASSERT_EQ(words.size(), 4u);
    for (int line = 0; line < 3; ++line) {
        EXPECT_NEAR(words[line].xMin, Left + 100, 0.5) << words[line].text;
        if (line > 0) {
            // Each line begins below the previous line's bottom, allowing one point of overlap
            // between the boxes.
            EXPECT_GT(words[line].yMin, words[line - 1].yMax - 1) << words[line].text;
        }
    }
    EXPECT_NEAR(words[0].yMin + 10 * SansAscent, Top + 100, 0.5);
    EXPECT_EQ(words[3].text, "Supercalifragilistic");
    EXPECT_NEAR(words[3].yMin + 10 * SansAscent, Top + 300, 0.5);
}

TEST_F(PdfPrinting, CondenseSqueezesTheTextOntoOneLineOfTheWrapWidth)
{
    {
        auto page = openPage();
        page->SetTextSize(10);
        // With condense on, the text is squeezed rather than wrapped: all three words share one
        // line, and the last ends at 100 + 40 = 140.
        page->DrawString("alpha beta gamma", 100, 100, 40, true);
    }
    const auto words = pdf().Words(1);
    ASSERT_EQ(words.size(), 3u);
    for (const auto& word : words)
        EXPECT_NEAR(word.yMin, words[0].yMin, 0.1) << word.text;
    EXPECT_NEAR(words[0].xMin, Left + 100, 0.5);
    EXPECT_NEAR(words[2].xMax, Left + 140, 0.5);
}

TEST_F(PdfPrinting, RectanglesAreOutlinedWithinTheirBoundsInTheForeColor)
{
    {
        auto page = openPage();
        page->DrawRect(10, 100, 50, 50);
        page->SetForeColor(fw::RGB(255, 0, 0));
        page->DrawRect(100, 100, 50, 50);
    }
    // Two dots a point: the 1-point outline of the black square covers the
    // dots 44 and 45 across from its left edge at 12 + 10 points.
    const QImage image = pdf().Render(1, 144);
    // 144 dots per inch is two dots per point. The row is taken through the squares' vertical
    // middle, 100 + 50 / 2 = 125.
    const int middle = static_cast<int>((Top + 125) * 2);
    const auto dot = [&](double points) { return image.pixel(static_cast<int>((Left + points) * 2), middle); };
    // Just left of the outline, on its left edge, on its right edge, just past it, and in the
    // hollow middle: only the two edges are inked.
    EXPECT_FALSE(isDark(dot(9.5)));
    EXPECT_TRUE(isDark(dot(10)));
    EXPECT_TRUE(isDark(dot(59.5)));
    EXPECT_FALSE(isDark(dot(60)));
    EXPECT_FALSE(isDark(dot(35)));
    // A quarter point inside the second square's left edge, on its outline, which must come out
    // red.
    const QColor red(dot(100.25));
    EXPECT_GT(red.red(), 200);
    EXPECT_LT(red.green(), 60);
    EXPECT_LT(red.blue(), 60);
}

TEST_F(PdfPrinting, OutlinesLandOnThePageTheyWereDrawnOnWhateverFollowsThem)
{
    {
        auto page = openPage();
        page->DrawRect(10, 100, 50, 50);
        page->NextPage();
        page->DrawRect(200, 100, 50, 50);
        page->DrawString("x", 300, 300);
        page->DrawRect(10, 300, 50, 50);
    }
    // Converts a point in printable-area coordinates to the matching pixel at two dots per point.
    const auto darkAt = [](const QImage& image, double x, double y) {
        return isDark(image.pixel(static_cast<int>((Left + x) * 2), static_cast<int>((Top + y) * 2)));
    };
    const QImage first = pdf().Render(1, 144);
    const QImage second = pdf().Render(2, 144);
    // The first page holds only the square drawn before `NextPage`. The second holds both squares,
    // the one drawn after the text included.
    EXPECT_TRUE(darkAt(first, 10.25, 125));
    EXPECT_FALSE(darkAt(first, 200.25, 125));
    EXPECT_FALSE(darkAt(second, 10.25, 125));
    EXPECT_TRUE(darkAt(second, 200.25, 125));
    EXPECT_TRUE(darkAt(second, 10.25, 325));
}

TEST_F(PdfPrinting, ThePageSizeIsThatOfThePrintableAreaInPoints)
{
    const ScriptedPrinter::PageSetUp setUps[] = {
        {QPageSize::A4, QPageLayout::Portrait},
        {QPageSize::A5, QPageLayout::Landscape},
    };
    // Portrait A4 and landscape A5 each yield a surface exactly the size of that setup's printable
    // area.
    for (const ScriptedPrinter::PageSetUp& setUp : setUps) {
        auto page = openPage(setUp);
        EXPECT_NEAR(page->PageWidth(), setUp.Printable().width(), 0.01);
        EXPECT_NEAR(page->PageHeight(), setUp.Printable().height(), 0.01);
    }
}

// One row of a fitting table: the size passed to the fitting call and the scale and left offset
// expected to result.
struct Fit {
    std::string name;
    double width;  // of the layout, or the least area a flowing one takes
    double height;
    double scale;  // the drawing's on the page
    double left;   // where its left edge stands, from the printable area's
};

// The printable area of an A4 page, which the layouts are fitted to, and
// the room from its top-left corner to the paper's edges.
constexpr double A4Width = 595 - 2 * Left;
// Top and bottom margins are taken as equal, as are left and right; the room values run from the
// printable corner to the paper's far edges.
constexpr double A4Height = 842 - 2 * Top;
constexpr double A4RoomRight = 595 - Left;
constexpr double A4RoomBelow = 842 - Top;

// Fitted so on an A4 page, a text and an outline are drawn shrunk by the
// scale and moved right by the left; an outline drawn before, still waiting
// to be drawn, keeps the scale and place it was drawn at.
class PdfFitting : public PdfPrinting {
protected:
    using Fitting = void (fw::Graphics::*)(double, double);

    // Draws a square before fitting, to check it stays unscaled, then checks the surface's scale
    // and offset. It then draws text and a square after fitting and checks both on the rendered
    // page.
    void expectFitted(const Fit& fit, Fitting fitting)
    {
        {
            auto page = openPage();
            page->DrawRect(10, 300, 50, 50);
            ((*page).*fitting)(fit.width, fit.height);
            EXPECT_DOUBLE_EQ(page->Scale(), fit.scale) << fit.name;
            EXPECT_NEAR(page->LayoutLeft(), fit.left, 1e-9) << fit.name;
            page->SetTextFont("Helvetica");
            page->SetTextSize(30);
            page->DrawString("Hello", 100, 200);
            page->DrawRect(400, 100, 50, 50);
        }
        const auto words = pdf().Words(1);
        ASSERT_EQ(words.size(), 1u) << fit.name;
        // For example, with scale 0.5 and left A4Width / 8, the word starts at Left + A4Width / 8
        // + 50.
        EXPECT_NEAR(words[0].xMin, Left + fit.left + 100 * fit.scale, 0.5) << fit.name;
        EXPECT_NEAR(words[0].yMin + 30 * SansAscent * fit.scale, Top + 200 * fit.scale, 0.5) << fit.name;
        EXPECT_NEAR(words[0].yMax - words[0].yMin, 30 * (SansAscent + SansDescent) * fit.scale, 0.5) << fit.name;
        const QImage image = pdf().Render(1, 144);
        const auto darkAt = [&](double x, double y) {
            return isDark(image.pixel(static_cast<int>((Left + x) * 2), static_cast<int>((Top + y) * 2)));
        };
        // The square drawn before fitting keeps its unscaled right edge at 59.5, 325.
        EXPECT_TRUE(darkAt(59.5, 325)) << fit.name;
        // Just inside the fitted square's left edge is inked; half a point before it is not. This
        // pins both the scale and the offset.
        EXPECT_TRUE(darkAt(fit.left + 400 * fit.scale + 0.25, 125 * fit.scale)) << fit.name;
        EXPECT_FALSE(darkAt(fit.left + 400 * fit.scale - 0.5, 125 * fit.scale)) << fit.name;
    }
};

TEST_F(PdfFitting, ALayoutThatWouldRunOffThePaperIsShrunkToFitThePrintableAreaCentredAcrossItAndNoneIsEnlarged)
{
    // Scaled by height, the layout no longer fills the width, so it is centred: left = A4Width ×
    // (1 − higher) / 2.
    const double higher = A4Height / (A4RoomBelow + 1);
    // A layout is left alone while it fits within the paper's edges, even across the margins. Once
    // it runs off, it is shrunk to the printable area. In the last row, min(1 / 1.5, 1 / 2) = 0.5
    // makes it 0.75 × A4Width wide, so left = (1 − 0.75) / 2 × A4Width = A4Width / 8.
    const Fit fits[] = {
        {"a layout the area just holds", A4Width, A4Height, 1, 0},
        {"a smaller layout", A4Width / 2, A4Height / 2, 1, 0},
        {"a layout reaching into the margins, to the paper's edges", A4RoomRight, A4RoomBelow, 1, 0},
        {"a layout a point wider than the paper holds", A4RoomRight + 1, A4Height, A4Width / (A4RoomRight + 1), 0},
        {"a layout a point higher than the paper holds", A4Width, A4RoomBelow + 1, higher, A4Width * (1 - higher) / 2},
        {"a layout twice as wide", 2 * A4Width, A4Height, 0.5, 0},
        {"a layout twice as high and a half as wide", 1.5 * A4Width, 2 * A4Height, 0.5, A4Width / 8},
    };
    for (const Fit& fit : fits)
        expectFitted(fit, &fw::Graphics::FitLayout);
}

TEST_F(PdfFitting, AFlowingLayoutIsShrunkWhereThePrintableAreaIsSmallerThanItsLeastAreaThoughTheMarginsWouldHoldIt)
{
    // A flowing layout is shrunk as soon as its least area exceeds the printable area, margins or
    // not. Its left offset stays 0 in every row, even when the height sets the scale.
    const Fit fits[] = {
        {"a least area the printable area just holds", A4Width, A4Height, 1, 0},
        {"a least area reaching into the margins", A4RoomRight, A4RoomBelow,
         std::min(A4Width / A4RoomRight, A4Height / A4RoomBelow), 0},
        {"a least area twice as high", A4Width, 2 * A4Height, 0.5, 0},
    };
    for (const Fit& fit : fits)
        expectFitted(fit, &fw::Graphics::FitFlowingLayout);
}

TEST_F(PdfPrinting, NextPageStartsAPageAndReleasingTheSurfaceEndsTheJob)
{
    {
        auto page = openPage();
        page->DrawString("one", 10, 20);
        page->NextPage();
        page->DrawString("two", 10, 20);
        page->NextPage();
        page->DrawString("three", 10, 20);
    }
    const PdfDocument document = pdf();
    // Two `NextPage` calls make three pages, and the last word drawn lands on the third.
    ASSERT_EQ(document.Pages(), 3);
    EXPECT_EQ(document.Words(3).at(0).text, "three");
}

TEST_F(PdfPrinting, AJobEndedWholeReportsNoFailureAndTakesNoMoreDrawing)
{
    {
        auto page = openPage();
        page->DrawString("one", 10, 20);
        // After `EndJob`, further drawing and `NextPage` are ignored, and ending again still
        // reports no failure; the file keeps one page.
        EXPECT_EQ(page->EndJob(), "");
        page->NextPage();
        page->DrawString("two", 10, 20);
        EXPECT_EQ(page->EndJob(), "");
    }
    const PdfDocument document = pdf();
    ASSERT_EQ(document.Pages(), 1);
    EXPECT_EQ(document.Words(1).at(0).text, "one");
}

// Enough pages that a small file-size limit is reached part-way.
void drawPages(fw::Graphics& page, int pages)
{
    // Forty lines per page, 15 points apart, from y 15 to y 600.
    page.SetTextFont("Helvetica");
    for (int number = 1; number <= pages; ++number) {
        if (number > 1)
            page.NextPage();
        for (int line = 1; line <= 40; ++line)
            page.DrawString("page " + std::to_string(number) + " line " + std::to_string(line), 10, 15 * line);
    }
}

TEST_F(PdfPrinting, AFileThatCannotBeWrittenWholeIsReportedAndLeavesTheEarlierFileAsItWas)
{
    const QString earlier = QString::fromStdString(path());
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("an earlier file");
    file.close();
    std::string failure;
    {
        // A 32 KiB limit on files this process writes; 100 full pages run past it, so the write
        // fails part-way.
        const ScopedFileSizeLimit limit(32 * 1024);
        auto page = openPage();
        drawPages(*page, 100);
        failure = page->EndJob();
    }
    // The message names the path and the system's reason for the short write.
    EXPECT_THAT(failure, testing::HasSubstr("The file \"" + path() + "\" could not be written whole: File too large"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "an earlier file");
    // No partial or temporary file is left beside the earlier one.
    EXPECT_EQ(QFileInfo(earlier).dir().entryList(QDir::Files), QStringList{"page.pdf"});
}

// What may stand at the name chosen for the file, and the system's reason
// the job gives for not writing it; 0 where it is written.
struct Standing {
    PathKind what;
    int refusal;
};

// Lets gtest print a parameter by its name instead of by its bytes.
void PrintTo(const Standing& standing, std::ostream* out) { *out << standing.what.name; }

// Regular files and character devices, directly or through a symlink, are written without failure.
// A FIFO with no reader and a socket are refused with `ENXIO`, and a folder with `EISDIR`.
const Standing StandingThere[] = {
    {{"RegularFile", FileKind::Regular, false}, 0},
    {{"SymlinkToRegularFile", FileKind::Regular, true}, 0},
    {{"CharacterDevice", FileKind::CharacterDevice, false}, 0},
    {{"SymlinkToCharacterDevice", FileKind::CharacterDevice, true}, 0},
    {{"FifoNoOneReads", FileKind::Fifo, false}, ENXIO},
    {{"SymlinkToFifoNoOneReads", FileKind::Fifo, true}, ENXIO},
    {{"Socket", FileKind::Socket, false}, ENXIO},
    {{"Folder", FileKind::Folder, false}, EISDIR},
};

QStringList filesIn(const QTemporaryDir& folder)
{
    // Includes hidden and system entries, so a leftover dot-file or socket would change the
    // listing.
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class FileStandingThere : public ::testing::TestWithParam<Standing> {};

// Only a regular file is replaced by the job's file (the one a symlink
// points to, the symlink staying); a device is written as it stands, and
// what cannot be written (a FIFO no one reads, a socket, a folder) is told
// and left as it is, without waiting on it.
TEST_P(FileStandingThere, IsReplacedOnlyWhenRegularAndOtherwiseWrittenAsItStandsOrRefused)
{
    const PathKind& c = GetParam().what;
    // Making a device node needs root, so those kinds are skipped for other users.
    if (c.needsRoot() && ::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    QTemporaryDir folder;
    const std::string path = folder.filePath("sheets.pdf").toStdString();
    ASSERT_TRUE(makeFileOfKind(c.kind, c.viaSymlink, path, "the sheets printed before"));
    // Permissions a new file never has, which a file replacing it keeps.
    constexpr mode_t Permissions = 0604;
    // The mode must really be set, since the check after the job relies on it.
    ASSERT_EQ(::chmod(path.c_str(), Permissions), 0);
    const QStringList before = filesIn(folder);
    std::string failure;
    {
        HangGuard guard(std::string("printing to a ") + c.name, 30);
        ScriptedPrinter printer(ScriptedPrinter::Answer::PdfFile, path);
        auto page = printer.OpenPrinterDialog();
        drawPages(*page, 3);
        failure = page->EndJob();
    }
    if (const int refusal = GetParam().refusal) {
        // The refusal message ends with the system's text for the expected error number.
        EXPECT_EQ(failure, "The file \"" + path + "\" could not be written: " + std::strerror(refusal));
    } else {
        EXPECT_EQ(failure, "");
    }
    // The kind, the symlink, the folder's contents and the permission bits must all be as before.
    // `stat` follows a symlink, so the mode checked is the target's.
    EXPECT_EQ(kindAt(path), c.kind);
    EXPECT_EQ(isSymlink(path), c.viaSymlink) << "a symlink stays one";
    EXPECT_EQ(filesIn(folder), before);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 0777, Permissions);
    // Only kinds the PDF can be read back from are opened and counted.
    if (c.usable()) {
        EXPECT_EQ(PdfDocument(path).Pages(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileStandingThere, ::testing::ValuesIn(StandingThere),
                         [](const ::testing::TestParamInfo<Standing>& info) {
                             // Each instance is named after its kind, such as
                             // `Kinds/FileStandingThere.Fifo…`.
                             return std::string(info.param.what.name);
                         });

// Takes in what a writer writes to a FIFO, on a thread of its own; the FIFO
// is open for reading from the start, as by a program waiting for the file.
class FifoReader {
public:
    // Opened non-blocking, so the open returns at once with no writer yet; this leaves the FIFO
    // with a reader before the job opens it.
    explicit FifoReader(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        EXPECT_GE(fd_, 0) << path;
        // The descriptor is copied into the task, which reads on its own thread while the test
        // prints.
        received_ = std::async(std::launch::async, [fd = fd_] { return readUntilClosed(fd); });
    }
    ~FifoReader()
    {
        // The descriptor is the reading thread's until it ends.
        if (received_.valid())
            received_.wait();
        ::close(fd_);
    }
    // Not copyable, since it owns the descriptor and the future.
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    // What was written, once the writer has closed the FIFO.
    QByteArray Received() { return received_.get(); }

private:
    // Until a writer has come and gone, the FIFO shows no hang-up: the wait
    // ends with the writer, or after ten seconds with none.
    static QByteArray readUntilClosed(int fd)
    {
        QByteArray received;
        pollfd wait{fd, POLLIN, 0};
        char chunk[4096];
        // Ends when `poll` times out (returns 0) or fails.
        while (::poll(&wait, 1, 10'000) > 0) {
            const ssize_t read = ::read(fd, chunk, sizeof chunk);
            // A read of 0 means the writer closed the FIFO; a negative read is an error; both end
            // the loop.
            if (read <= 0)
                break;
            received.append(chunk, read);
        }
        return received;
    }

    int fd_;
    std::future<QByteArray> received_;
};

TEST(PrintToFile, AFifoSomeoneReadsIsWrittenToAndStaysAFifo)
{
    // Both the FIFO itself and a symlink to it are tried.
    for (const bool viaSymlink : {false, true}) {
        QTemporaryDir folder;
        const std::string path = folder.filePath("sheets.pdf").toStdString();
        ASSERT_TRUE(makeFileOfKind(FileKind::Fifo, viaSymlink, path, ""));
        // Created before the printer so that a reader is already waiting when the job writes.
        FifoReader reader(path);
        {
            HangGuard guard("printing to a FIFO someone reads", 30);
            ScriptedPrinter printer(ScriptedPrinter::Answer::PdfFile, path);
            auto page = printer.OpenPrinterDialog();
            drawPages(*page, 3);
            EXPECT_EQ(page->EndJob(), "") << viaSymlink;
        }
        // Blocks until the reading thread ends.
        const QByteArray received = reader.Received();
        // A whole PDF starts with `%PDF-` and ends with `%%EOF`, so a truncated transfer fails one
        // of these.
        EXPECT_TRUE(received.startsWith("%PDF-")) << viaSymlink << ": " << received.size() << " bytes";
        EXPECT_TRUE(received.trimmed().endsWith("%%EOF")) << viaSymlink;
        EXPECT_EQ(kindAt(path), FileKind::Fifo) << viaSymlink;
        EXPECT_EQ(isSymlink(path), viaSymlink);
    }
}

struct StartCase {
    std::string name;
    std::string path;  // of the PDF file; empty for none
    std::string failure;
};

TEST(PrintJobs, AJobThatCannotStartSaysWhyAndDrawsNothing)
{
    QTemporaryDir folder;
    const std::string missing = folder.filePath("missing/page.pdf").toStdString();
    // The missing folder's reason comes from the system, so only the prefix is matched. An empty
    // path with no printer gives a fixed message.
    const StartCase cases[] = {
        {"a file in a missing folder", missing, "The file \"" + missing + "\" could not be written: "},
        {"no printer and no file", "", "No printer took the job."},
    };
    for (const StartCase& job : cases) {
        ScriptedPrinter printer(ScriptedPrinter::Answer::PdfFile, job.path);
        auto page = printer.OpenPrinterDialog();
        drawPages(*page, 3);
        EXPECT_THAT(page->EndJob(), testing::StartsWith(job.failure)) << job.name;
        // Neither case may create the file in the missing folder.
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing))) << job.name;
    }
}

// The real print dialog, answered through its own widgets while it is up.
class RealPrintDialog : public ::testing::Test {
protected:
    template <class Widget>
    static Widget& widget(QWidget& dialog, const char* name)
    {
        // Looked up by object name. A missing widget throws, failing the test instead of
        // dereferencing null.
        auto* found = dialog.findChild<Widget*>(QLatin1String(name));
        if (!found)
            throw std::runtime_error(std::string("no widget ") + name);
        return *found;
    }

    // Opens the dialog and runs answer on it once it shows.
    std::unique_ptr<fw::Graphics> open(const std::function<void(QPrintDialog&)>& answer)
    {
        // Runs once the dialog's modal loop processes events. Capturing by reference works because
        // `OpenPrinterDialog` does not return until the dialog is closed.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
            // Rejecting a dialog left open by `answer` keeps the test from blocking on it.
            if (dialog->isVisible())
                dialog->reject();
        });
        return fw::PrinterService::Real().OpenPrinterDialog();
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("sheets.pdf");
};

TEST_F(RealPrintDialog, NoChoiceOfPagesIsOfferedButCopiesAre)
{
    std::vector<std::string> shown;
    open([&](QPrintDialog& dialog) {
        // The options pane, folded away until its button is pressed.
        const QWidget& options = widget<QWidget>(dialog, "QPrintSettingsOutput");
        // `isVisibleTo` the options pane tells whether each widget would show once the pane is
        // unfolded, even while it is folded away.
        for (const char* name : {"gbPrintRange", "printRange", "pagesRadioButton", "pageSetCombo", "copies", "collate"})
            if (widget<QWidget>(dialog, name).isVisibleTo(&options))
                shown.push_back(name);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"copies", "collate"}));
}

TEST_F(RealPrintDialog, PagesChosenInTheDialogAnywayStillPrintEveryPageWithTheCopiesChosen)
{
    auto page = open([&](QPrintDialog& dialog) {
        ChoosePrintTarget(dialog, {{}, path});
        // Pages 2 to 3 and two uncollated copies are chosen in the dialog before accepting.
        widget<QRadioButton>(dialog, "printRange").setChecked(true);
        widget<QSpinBox>(dialog, "from").setValue(2);
        widget<QSpinBox>(dialog, "to").setValue(3);
        widget<QSpinBox>(dialog, "copies").setValue(2);
        widget<QCheckBox>(dialog, "collate").setChecked(false);
        dialog.accept();
    });
    ASSERT_NE(page, nullptr);
    const QPrinter& printer = dynamic_cast<fw::PrinterGraphics&>(*page).Printer();
    // The page choice is dropped, so the range is all pages with `fromPage` and `toPage` at 0; the
    // copies and collation chosen are kept.
    EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
    EXPECT_EQ(printer.fromPage(), 0);
    EXPECT_EQ(printer.toPage(), 0);
    EXPECT_EQ(printer.copyCount(), 2);
    EXPECT_FALSE(printer.collateCopies());
    EXPECT_EQ(printer.outputFileName(), path);
    drawPages(*page, 5);
    EXPECT_EQ(page->EndJob(), "");
    // All five drawn pages reach the file despite the range 2–3.
    EXPECT_EQ(PdfDocument(path.toStdString()).Pages(), 5);
}

// A print queue of a real print server, the test's own, that holds its
// jobs to be read.
class CupsPrinting : public RealPrintDialog {
protected:
    // Every test of this fixture starts with the queue "q" on its server.
    CupsPrinting() { server.AddQueue(Queue); }

    // The queue's name also appears in the refusal messages checked below.
    static constexpr const char* Queue = "q";
    // Declared before the server, so it is constructed first and destroyed last, spanning the
    // server's whole lifetime.
    HangGuard guard{"a print job to the test's own print server", 120};
    PrivatePrintServer server;
};

struct PageChoice {
    const char* name;
    const char* range;    // "from-to" chosen, or empty for all pages
    const char* pageSet;  // as the dialog names it
};

TEST_F(CupsPrinting, PagesChosenInTheDialogAnywayReachTheServerAsEveryPageWithTheCopiesChosen)
{
    // The range holds single digits: '2' − '0' = 2 and '3' − '0' = 3 give from 2 to 3.
    const PageChoice choices[] = {
        {"a page range", "2-3", "All Pages"},
        {"the odd pages", "", "Odd Pages"},
    };
    for (const PageChoice& choice : choices) {
        auto page = open([&](QPrintDialog& dialog) {
            ChoosePrintTarget(dialog, {Queue, {}});
            // An empty range leaves the dialog at all pages.
            if (*choice.range) {
                widget<QRadioButton>(dialog, "printRange").setChecked(true);
                widget<QSpinBox>(dialog, "from").setValue(choice.range[0] - '0');
                widget<QSpinBox>(dialog, "to").setValue(choice.range[2] - '0');
            }
            QComboBox& pageSet = widget<QComboBox>(dialog, "pageSetCombo");
            pageSet.setCurrentIndex(pageSet.findText(choice.pageSet));
            widget<QSpinBox>(dialog, "copies").setValue(2);
            dialog.accept();
        });
        ASSERT_NE(page, nullptr) << choice.name;
        drawPages(*page, 5);
        EXPECT_EQ(page->EndJob(), "") << choice.name;
    }
    const auto jobs = server.Jobs(Queue);
    ASSERT_EQ(jobs.size(), std::size(choices));
    for (const auto& job : jobs) {
        // The streamed message is evaluated only when the check fails, so `at` runs only when the
        // attribute is present.
        EXPECT_EQ(job.attributes.count("page-ranges"), 0u) << job.attributes.at("page-ranges");
        EXPECT_EQ(job.attributes.count("page-set"), 0u) << job.attributes.at("page-set");
        EXPECT_EQ(job.attributes.at("copies"), "2");
        // Each job's document is a PDF with all five pages.
        EXPECT_EQ(PdfDocument(job.document).Pages(), 5);
    }
}

// A queue's description for CUPS: A5 paper unless A4 is chosen, printable
// to 12 points from each edge; it takes the PDF file Qt sends as it is.
const char* const A5Queue = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "A5QUEUE.PPD"
*Manufacturer: "Vornalee Tests"
*Product: "(A5 Queue)"
*ModelName: "A5 Queue"
*ShortNickName: "A5 Queue"
*NickName: "A5 Queue"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A5
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageSize A5/A5: "<</PageSize[420 595]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A5
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageRegion A5/A5: "<</PageSize[420 595]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A5
*ImageableArea A4/A4: "12 12 583 830"
*ImageableArea A5/A5: "12 12 408 583"
*DefaultPaperDimension: A5
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
)ppd";

TEST_F(CupsPrinting, AQueueOfA5PaperGivesTheSurfaceItsPrintableAreaAndALargerLayoutPrintsShrunkWithinIt)
{
    const QString description = folder.filePath("a5.ppd");
    QFile file(description);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(A5Queue);
    file.close();
    // Adds a queue "a5" that writes to a file in the test's folder and uses the A5 description.
    server.Run("lpadmin", {"-p", "a5", "-E", "-v", "file://" + folder.filePath("a5.out"), "-P", description});
    // A disabled queue holds its jobs rather than sending them to the device, so the job can be
    // read back.
    server.Run("cupsdisable", {"a5"});
    auto page = open([&](QPrintDialog& dialog) {
        ChoosePrintTarget(dialog, {"a5", {}});
        dialog.accept();
    });
    ASSERT_NE(page, nullptr);
    // From the A5 printable area in the description, 12 points in from each edge: 396 by 571
    // points.
    const QRectF printable(12, 12, 420 - 24, 595 - 24);
    EXPECT_EQ(page->PageWidth(), printable.width());
    EXPECT_EQ(page->PageHeight(), printable.height());
    // The printable area of a Letter page with quarter-inch margins: too
    // wide by more than it is too high.
    const double scale = printable.width() / 576;
    // 396 / 576 = 0.6875. The height becomes 756 × 0.6875 = 519.75, within 571, so the width sets
    // the scale.
    page->FitLayout(576, 756);
    EXPECT_NEAR(page->Scale(), scale, 1e-9);
    page->SetTextFont("Helvetica");
    // Expected at 12 + 500 × 0.6875 = 355.5 points across the paper.
    page->DrawString("corner", 500, 740);
    // The outline spans the whole layout, so any ink past the printable area would show its edge
    // outside.
    page->DrawRect(0, 0, 576, 756);
    EXPECT_EQ(page->EndJob(), "");
    const auto jobs = server.Jobs("a5");
    ASSERT_EQ(jobs.size(), 1u);
    const PdfDocument document(jobs[0].document);
    EXPECT_NEAR(document.PageWidth(), 420, 1);
    EXPECT_NEAR(document.PageHeight(), 595, 1);
    const auto words = document.Words(1);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_NEAR(words[0].xMin, printable.left() + 500 * scale, 0.5);
    EXPECT_TRUE(words[0].Within(printable));
    EXPECT_EQ(document.InkOutside(1, printable), 0);
}

struct ServerChange {
    const char* name;
    std::function<void(PrivatePrintServer&)> change;
    const char* reason;  // given by the server, in part; nullptr when it takes the job
};

// What the program says where libcups cannot reach the server or find the
// queue on it, and the system's word libcups gives for it.
const std::string NotReached = std::string("could not be reached, or it no longer has this printer (")
                               + std::strerror(ENOENT) + ")";

TEST_F(CupsPrinting, AJobTheServerRefusesSaysWhyAndOneItTakesSaysNothing)
{
    // The cases run in order, sharing one server. Each first adds the queue again, and the last
    // stops the server, so nothing may follow it.
    const ServerChange changes[] = {
        {"a queue that rejects jobs", [](PrivatePrintServer& s) { s.Run("cupsreject", {Queue}); },
         "is not accepting jobs"},
        {"a queue that takes jobs, after a refusal", [](PrivatePrintServer&) {}, nullptr},
        {"a queue deleted after it was chosen", [](PrivatePrintServer& s) { s.Run("lpadmin", {"-x", Queue}); },
         NotReached.c_str()},
        {"the server stopped after the queue was chosen", [](PrivatePrintServer& s) { s.Stop(); },
         NotReached.c_str()},
    };
    for (const ServerChange& change : changes) {
        server.AddQueue(Queue);
        // Made without a dialog; setting the queue's name is meant to select the server queue
        // rather than a file.
        fw::PrinterGraphics page;
        page.Printer().setPrinterName(Queue);
        ASSERT_EQ(page.Printer().outputFormat(), QPrinter::NativeFormat) << change.name;
        // The server is changed after the queue is chosen but before any drawing.
        change.change(server);
        drawPages(page, 2);
        const std::string failure = page.EndJob();
        if (change.reason) {
            EXPECT_THAT(failure, testing::StartsWith("The printer \"q\" did not take the job: ")) << change.name;
            EXPECT_THAT(failure, testing::HasSubstr(change.reason)) << change.name;
        } else {
            EXPECT_EQ(failure, "") << change.name;
            // Only this case's job counts, because the first case's job was refused.
            EXPECT_EQ(server.Jobs(Queue).size(), 1u) << change.name;
        }
    }
}

TEST_F(PdfPrinting, ASurfaceReleasedWithoutDrawingPrintsNothing)
{
    // Released without drawing, the surface must leave no file behind.
    openPage().reset();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path())));
}

}  // namespace
