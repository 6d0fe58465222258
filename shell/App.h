#pragma once

#include "Application.h"

// The application object: starts the program and shows the caller window.
class App final : public fw::Application {
public:
    App(int& argc, char** argv);
    ~App() override;

    void Event_Open() override;

    // Shows the help window, the open one when there is one.
    bool Helpshow_Action();
    // Prints the help window's text, then closes the window.
    bool FilePrintHelp_Action();

    // Prints a batch of bingo sheets after the print dialog.
    void BingoPrint();

    // The running application object.
    static App& Instance();
};
