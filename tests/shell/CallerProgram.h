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
#include "Text.h"
#include "Window1.h"
#include "Window2.h"
#include "WindowTesting.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <cstdio>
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

    // The settings the file holds now.
    SettingsFile::Settings savedSettings() const
    {
        const std::string saved = preferences.Contents(SettingsFile::FileName).value_or("");
        std::vector<std::string> lines;
        for (int line = 1; line <= SettingsFile::LineCount; ++line)
            lines.push_back(fw::NthField(saved, "\n", line));
        return SettingsFile::Read(lines);
    }

    // A new run of the program, in place of the last, with the default
    // settings file in place of whatever stands at its path.
    void freshProgram()
    {
        app.reset();
        std::remove(preferences.FilePath(SettingsFile::FileName).c_str());
        startWith(SettingsFile::Defaults());
        Module1::Create();
        app.emplace(argc, argv);
    }

    void startWithLetters(const Module1::LetterSet& letters)
    {
        SettingsFile::Settings settings = SettingsFile::Defaults();
        settings.letters = letters;
        startWith(settings);
    }

    QMenuBar& shownMenuBar() { return *static_cast<QMainWindow*>(caller().NativeWindow())->menuBar(); }

    // The caller window's menu item of this name as the user sees it.
    QAction* shownItem(const std::string& name)
    {
        for (QAction* menu : shownMenuBar().actions())
            for (QAction* item : menu->menu()->actions())
                if (item->objectName() == QString::fromStdString(name))
                    return item;
        return nullptr;
    }

    // The menu of the caller window's menu bar that holds the item.
    QMenu* menuOf(const std::string& name)
    {
        for (QAction* title : shownMenuBar().actions())
            if (title->menu()->actions().contains(shownItem(name)))
                return title->menu();
        return nullptr;
    }

    // Chooses the item as a user does with the mouse: a click on its menu's
    // title in the caller window's menu bar, then on the item in the menu
    // that pops up.
    void clickInMenu(const std::string& name)
    {
        QMenu* menu = menuOf(name);
        ASSERT_NE(menu, nullptr) << name;
        QMenuBar& bar = shownMenuBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(menu->isVisible()) << name;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(shownItem(name)).center());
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
