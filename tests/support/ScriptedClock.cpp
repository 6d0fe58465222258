#include "ScriptedClock.h"

#include <QDateTime>

std::chrono::system_clock::time_point ScriptedClock::LocalTime(int year, int month, int day, int hour, int minute)
{
    const QDateTime local(QDate(year, month, day), QTime(hour, minute));
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(local.toMSecsSinceEpoch()));
}
