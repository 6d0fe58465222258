#pragma once

#include "Label.h"
#include "SingleWindow.h"
#include "WindowTesting.h"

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

// The label is wide enough for its text, within its window.
inline void expectWholeTextShown(const fw::Label& label)
{
    EXPECT_GE(label.Width(), label.NativeWidget()->sizeHint().width()) << label.Text();
    EXPECT_LE(label.Left() + label.Width(), label.Owner().Width()) << label.Text();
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
