#pragma once

#include "Label.h"
#include "Module1.h"
#include "Program.h"
#include "PushButton.h"
#include "RecordingMessageBoxes.h"
#include "ScriptedPrinter.h"
#include "ScriptedShuffle.h"
#include "Seam.h"
#include "SettingsFile.h"
#include "SingleWindow.h"
#include "Window1.h"
#include "Window2.h"
#include "WindowTesting.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <string>
#include <vector>

// The application as in Program (default settings unless a test writes its
// own), with its caller window, scripted message boxes, a shuffle that
// reverses the draw order and a print dialog that records what is drawn.
// Commands are chosen as a user chooses them: through the caller window's
// own menu items, found by name.
class CallerProgram : public Program {
protected:
    void TearDown() override
    {
        if (fw::SingleWindow<Window2>::Exists())
            closeAndFlush(Window2::Instance());
        if (fw::SingleWindow<Window1>::Exists())
            closeAndFlush(Window1::Instance());
        app.reset();
    }

    Window1& caller() { return Window1::Instance(); }

    // The settings the caller window reads when it opens.
    void startWith(const SettingsFile::Settings& settings)
    {
        preferences.Write(SettingsFile::FileName, SettingsFile::Lines(settings));
    }

    void startWithLetters(const Module1::LetterSet& letters)
    {
        SettingsFile::Settings settings = SettingsFile::Defaults();
        settings.letters = letters;
        startWith(settings);
    }

    // The caller window's menu item of this name as the user sees it.
    QAction* shownItem(const std::string& name)
    {
        auto* frame = static_cast<QMainWindow*>(caller().NativeWindow());
        for (QAction* menu : frame->menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->objectName() == QString::fromStdString(name))
                    return item;
        return nullptr;
    }

    void choose(const std::string& name)
    {
        QAction* item = shownItem(name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->isEnabled()) << name;
        item->trigger();
    }

    // Which of these items show a check mark.
    std::vector<std::string> marked(const std::vector<std::string>& names)
    {
        std::vector<std::string> shown;
        for (const std::string& name : names)
            if (QAction* item = shownItem(name); item && item->isChecked())
                shown.push_back(name);
        return shown;
    }

    std::vector<std::string> letterLabels()
    {
        return {caller().StaticText1().Text(), caller().StaticText2().Text(), caller().StaticText3().Text(),
                caller().StaticText4().Text(), caller().StaticText5().Text()};
    }

    RecordingMessageBoxes boxes;
    ScriptedShuffle shuffle{ScriptedShuffle::Order::Reversed};
    ScriptedPrinter printer{ScriptedPrinter::Answer::Record};
    fw::ScopedSeam<fw::MessageBoxService> boxesSeam{boxes};
    fw::ScopedSeam<fw::ShuffleService> shuffleSeam{shuffle};
    fw::ScopedSeam<fw::PrinterService> printerSeam{printer};
};

inline void click(fw::PushButton& button) { QTest::mouseClick(button.NativeWidget(), Qt::LeftButton); }

inline const std::vector<std::string> LetterItems = {"SetupUseDefaultLettersBINGO", "SetupChangeLetters"};
