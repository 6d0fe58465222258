#include "DesktopService.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace fw {
namespace {

class QtDesktop final : public DesktopService {
public:
    void ShowURL(const std::string& address) override
    {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
    }

    void Beep() override { QApplication::beep(); }
};

}  // namespace

DesktopService& DesktopService::Real()
{
    static QtDesktop desktop;
    return desktop;
}

}  // namespace fw
