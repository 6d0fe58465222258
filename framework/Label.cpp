#include "Label.h"

#include "Window.h"

#include <QLabel>

#include <algorithm>

namespace fw {

Label::Label(Window& owner, const std::string& name, int index)
    : Control(owner, name, index, new QLabel(owner.ContentWidget()))
{
    label()->setWordWrap(false);
    // A letter or text that looks like markup shows as typed.
    label()->setTextFormat(Qt::PlainText);
    SetTextColor(color_);
}

QLabel* Label::label() const { return static_cast<QLabel*>(NativeWidget()); }

std::string Label::Text() const { return label()->text().toStdString(); }

void Label::SetText(const std::string& text) { label()->setText(QString::fromStdString(text)); }

void Label::SetTextColor(Color color)
{
    color_ = color;
    QPalette palette = label()->palette();
    palette.setColor(QPalette::WindowText, QColor(color.red, color.green, color.blue));
    label()->setPalette(palette);
}

void Label::WidenToText() { SetWidth(std::max(Width(), label()->sizeHint().width())); }

void Label::SetMultiline(bool multiline) { label()->setWordWrap(multiline); }

void Label::SetTextAlign(int align)
{
    const Qt::Alignment horizontal = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    label()->setAlignment(horizontal | Qt::AlignVCenter);
}

}  // namespace fw
