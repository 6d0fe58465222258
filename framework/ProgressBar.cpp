#include "ProgressBar.h"

#include "Window.h"

#include <QProgressBar>

namespace fw {

ProgressBar::ProgressBar(Window& owner, const std::string& name, int index)
    : Control(owner, name, index, new QProgressBar(owner.ContentWidget()))
{
    bar()->setTextVisible(false);
}

QProgressBar* ProgressBar::bar() const { return static_cast<QProgressBar*>(NativeWidget()); }

int ProgressBar::Value() const { return bar()->value(); }

void ProgressBar::SetValue(int value) { bar()->setValue(value); }

int ProgressBar::Maximum() const { return bar()->maximum(); }

void ProgressBar::SetMaximum(int maximum) { bar()->setMaximum(maximum); }

}  // namespace fw
