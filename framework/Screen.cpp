#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace fw {

ScreenArea Screen(int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* screen = index > 0 && index < screens.size() ? screens.at(index)
                                                                : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    return ScreenArea{area.x(), area.y(), area.width(), area.height()};
}

}  // namespace fw
