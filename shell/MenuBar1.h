#pragma once

#include "MenuBar.h"

// The main menu bar: the application's and the caller window's, one object.
class MenuBar1 final : public fw::MenuBar {
public:
    // The single bar, built on first use.
    static MenuBar1& Instance();
    static bool Exists();
    static void Release();

    MenuBar1();
};
