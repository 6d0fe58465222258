#pragma once

#include "Label.h"
#include "SingleWindow.h"
#include "WindowTesting.h"

#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// A content area of a fixed size, a close box, no maximize button and the
// minimize button only where asked for.
inline void expectFixedSize(fw::Window& window, int width, int height, bool minimizeButton)
{
    EXPECT_EQ(window.Width(), width);
    EXPECT_EQ(window.Height(), height);
    EXPECT_EQ(window.NativeWindow()->minimumSize(), window.NativeWindow()->maximumSize());
    const Qt::WindowFlags flags = window.NativeWindow()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), minimizeButton);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

// The label is wide enough for its text, inside the margins of 20 points
// that the small windows' designs keep.
inline void expectWholeTextShown(const fw::Label& label)
{
    constexpr int margin = 20;
    EXPECT_GE(label.Width(), label.NativeWidget()->sizeHint().width()) << label.Text();
    EXPECT_GE(label.Left(), margin) << label.Text();
    EXPECT_LE(label.Left() + label.Width(), label.Owner().Width() - margin) << label.Text();
}

// A left-aligned caption's text ends before the right-aligned value's text
// beside it starts.
inline void expectApart(const fw::Label& caption, const fw::Label& value)
{
    const QFontMetrics captionFont = caption.NativeWidget()->fontMetrics();
    const QFontMetrics valueFont = value.NativeWidget()->fontMetrics();
    const int captionEnd = caption.Left() + captionFont.horizontalAdvance(QString::fromStdString(caption.Text()));
    const int valueStart = value.Left() + value.Width() - valueFont.horizontalAdvance(QString::fromStdString(value.Text()));
    EXPECT_LT(captionEnd, valueStart) << caption.Text() << " " << value.Text();
}

// The single window W's label shows the text when the window is made; it is
// not read again while the window stays open, and again for a fresh window.
template <class W>
void expectShownWhenMade(fw::Label& (W::*label)() const, const std::string& text)
{
    W& window = W::Instance();
    EXPECT_EQ((window.*label)().Text(), text);
    expectWholeTextShown((window.*label)());
    (window.*label)().SetText("seen");
    W::Instance().Show();
    EXPECT_EQ(&W::Instance(), &window);
    EXPECT_EQ((window.*label)().Text(), "seen") << "showing it again reads nothing again";
    closeAndFlush(window);
    EXPECT_FALSE(fw::SingleWindow<W>::Exists());
    EXPECT_EQ((W::Instance().*label)().Text(), text) << "a fresh window reads it again";
}
