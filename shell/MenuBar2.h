#pragma once

#include "MenuBar.h"

// The help window's menu bar, one object however often the window opens.
class MenuBar2 final : public fw::MenuBar {
public:
    static MenuBar2& Instance();
    static bool Exists();
    static void Release();

    MenuBar2();
};
