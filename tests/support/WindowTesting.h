#pragma once

#include "Window.h"

#include <QCoreApplication>
#include <QEvent>

// Closes a window and lets the event loop finish its deletion.
inline void closeAndFlush(fw::Window& window)
{
    window.Close();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
