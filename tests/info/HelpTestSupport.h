#pragma once

#include "ClockService.h"
#include "Help.h"
#include "HelpPrinting.h"
#include "PrinterService.h"
#include "ScriptedClock.h"
#include "ScriptedPrinter.h"
#include "Seam.h"
#include "SingleWindow.h"
#include "WindowTesting.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// Tests that may make help windows: none is left open afterwards.
class HelpWindows : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (fw::SingleWindow<Help>::Exists())
            closeAndFlush(Help::Instance());
        flushEvents();
    }
};

// The print-help command at 16:05 on 7 March 2026 in a German locale,
// through a scripted print dialog.
class PrintingHelp : public HelpWindows {
protected:
    void SetUp() override { QLocale::setDefault(QLocale("de_DE")); }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        HelpWindows::TearDown();
    }

    // Runs the command with a fresh dialog made of these arguments.
    template <class... Arguments>
    bool printWith(Arguments&&... arguments)
    {
        printer.emplace(std::forward<Arguments>(arguments)...);
        return print();
    }
    // Runs the command with the dialog as it stands.
    bool print()
    {
        fw::ScopedSeam<fw::PrinterService> seam(*printer);
        return HelpPrinting::Print();
    }

    ScriptedClock clock{ScriptedClock::LocalTime(2026, 3, 7, 16, 5)};
    fw::ScopedSeam<fw::ClockService> clockSeam{clock};
    std::optional<ScriptedPrinter> printer;
};

// The lines of a text whose lines are separated by carriage returns.
std::vector<std::string> linesOf(const std::string& text);
std::string joinedWithReturns(const std::vector<std::string>& lines);
