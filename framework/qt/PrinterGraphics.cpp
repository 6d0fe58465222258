#include "PrinterGraphics.h"

#include "FontMap.h"
#include "PdfFile.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTransform>

#include <cups/cups.h>

namespace fw {
namespace {

constexpr double OutlineWidth = 1.0;

QColor qColor(Color color) { return QColor(color.red, color.green, color.blue); }

// Breaks the text into lines between words no wider than the width, or
// keeps it on one line for a width of 0, the lines one under the other.
void layOut(QTextLayout& layout, double width)
{
    QTextOption option;
    option.setWrapMode(width > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (width > 0)
            line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
}

bool hasBreakOpportunity(const QString& text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary())
        if (at < text.size())
            return true;
    return false;
}

// A text without a place to break it, or narrow enough, makes one line.
// Measuring shapes the text, as drawing does again: only a text that could
// break is measured.
bool staysOnOneLine(const QString& text, const QFontMetricsF& metrics, double wrapWidth)
{
    if (text.contains(QLatin1Char('\n')))
        return false;
    return wrapWidth <= 0 || !hasBreakOpportunity(text) || metrics.horizontalAdvance(text) <= wrapWidth;
}

// Why the print server refused the job just handed to it; empty when it took
// it. Qt's CUPS engine ends a job by handing the document to cupsPrintFile,
// its last request to the server, and drops the answer; libcups keeps the
// answer to every request, success included, as the thread's last error.
std::string printServerRefusal()
{
    const ipp_status_t status = cupsLastError();
    if (status <= IPP_STATUS_OK_CONFLICTING)
        return {};
    // Where libcups could not reach the server, or found no such queue on
    // it, it gives only the system's word for it ("No such file or
    // directory"), which tells a user little.
    if (status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_NOT_FOUND
        || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return std::string("the print server could not be reached, or it no longer has this printer (")
               + cupsLastErrorString() + ")";
    return cupsLastErrorString();
}

}  // namespace

PrinterGraphics::PrinterGraphics() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The job's name in the printer queue, and the file name offered for a PDF.
    printer_->setDocName(QCoreApplication::applicationName());
}

PrinterGraphics::~PrinterGraphics() { EndJob(); }

std::string PrinterGraphics::EndJob()
{
    if (ended_)
        return failure_;
    ended_ = true;
    if (!painter_.isActive())
        return failure_;
    drawOutlines();
    const bool toPrintServer = sendsToPrintServer();
    const bool ended = painter_.end();
    keptHeap_.reset();
    if (file_)
        failure_ = file_->Commit();
    else if (!ended || printer_->printerState() == QPrinter::Error || printer_->printerState() == QPrinter::Aborted)
        failure_ = jobFailure();
    else if (const std::string refusal = toPrintServer ? printServerRefusal() : ""; !refusal.empty())
        failure_ = jobFailure(refusal);
    return failure_;
}

bool PrinterGraphics::sendsToPrintServer() const
{
    // Only a job of a print queue ends with a request to the server; after
    // any other, the last error would be that of an earlier request.
    return printer_->outputFormat() == QPrinter::NativeFormat && printer_->outputFileName().isEmpty();
}

bool PrinterGraphics::drawing()
{
    if (!started_) {
        started_ = true;
        failure_ = start();
    }
    if (!painter_.isActive())
        return false;
    useScale();
    return true;
}

std::string PrinterGraphics::start()
{
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) {
        file_ = std::make_unique<PdfFile>(*printer_);
        if (std::string failure = file_->Open(); !failure.empty()) {
            file_.reset();
            return failure;
        }
    }
    if (!painter_.begin(&device()))
        return jobFailure();
    keptHeap_.emplace();
    return {};
}

QPagedPaintDevice& PrinterGraphics::device() const
{
    if (file_)
        return file_->Device();
    return *printer_;
}

std::string PrinterGraphics::jobFailure(const std::string& reason) const
{
    const std::string name = printer_->printerName().toStdString();
    if (name.empty())
        return "No printer took the job.";
    return "The printer \"" + name + "\" did not take the job" + (reason.empty() ? "." : ": " + reason);
}

