#include "StyledTextPrinter.h"

#include "FontMap.h"
#include "Graphics.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace fw {
namespace {

struct Line {
    double top;
    double bottom;
    int start;  // document positions of its first character and past its last
    int end;
    int block;  // its paragraph's number and its number within the paragraph
    int index;
};

std::vector<Line> linesOf(const QTextDocument& document)
{
    std::vector<Line> lines;
    if (document.isEmpty())
        return lines;
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double blockTop = layout.blockBoundingRect(block).top();
        const QTextLayout& lineLayout = *block.layout();
        for (int i = 0; i < lineLayout.lineCount(); ++i) {
            const QTextLine line = lineLayout.lineAt(i);
            const double top = blockTop + line.y();
            const int start = block.position() + line.textStart();
            lines.push_back(Line{top, top + line.height(), start, start + line.textLength(), block.blockNumber(), i});
        }
    }
    return lines;
}

QString textBetween(QTextDocument& document, int start, int end)
{
    QTextCursor cursor(&document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
}

// A block of these lines of the document. It paints them line by line:
// drawing the document within a clip would put the rest of a paragraph cut
// by the block on the page too, hidden but still there for a PDF reader.
TextBlock blockOf(const std::shared_ptr<QTextDocument>& document, const std::vector<Line>& lines, double width,
                  const QColor& color)
{
    const double top = lines.front().top;
    TextBlock block;
    block.text = textBetween(*document, lines.front().start, lines.back().end).toStdString();
    block.width = width;
    block.height = lines.back().bottom - top;
    block.paint = [document, lines, top, color](QPainter& painter) {
        painter.translate(0, -top);
        painter.setPen(color);
        for (const Line& line : lines) {
            const QTextLayout& paragraph = *document->findBlockByNumber(line.block).layout();
            paragraph.lineAt(line.index).draw(&painter, paragraph.position());
        }
    };
    return block;
}

}  // namespace

struct StyledTextPrinter::Layout {
    std::shared_ptr<QTextDocument> document;
    std::vector<Line> lines;
    std::size_t next = 0;
    double width = 0;
    QColor color;
};

StyledTextPrinter::StyledTextPrinter(const QTextDocument& text, Graphics& graphics, double width)
    : layout_(std::make_unique<Layout>()), graphics_(&graphics)
{
    Layout& layout = *layout_;
    layout.document.reset(text.clone());
    QTextDocument& document = *layout.document;
    // Laid out in pixels of the size in points, so layout units are points.
    const double size = graphics.TextSize() > 0 ? graphics.TextSize() : FontMap::DefaultPrinterSize;
    document.setDefaultFont(FontMap::ScreenFont(graphics.TextFont(), size, graphics.Bold()));
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setTextWidth(width);
    layout.lines = linesOf(document);
    layout.width = width;
    const Color color = graphics.ForeColor();
    layout.color = QColor(color.red, color.green, color.blue);
}

StyledTextPrinter::~StyledTextPrinter() = default;
StyledTextPrinter::StyledTextPrinter(StyledTextPrinter&&) noexcept = default;
StyledTextPrinter& StyledTextPrinter::operator=(StyledTextPrinter&&) noexcept = default;

bool StyledTextPrinter::Eof() const { return layout_->next >= layout_->lines.size(); }

void StyledTextPrinter::DrawBlock(double x, double y, double height)
{
    if (Eof())
        return;
    Layout& layout = *layout_;
    const std::size_t first = layout.next;
    const double top = layout.lines[first].top;
    std::size_t last = first;
    while (last + 1 < layout.lines.size() && layout.lines[last + 1].bottom - top <= height)
        ++last;
    layout.next = last + 1;
    const std::vector<Line> lines(layout.lines.begin() + first, layout.lines.begin() + last + 1);
    graphics_->DrawBlock(blockOf(layout.document, lines, layout.width, layout.color), x, y);
}

}  // namespace fw
