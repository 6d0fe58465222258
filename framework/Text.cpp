#include "Text.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace fw {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

std::string Str(long long value) { return std::to_string(value); }

std::string Str(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return Str(static_cast<long long>(value));
    return QString::number(value, 'g', 15).toStdString();
}

double Val(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(value))
        return 0.0;
    return value;
}

int Int(double value)
{
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(value), lowest, highest));
}

std::string Format(double value, const std::string& picture)
{
    const auto point = picture.find('.');
    const std::string whole = picture.substr(0, point);
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(picture.size() - point - 1);
    QString digits = QString::number(std::fabs(value), 'f', decimals);
    const int minimumWhole = static_cast<int>(std::count(whole.begin(), whole.end(), '0'));
    const int wholeLength = static_cast<int>(digits.indexOf('.') < 0 ? digits.size() : digits.indexOf('.'));
    if (wholeLength < minimumWhole)
        digits.prepend(QString(minimumWhole - wholeLength, '0'));
    if (minimumWhole == 0 && digits.startsWith("0") && decimals > 0)
        digits.remove(0, 1);
    if (value < 0 && digits.toDouble() != 0.0)
        digits.prepend('-');
    return digits.toStdString();
}

int Len(const std::string& text) { return static_cast<int>(q(text).size()); }

std::string Left(const std::string& text, int count)
{
    return q(text).left(std::max(count, 0)).toStdString();
}

std::string Right(const std::string& text, int count)
{
    return q(text).right(std::max(count, 0)).toStdString();
}

std::string Mid(const std::string& text, int start, int count)
{
    if (start < 1)
        start = 1;
    return q(text).mid(start - 1, count < 0 ? -1 : count).toStdString();
}

int InStr(const std::string& text, const std::string& what, int start)
{
    if (start < 1)
        start = 1;
    return static_cast<int>(q(text).indexOf(q(what), start - 1)) + 1;
}

std::string NthField(const std::string& text, const std::string& separator, int field)
{
    if (field < 1 || separator.empty())
        return {};
    const QStringList fields = q(text).split(q(separator));
    return field <= fields.size() ? fields.at(field - 1).toStdString() : std::string();
}

}  // namespace fw