void PrinterGraphics::DrawRect(double x, double y, double width, double height)
{
    if (!drawing())
        return;
    usePen();
    outlines_.emplace_back(x, y, width - OutlineWidth, height - OutlineWidth);
}

void PrinterGraphics::DrawString(const std::string& text, double x, double y, double wrapWidth, bool condense)
{
    if (!drawing())
        return;
    drawOutlines();
    useFont();
    usePen();
    const QString shown = QString::fromStdString(text);
    // Most texts make one line that needs no squeezing: drawn straight on
    // their baseline, without a layout of their own.
    if (!condense && staysOnOneLine(shown, style_->second.metrics, wrapWidth)) {
        painter_.drawText(QPointF(x, y), shown);
        return;
    }
    drawLaidOut(shown, x, y, wrapWidth, condense);
}

void PrinterGraphics::drawLaidOut(const QString& text, double x, double y, double wrapWidth, bool condense)
{
    QTextLayout layout(text, style_->second.font, &device());
    layOut(layout, condense ? 0 : wrapWidth);
    if (layout.lineCount() == 0)
        return;
    painter_.save();
    painter_.translate(x, y - layout.lineAt(0).ascent());
    const double width = layout.lineAt(0).naturalTextWidth();
    if (condense && wrapWidth > 0 && width > wrapWidth)
        painter_.scale(wrapWidth / width, 1.0);
    layout.draw(&painter_, QPointF(0, 0));
    painter_.restore();
}

double PrinterGraphics::PageWidth() const { return printer_->pageLayout().paintRect(QPageLayout::Point).width(); }

double PrinterGraphics::PageHeight() const { return printer_->pageLayout().paintRect(QPageLayout::Point).height(); }

double PrinterGraphics::RoomRight() const
{
    const QPageLayout layout = printer_->pageLayout();
    return layout.fullRect(QPageLayout::Point).width() - layout.paintRect(QPageLayout::Point).left();
}

double PrinterGraphics::RoomBelow() const
{
    const QPageLayout layout = printer_->pageLayout();
    return layout.fullRect(QPageLayout::Point).height() - layout.paintRect(QPageLayout::Point).top();
}

void PrinterGraphics::useScale()
{
    const std::pair placement(Scale(), LayoutLeft());
    if (painterPlacement_ == placement)
        return;
    // Outlines waiting to be drawn were drawn at the scale and place before.
    drawOutlines();
    painterPlacement_ = placement;
    const double dotsPerPoint = printer_->resolution() / FontMap::PointsPerInch;
    QTransform transform = QTransform::fromScale(dotsPerPoint, dotsPerPoint);
    transform.translate(LayoutLeft(), 0).scale(Scale(), Scale());
    painter_.setWorldTransform(transform);
}

void PrinterGraphics::usePen()
{
    if (penColor_ == ForeColor())
        return;
    drawOutlines();
    penColor_ = ForeColor();
    QPen pen(qColor(*penColor_), OutlineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
}

void PrinterGraphics::drawOutlines()
{
    if (outlines_.empty())
        return;
    // The pen strokes centred on the path: the paths are moved in by half its
    // width, so the outlines stay within their bounds.
    const double inset = OutlineWidth / 2;
    painter_.save();
    painter_.translate(inset, inset);
    painter_.drawRects(outlines_.data(), static_cast<int>(outlines_.size()));
    painter_.restore();
    outlines_.clear();
}

void PrinterGraphics::useFont()
{
    StyleKey key(TextFont(), TextSize(), Bold());
    if (style_ && style_->first == key)
        return;
    auto found = styles_.find(key);
    if (found == styles_.end()) {
        const QFont font = FontMap::PrinterFont(TextFont(), TextSize(), Bold(), printer_->resolution());
        found = styles_.emplace(std::move(key), Style{font, QFontMetricsF(font, &device())}).first;
    }
    style_ = &*found;
    painter_.setFont(style_->second.font);
}

void PrinterGraphics::DrawBlock(const TextBlock& block, double x, double y)
{
    if (!drawing())
        return;
    drawOutlines();
    painter_.save();
    painter_.translate(x, y);
    block.paint(painter_);
    painter_.restore();
}

void PrinterGraphics::NextPage()
{
    if (!drawing())
        return;
    drawOutlines();
    device().newPage();
}

}  // namespace fw
