#include "Date.h"

#include "ClockService.h"
#include "Seam.h"

#include <QDateTime>
#include <QLocale>

namespace fw {
namespace {

QDateTime local(std::chrono::system_clock::time_point moment)
{
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(sinceEpoch.count());
}

}  // namespace

Date::Date() : moment_(Seam<ClockService>::Current().Now()) {}

std::string Date::ShortTime() const { return QLocale().toString(local(moment_).time(), QLocale::ShortFormat).toStdString(); }

std::string Date::ShortDate() const { return QLocale().toString(local(moment_).date(), QLocale::ShortFormat).toStdString(); }

}  // namespace fw
