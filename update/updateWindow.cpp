#include "updateWindow.h"

#include "Application.h"
#include "HTTPSocket.h"
#include "Label.h"
#include "Maker.h"
#include "MessageDialog.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "Services.h"
#include "SingleWindow.h"
#include "UpdateFile.h"
#include "Window1.h"
#include "WindowDesign.h"
#include "selfTest.h"

namespace {

const fw::WindowDesign Design{"Update", 300, 120, true, true};

const fw::LabelDesign Status{{"Label1", {20, 19, 266, 20}, "Arial", 12, false}, "Checking for update...", 0, false};

const fw::ButtonDesign CancelButton{{"PushButton1", {208, 80, 72, 20}, "System", 0, false}, "Cancel"};

bool isSuccess(int status) { return status >= 200 && status <= 299; }

}  // namespace

updateWindow& updateWindow::Instance() { return fw::SingleWindow<updateWindow>::Instance(); }

void updateWindow::Event_Open()
{
    ProgressBar1().SetMaximum(0);
    hp().Get(UpdateFile::Address());
    Window1::Instance().SetFocus();
}

// An error page, or a page that names no version, is a failed check: read
// as an update file it would offer a version that does not exist.
void updateWindow::hp_PageReceived(fw::HTTPSocket&, const std::string&, int status, const std::string& body)
{
    if (!isSuccess(status)) {
        reportCommunicationError(status);
        return;
    }
    if (body.empty()) {
        Close();
        return;
    }
    const std::string version = UpdateFile::returnValue(body, "CurrentVersion");
    if (version.empty()) {
        reportCommunicationError(UpdateFile::NotAnUpdateFile);
        return;
    }
    const std::string description = UpdateFile::returnValue(body, "Description");
    const bool free = UpdateFile::returnValue(body, "Free") == "Yes";
    ProgressBar1().SetVisible(false);
    const fw::Application& app = *fw::Application::Instance();
    if (!UpdateFile::IsCurrent(version, app.MajorVersion(), app.MinorVersion(), app.BugVersion())) {
        askUpgrade(version, description, UpdateFile::DownloadAddress(), free);
        return;
    }
    Label1().SetText("This version is current.");
    Label1().Refresh();
    fw::MsgBox(UpdateFile::CurrentVersionMessage);
    closeWithVersionWindow();
}

void updateWindow::hp_Error(fw::HTTPSocket&, int code) { reportCommunicationError(code); }

void updateWindow::reportCommunicationError(int code)
{
    fw::Beep();
    fw::MsgBox(UpdateFile::CommunicationErrorMessage(code));
    closeWithVersionWindow();
    Window1::Instance().SetFocus();
}

void updateWindow::PushButton1_Action(fw::PushButton&) { Close(); }

void updateWindow::askUpgrade(const std::string& version, const std::string& description,
                              const std::string& downloadAddress, bool free)
{
    fw::MessageDialog dialog;
    dialog.Title = "New version available!";
    dialog.Message = UpdateFile::NewVersionMessage(version, fw::Application::Instance()->ShortVersion(), free);
    dialog.Explanation = description;
    dialog.Icon = fw::MessageDialog::GraphicQuestion;
    dialog.CancelButton.Visible = true;
    dialog.AlternateActionButton = {"Go to Website", true};
    const fw::MessageDialogButton& pressed = dialog.ShowModal();
    if (&pressed == &dialog.CancelButton) {
        Close();
    } else if (&pressed == &dialog.ActionButton) {
        fw::ShowURL(downloadAddress);
        Close();
    } else if (&pressed == &dialog.AlternateActionButton) {
        fw::ShowURL(Maker::WebSite());
    }
}

// The version window goes too, once the check has nothing more to offer; it
// is not made afresh should the user have closed it meanwhile.
void updateWindow::closeWithVersionWindow()
{
    Close();
    if (fw::SingleWindow<selfTest>::Exists())
        selfTest::Instance().Close();
}

void updateWindow::Layout() { fw::ApplyDesign(*this, Design); }

void updateWindow::CreateControls()
{
    fw::AddLabel(*this, Status);
    auto& bar = AddControl<fw::ProgressBar>("ProgressBar1");
    bar.SetBounds(20, 46, 260, 12);
    bar.SetValue(0);
    bar.SetMaximum(100);
    auto& socket = AddControl<fw::HTTPSocket>("hp");
    socket.PageReceived = [this](fw::HTTPSocket& s, const std::string& url, int status, const std::string& body) {
        hp_PageReceived(s, url, status, body);
    };
    socket.Error = [this](fw::HTTPSocket& s, int code) { hp_Error(s, code); };
    fw::PushButton& cancel = fw::AddButton(*this, CancelButton);
    cancel.SetDefault(true);
    cancel.SetCancel(true);
    cancel.Action = [this](fw::PushButton& b) { PushButton1_Action(b); };
}

fw::Label& updateWindow::Label1() const { return ControlByName<fw::Label>("Label1"); }
fw::ProgressBar& updateWindow::ProgressBar1() const { return ControlByName<fw::ProgressBar>("ProgressBar1"); }
fw::HTTPSocket& updateWindow::hp() const { return ControlByName<fw::HTTPSocket>("hp"); }
fw::PushButton& updateWindow::PushButton1() const { return ControlByName<fw::PushButton>("PushButton1"); }
