#include "TextArea.h"

#include "SpellChecker.h"
#include "SpellingHighlighter.h"
#include "Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>

namespace fw {
namespace {

constexpr QPalette::ColorRole SelectionRoles[] = {QPalette::Highlight, QPalette::HighlightedText};

QColor qColor(Color color) { return QColor(color.red, color.green, color.blue); }

// A text edit that never types a Tab it was told not to take, also when
// there is no other control for the focus to move to, and that pastes only
// what can be pasted.
class TextEdit final : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (tabChangesFocus() && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab))
            event->ignore();
        else
            QTextEdit::keyPressEvent(event);
    }

    // Qt 6.4 crashes inserting data of no format at all, which an empty
    // clipboard holds: a paste before anything was copied.
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source && !source->formats().isEmpty())
            QTextEdit::insertFromMimeData(source);
    }
};

// The format of the character at a position, line breaks included: a
// line break's format is kept as the format of the paragraph after it.
QTextCharFormat formatAt(const QTextDocument& document, int position)
{
    const QTextBlock block = document.findBlock(position);
    if (position == block.position() + block.length() - 1)
        return block.next().isValid() ? block.next().charFormat() : block.charFormat();
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().contains(position))
            return it.fragment().charFormat();
    return block.charFormat();
}

}  // namespace

TextArea::TextArea(Window& owner, const std::string& name, int index)
    : Control(owner, name, index, new TextEdit(owner.ContentWidget()))
{
    edit()->setLineWrapMode(QTextEdit::WidgetWidth);
    // Pasted text takes the style where it lands: only the program styles.
    edit()->setAcceptRichText(false);
}

QTextEdit* TextArea::edit() const { return static_cast<QTextEdit*>(NativeWidget()); }

std::string TextArea::Text() const
{
    return edit()->toPlainText().replace(QLatin1Char('\n'), QLatin1Char('\r')).toStdString();
}

void TextArea::SetText(const std::string& text)
{
    QString lines = QString::fromStdString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The new text would otherwise take the style at the insertion point.
    edit()->setCurrentCharFormat(QTextCharFormat());
    edit()->setPlainText(lines);
}

void TextArea::setPaletteColor(int role, Color color)
{
    QPalette palette = edit()->palette();
    palette.setColor(static_cast<QPalette::ColorRole>(role), qColor(color));
    edit()->setPalette(palette);
}

void TextArea::SetTextColor(Color color) { setPaletteColor(QPalette::Text, color); }

void TextArea::SetBackColor(Color color) { setPaletteColor(QPalette::Base, color); }

void TextArea::SetScrollbarHorizontal(bool shown)
{
    edit()->setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetScrollbarVertical(bool shown)
{
    edit()->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetAcceptTabs(bool accept) { edit()->setTabChangesFocus(!accept); }

void TextArea::SetHideSelection(bool hide)
{
    // Without the focus the text area paints its selection in the inactive
    // colours; no brush at all leaves the text as it is.
    QPalette palette = edit()->palette();
    const QPalette standard = QApplication::palette(edit());
    for (const QPalette::ColorRole role : SelectionRoles)
        palette.setBrush(QPalette::Inactive, role,
                         hide ? QBrush(Qt::NoBrush) : standard.brush(QPalette::Inactive, role));
    edit()->setPalette(palette);
}

void TextArea::SetAutomaticallyCheckSpelling(bool check)
{
    QTextDocument* document = edit()->document();
    delete document->findChild<SpellingHighlighter*>();
    if (check)
        new SpellingHighlighter(*document, SpellChecker::ForUser());
}

void TextArea::AcceptSpellings(const std::vector<std::string>& words)
{
    for (const std::string& word : words)
        SpellChecker::ForUser().Accept(word);
    if (auto* highlighter = edit()->document()->findChild<SpellingHighlighter*>())
        highlighter->rehighlight();
}

int TextArea::SelStart() const { return edit()->textCursor().selectionStart(); }

int TextArea::endPosition() const { return edit()->document()->characterCount() - 1; }

void TextArea::SetSelStart(int start)
{
    QTextCursor cursor = edit()->textCursor();
    cursor.setPosition(std::clamp(start, 0, endPosition()));
    edit()->setTextCursor(cursor);
}

int TextArea::SelLength() const
{
    const QTextCursor cursor = edit()->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextArea::SetSelLength(int length)
{
    QTextCursor cursor = edit()->textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + length, start, endPosition()), QTextCursor::KeepAnchor);
    edit()->setTextCursor(cursor);
}

Color TextArea::SelTextColor() const
{
    const QTextCursor cursor = edit()->textCursor();
    const int position = cursor.hasSelection() ? cursor.selectionStart() : std::max(0, cursor.position() - 1);
    const QTextCharFormat format = formatAt(*edit()->document(), position);
    const QColor color = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                           : edit()->palette().color(QPalette::Text);
    return RGB(color.red(), color.green(), color.blue());
}

void TextArea::SetSelTextColor(Color color)
{
    QTextCharFormat format;
    format.setForeground(qColor(color));
    edit()->mergeCurrentCharFormat(format);
}

bool TextArea::SelBold() const
{
    const QTextDocument& document = *edit()->document();
    const QTextCursor cursor = edit()->textCursor();
    const int first = cursor.hasSelection() ? cursor.selectionStart() : std::max(0, cursor.position() - 1);
    const int last = cursor.hasSelection() ? cursor.selectionEnd() - 1 : first;
    for (int position = first; position <= last; ++position) {
        const QTextCharFormat format = formatAt(document, position);
        const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight()
                                                                         : document.defaultFont().weight();
        if (weight < QFont::Bold)
            return false;
    }
    return true;
}

void TextArea::SetSelBold(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    edit()->mergeCurrentCharFormat(format);
}

fw::StyledTextPrinter TextArea::StyledTextPrinter(Graphics& graphics, double width) const
{
    return fw::StyledTextPrinter(*edit()->document(), graphics, width);
}

void TextArea::RaiseOpen()
{
    if (Open)
        Open(*this);
    // The user's Undo starts from the text as the window shows it: the
    // program's own styling is none of the user's edits.
    edit()->document()->clearUndoRedoStacks();
}

}  // namespace fw
