#include "Services.h"

#include "DesktopService.h"
#include "FinishBeforeQuit.h"
#include "MessageBoxService.h"
#include "PrinterService.h"
#include "Seam.h"
#include "ShuffleService.h"
#include "SpeechService.h"
#include "Window.h"

#include <QApplication>

namespace fw {

void MsgBox(const std::string& text) { MsgBox(text, 0, std::string()); }

int MsgBox(const std::string& text, int flags, const std::string& title)
{
    return Seam<MessageBoxService>::Current().Show(text, flags, title);
}

void Speak(const std::string& text, bool interrupt) { Seam<SpeechService>::Current().Speak(text, interrupt); }

void DropWaitingSpeech() { Seam<SpeechService>::Current().DropWaiting(); }

void RestartVoice() { Seam<SpeechService>::Current().Restart(); }

void Shuffle(std::vector<int>& values) { Seam<ShuffleService>::Current().Shuffle(values); }

void Beep() { Seam<DesktopService>::Current().Beep(); }

void ShowURL(const std::string& address) { Seam<DesktopService>::Current().ShowURL(address); }

std::unique_ptr<Graphics> OpenPrinterDialog()
{
    return Seam<PrinterService>::Current().OpenPrinterDialog();
}

void DoEvents() { QCoreApplication::processEvents(); }

void Quit(int exitCode)
{
    Window::CloseAll();
    FinishBeforeQuit::Exit(exitCode);
}

}  // namespace fw
