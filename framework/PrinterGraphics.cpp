#include "PrinterGraphics.h"

#include "FontMap.h"

#include <QCoreApplication>
#include <QPrinter>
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

}  // namespace

PrinterGraphics::PrinterGraphics() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The job's name in the printer queue, and the file name offered for a PDF.
    printer_->setDocName(QCoreApplication::applicationName());
}

PrinterGraphics::~PrinterGraphics()
{
    if (painter_.isActive())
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
    QPainter& painter = page();
    QPen pen(qColor(ForeColor()), OutlineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen strokes centred on the path: inset by half its width, so the
    // outline stays within the bounds.
    const double inset = OutlineWidth / 2;
    painter.drawRect(QRectF(x + inset, y + inset, width - OutlineWidth, height - OutlineWidth));
}

void PrinterGraphics::DrawString(const std::string& text, double x, double y, double wrapWidth, bool condense)
{
    QPainter& painter = page();
    QTextLayout layout(QString::fromStdString(text),
                       FontMap::PrinterFont(TextFont(), TextSize(), Bold(), printer_->resolution()), printer_.get());
    layOut(layout, condense ? 0 : wrapWidth);
    if (layout.lineCount() == 0)
        return;

    painter.save();
    painter.setPen(qColor(ForeColor()));
    painter.translate(x, y - layout.lineAt(0).ascent());
    const double width = layout.lineAt(0).naturalTextWidth();
    if (condense && wrapWidth > 0 && width > wrapWidth)
        painter.scale(wrapWidth / width, 1.0);
    layout.draw(&painter, QPointF(0, 0));
    painter.restore();
}

void PrinterGraphics::DrawBlock(const TextBlock& block, double x, double y)
{
    QPainter& painter = page();
    painter.save();
    painter.translate(x, y);
    block.paint(painter);
    painter.restore();
}

void PrinterGraphics::NextPage()
{
    page();
    printer_->newPage();
}

}  // namespace fw
