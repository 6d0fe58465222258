#pragma once

#include "Application.h"

// The application object: starts the program and shows the caller window.
class App final : public fw::Application {
public:
    App(int& argc, char** argv);
    ~App() override;

    // Runs the program as the one copy for the user and the settings file,
    // which a later start brings to the front.
    int RunAlone();

    void Event_Open() override;
    // Brings the caller window to the front, minimised or behind others.
    void Event_StartedAgain() override;

    // Menu commands, bound by item name at start-up. Each returns whether
    // it handled the command, as the platform's handlers do.
    bool SoundOn_Action();
    bool SoundOff_Action();
    // Shows the help window, the open one when there is one.
    bool Helpshow_Action();
    bool FilePrint_Action();
    // Show their windows, the open one when there is one.
    bool ReferenceShow_Action();
    bool PrintBatchSizeBingoSheets1_Action();
    bool PrintBatchSizeBingoSheets2_Action();
    bool PrintBatchSizeBingoSheets3_Action();
    bool PrintBatchSizeBingoSheets_Action();
    bool PrintBatchSizeBingoSheets4_Action();
    bool PrintBatchSizeBingoSheets5_Action();
    bool BingoCallerHelpAbout_Action();
    bool FontColorBlue_Action();
    bool FontColorGreen_Action();
    bool FontColorRed_Action();
    bool FontColorOrange_Action();
    bool FontColorPurple_Action();
    // Prints the help window's text, then closes the window.
    bool FilePrintHelp_Action();
    bool CheckforUpdateCheckNow_Action();
    // Both letters commands refuse with a message outside the Ready state.
    bool SetupUseDefaultLettersBINGO_Action();
    // Shows the letters dialog beside the caller window's top-left corner.
    bool SetupChangeLetters_Action();
    bool FontColorBlack_Action();

    // Prints a batch of bingo sheets after the print dialog.
    void BingoPrint();

    // The running application object.
    static App& Instance();
};
