#pragma once

#include "PushButton.h"
#include "RecordingDesktop.h"
#include "Seam.h"
#include "VersionedApplication.h"
#include "SmallWindowTesting.h"
#include "Window.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The info windows of a running build, with the browser and mail program
// recorded.
class InfoWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        closeAllAndFlush();
    }

    static void click(fw::PushButton& button) { QTest::mouseClick(button.NativeWidget(), Qt::LeftButton); }

    // The control that has the keyboard after Tab is pressed in the window.
    static QWidget* tabFrom(fw::Window& window)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return window.NativeWindow()->focusWidget();
    }

    VersionedApplication app{2, 7, 1};
    RecordingDesktop desktop;
    fw::ScopedSeam<fw::DesktopService> desktopSeam{desktop};
};
