#pragma once

#include <QFont>
#include <QString>

#include <string>

namespace fw {

// Maps the program's font names to fonts that the set-up installs, so that
// windows and printed sheets look the same on every machine whatever else
// fontconfig would pick for "Helvetica" there.
class FontMap {
public:
    // The installed family for a program font name.
    static QString Family(const std::string& name);
    // A window font: sizes are in points of the window, which are its
    // logical pixels; 0 is the default size.
    static QFont ScreenFont(const std::string& name, double size, bool bold);
    // A font for a painter scaled to draw in points on a device of the given
    // resolution (dots per inch): size is in true points on the page; 0 is
    // the default size.
    static QFont PrinterFont(const std::string& name, double size, bool bold, int resolution);

    static constexpr double PointsPerInch = 72.0;
    static constexpr double DefaultScreenSize = 13.0;
    static constexpr double DefaultPrinterSize = 12.0;
};

}  // namespace fw
