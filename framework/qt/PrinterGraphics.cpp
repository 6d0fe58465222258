#include "PrinterGraphics.h"

#include "FontMap.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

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

// A text without a place to break it, or narrow enough, makes one line.
bool staysOnOneLine(const QString& text, const QFontMetricsF& metrics, double wrapWidth)
{
    if (text.contains(QLatin1Char('\n')))
        return false;
    if (wrapWidth <= 0 || metrics.horizontalAdvance(text) <= wrapWidth)
        return true;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary())
        if (at < text.size())
            return false;
    return true;
}

}  // namespace

PrinterGraphics::PrinterGraphics() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The job's name in the printer queue, and the file name offered for a PDF.
    printer_->setDocName(QCoreApplication::applicationName());
}

PrinterGraphics::~PrinterGraphics()
{
    if (!painter_.isActive())
        return;
    drawOutlines();
    painter_.end();
}

QPainter& PrinterGraphics::page()
{
    if (!started_) {
        started_ = true;
        painter_.begin(printer_.get());
        const double dotsPerPoint = printer_->resolution() / FontMap::PointsPerInch;
        painter_.scale(dotsPerPoint, dotsPerPoint);
    }
    return painter_;
}

void PrinterGraphics::DrawRect(double x, double y, double width, double height)
{
    usePen(page());
    outlines_.emplace_back(x, y, width - OutlineWidth, height - OutlineWidth);
}

void PrinterGraphics::DrawString(const std::string& text, double x, double y, double wrapWidth, bool condense)
{
    QPainter& painter = page();
    drawOutlines();
    useFont(painter);
    usePen(painter);
    const QString shown = QString::fromStdString(text);
    // Most texts make one line that needs no squeezing: drawn straight on
    // their baseline, without a layout of their own.
    if (!condense && staysOnOneLine(shown, *metrics_, wrapWidth)) {
        painter.drawText(QPointF(x, y), shown);
        return;
    }
    drawLaidOut(painter, shown, x, y, wrapWidth, condense);
}

void PrinterGraphics::drawLaidOut(QPainter& painter, const QString& text, double x, double y, double wrapWidth,
                                  bool condense)
{
    QTextLayout layout(text, font_, printer_.get());
    layOut(layout, condense ? 0 : wrapWidth);
    if (layout.lineCount() == 0)
        return;
    painter.save();
    painter.translate(x, y - layout.lineAt(0).ascent());
    const double width = layout.lineAt(0).naturalTextWidth();
    if (condense && wrapWidth > 0 && width > wrapWidth)
        painter.scale(wrapWidth / width, 1.0);
    layout.draw(&painter, QPointF(0, 0));
    painter.restore();
}

void PrinterGraphics::usePen(QPainter& painter)
{
    QPen pen(qColor(ForeColor()), OutlineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    if (painter.pen() == pen)
        return;
    drawOutlines();
    painter.setPen(pen);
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

void PrinterGraphics::useFont(QPainter& painter)
{
    if (fontSize_ == TextSize() && fontName_ == TextFont() && fontBold_ == Bold())
        return;
    fontName_ = TextFont();
    fontSize_ = TextSize();
    fontBold_ = Bold();
    font_ = FontMap::PrinterFont(fontName_, fontSize_, fontBold_, printer_->resolution());
    metrics_.emplace(font_, printer_.get());
    painter.setFont(font_);
}

void PrinterGraphics::DrawBlock(const TextBlock& block, double x, double y)
{
    QPainter& painter = page();
    drawOutlines();
    painter.save();
    painter.translate(x, y);
    block.paint(painter);
    painter.restore();
}

void PrinterGraphics::NextPage()
{
    page();
    drawOutlines();
    printer_->newPage();
}

}  // namespace fw
