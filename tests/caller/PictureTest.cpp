#include "Label.h"
#include "Module1.h"
#include "PushButton.h"
#include "RecordingSpeech.h"
#include "Seam.h"
#include "Window1.h"
#include "WindowTesting.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Counts the pixels of one colour inside a control, as drawn on the window.
int pixelsOf(const QImage& picture, const fw::Control& control, QColor colour)
{
    int count = 0;
    for (int y = control.Top(); y < control.Top() + control.Height(); ++y)
        for (int x = control.Left(); x < control.Left() + control.Width(); ++x)
            count += picture.pixelColor(x, y) == colour;
    return count;
}

QImage render(const Window1& window, const QString& name)
{
    const QImage picture = window.ContentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QDir().mkpath("pictures");
    picture.save("pictures/" + name + ".png");
    return picture;
}

TEST(Picture, TheCallerWindowDrawsItsBoardLettersCountAndCall)
{
    RecordingSpeech speech;
    fw::ScopedSeam<fw::SpeechService> seam(speech);
    Module1::Create();
    Module1::Letter1 = "B";
    Module1::Letter2 = "I";
    Module1::Letter3 = "N";
    Module1::Letter4 = "G";
    Module1::Letter5 = "O";
    Module1::C = fw::RGB(0, 0, 255);
    Window1& window = Window1::Instance();
    window.Show();
    const QColor grey(100, 100, 100);
    const QColor blue(0, 0, 255);

    const QImage ready = render(window, "caller-ready");
    EXPECT_GT(pixelsOf(ready, window.Digit(0), grey), 20);
    EXPECT_GT(pixelsOf(ready, window.Digit(74), grey), 20);
    EXPECT_GT(pixelsOf(ready, window.ThisCall(), blue), 100);
    EXPECT_GT(pixelsOf(ready, window.StaticText1(), blue), 20);

    window.StartGame().Push();
    const int called = Module1::MyNumber - 1;
    const QImage running = render(window, "caller-running");
    EXPECT_GT(pixelsOf(running, window.Digit(called), blue), 20);
    EXPECT_EQ(pixelsOf(running, window.Digit(called), grey), 0);
    EXPECT_GT(pixelsOf(running, window.NoBalls(), blue), 50);
    closeAndFlush(window);
}

}  // namespace
