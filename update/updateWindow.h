#pragma once

#include "Window.h"

#include <string>

namespace fw {
class HTTPSocket;
class Label;
class ProgressBar;
class PushButton;
}  // namespace fw

// The update check: a small modal window that fetches the update file once
// when it is made and ends in one of three outcomes: the version is current,
// a new version is offered, or the server could not be reached or did not
// send the update file.
class updateWindow final : public fw::Window {
public:
    // The one update window, made on first use; making it starts the request.
    static updateWindow& Instance();

    // Controls, looked up by name on every call.
    fw::Label& Label1() const;
    fw::ProgressBar& ProgressBar1() const;
    fw::HTTPSocket& hp() const;
    fw::PushButton& PushButton1() const;

    void hp_PageReceived(fw::HTTPSocket& socket, const std::string& url, int status, const std::string& body);
    void hp_Error(fw::HTTPSocket& socket, int code);
    // Cancel: closes the update window and leaves the version window open.
    void PushButton1_Action(fw::PushButton& button);
    void Event_Open() override;

    // Offers the new version: download it, visit the web site, or neither.
    void askUpgrade(const std::string& version, const std::string& description, const std::string& downloadAddress,
                    bool free);

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void reportCommunicationError(int code);
    void closeWithVersionWindow();
};
