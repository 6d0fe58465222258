#pragma once

#include <string>

namespace fw {
class Graphics;
}

// The print-help command, the same whether the help window or the
// application handles it: the help window's text in blocks, one a page,
// each page with its number and the time the command started.
class HelpPrinting {
public:
    // Shows the print dialog and prints the help window's text (opening the
    // window when none is open); then closes the help window, after a cancel
    // too. Always handled.
    static bool Print();

private:
    static void printPages(fw::Graphics& page, const std::string& stamp);
    static void drawFooter(fw::Graphics& page, double baseline, int pageNumber, const std::string& stamp);
};
