#pragma once

#include "PushButton.h"

#include <ostream>

// The routes by which a person or a program can press a button: the
// framework's own press, the mouse, the keyboard, Qt's click (which a
// screen reader's press also ends in), a mnemonic and an accessibility press.
struct PressRoute {
    const char* name;
    void (*press)(fw::PushButton&);
    bool clicksLater;  // as a mnemonic's or accessibility's animated click does
};

extern const PressRoute PressRoutes[6];

void PrintTo(const PressRoute& route, std::ostream* out);

// Presses by the route and waits as long as its click can take to come.
void pressAndSettle(const PressRoute& route, fw::PushButton& button);
