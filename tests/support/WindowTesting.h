#pragma once

#include "Window.h"

#include <QCoreApplication>
#include <QEvent>

// Lets the event loop finish what is posted, such as deleting closed windows.
inline void flushEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Closes a window and lets the event loop finish its deletion.
inline void closeAndFlush(fw::Window& window)
{
    window.Close();
    flushEvents();
}

// Closes every open window and lets the event loop finish their deletion.
inline void closeAllAndFlush()
{
    fw::Window::CloseAll();
    flushEvents();
}
