#pragma once

#include "Application.h"

// The application object: starts the program and shows the caller window.
class App final : public fw::Application {
public:
    App(int& argc, char** argv);
    ~App() override;

    void Event_Open() override;

    bool ReferenceShow_Action();
    bool BingoCallerHelpAbout_Action();
    bool CheckforUpdateCheckNow_Action();

    // Prints a batch of bingo sheets after the print dialog.
    void BingoPrint();

    // The running application object.
    static App& Instance();
};
