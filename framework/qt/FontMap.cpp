#include "FontMap.h"

#include <map>

namespace fw {
namespace {

const QString Sans = QStringLiteral("Liberation Sans");
const QString Mono = QStringLiteral("Liberation Mono");

QFont mapped(const std::string& name, bool bold)
{
    QFont font(FontMap::Family(name));
    font.setStyleHint(name == "Courier" ? QFont::Monospace : QFont::SansSerif);
    font.setBold(bold);
    return font;
}

}  // namespace

QString FontMap::Family(const std::string& name)
{
    static const std::map<std::string, QString> families = {
        {"Helvetica", Sans}, {"Helvetica Neue", Sans}, {"Arial", Sans}, {"System", Sans}, {"Courier", Mono},
    };
    const auto found = families.find(name);
    return found != families.end() ? found->second : Sans;
}

QFont FontMap::ScreenFont(const std::string& name, double size, bool bold)
{
    QFont font = mapped(name, bold);
    font.setPixelSize(std::max(1, static_cast<int>(size > 0 ? size + 0.5 : DefaultScreenSize)));
    return font;
}

QFont FontMap::PrinterFont(const std::string& name, double size, bool bold, int resolution)
{
    QFont font = mapped(name, bold);
    // The device turns points into dots, and the painter's scale to points
    // multiplies them again: ask for the size divided by that scale.
    font.setPointSizeF((size > 0 ? size : DefaultPrinterSize) * PointsPerInch / resolution);
    return font;
}

}  // namespace fw
