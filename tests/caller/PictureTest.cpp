/*
 * Renders the caller window's content to images at three stages: ready, after the first call, and
 * after the enlargement. It then counts pixels of exact colours inside controls' bounds to show
 * that the board digits, the call and the count are drawn grey or blue. Each image is also saved
 * as a PNG under pictures for a person to look at. Module1::FontColor is set before the window is
 * taken, so the blue checks depend on it.
 */
#include "CallerWindowTest.h"
#include "Label.h"
#include "Timer.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Counts the pixels of one colour inside a control, as drawn on the window.
int pixelsOf(const QImage& picture, const fw::Control& control, QColor colour)
{
    int count = 0;
    // Control bounds are in content coordinates, the same as the grabbed image's, since the image
    // is of the content widget alone.
    for (int y = control.Top(); y < control.Top() + control.Height(); ++y)
        for (int x = control.Left(); x < control.Left() + control.Width(); ++x)
            count += picture.pixelColor(x, y) == colour;
    return count;
}

QImage render(const Window1& caller, const QString& name)
{
    // Converted to RGB32 so that each pixel compares as an opaque colour.
    const QImage picture = caller.ContentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QDir().mkpath("pictures");
    picture.save("pictures/" + name + ".png");
    return picture;
}

using Picture = CallerWindowTest;

TEST_F(Picture, TheCallerWindowDrawsItsBoardLettersCountAndCall)
{
    Module1::FontColor = "Blue";
    Window1& w = window();
    w.Show();
    const QColor grey(100, 100, 100);
    const QColor blue(0, 0, 255);

    const QImage ready = render(w, "caller-ready");
    EXPECT_GT(pixelsOf(ready, w.Digit(0), grey), 20);
    EXPECT_GT(pixelsOf(ready, w.Digit(74), grey), 20);
    EXPECT_GT(pixelsOf(ready, w.ThisCall(), blue), 100);
    EXPECT_GT(pixelsOf(ready, w.StaticText1(), blue), 20);

    click(w.StartGame());
    // The digit index is taken as Module1::MyNumber - 1; that digit must then show blue and no
    // grey.
    const int called = Module1::MyNumber - 1;
    const QImage running = render(w, "caller-running");
    EXPECT_GT(pixelsOf(running, w.Digit(called), blue), 20);
    EXPECT_EQ(pixelsOf(running, w.Digit(called), grey), 0);
    EXPECT_GT(pixelsOf(running, w.NoBalls(), blue), 50);

    // Filling the screen, the board grows with the window.
    w.BloomTimer_Action(w.BloomTimer());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Width() > 800; }, 10000));
    QCoreApplication::processEvents();
    const QImage enlarged = render(w, "caller-enlarged");
    EXPECT_GT(w.Digit(74).TextSize(), 30);
    // The enlarged digit is drawn larger, so it covers more grey pixels than at the design size.
    EXPECT_GT(pixelsOf(enlarged, w.Digit(74), grey), pixelsOf(running, w.Digit(74), grey));
    EXPECT_GT(pixelsOf(enlarged, w.Digit(called), blue), 20);
}

}  // namespace
