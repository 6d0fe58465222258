#pragma once

#include "Color.h"
#include "EditMenuItems.h"
#include "SettingsFile.h"
#include "Window.h"

#include <optional>

namespace fw {
class AppleMenuItem;
class Canvas;
class MenuItem;
class QuitMenuItem;
class ComboBox;
class Label;
class PushButton;
class Rectangle;
class RubberViews;
class Slider;
class Timer;
}  // namespace fw

// The caller window: runs the game, shows and speaks the calls.
class Window1 final : public fw::Window, public EditMenuItems<Window1> {
public:
    // The one caller window, made on first use.
    static Window1& Instance();
    // Whether the caller window is open: it is gone once closed.
    static bool Exists();

    // Controls, looked up by name on every call.
    fw::Label& Digit(int index) const;
    fw::PushButton& StartGame() const;
    fw::PushButton& PauseContinue() const;
    fw::PushButton& ClearGame() const;
    fw::Timer& Timer1() const;
    fw::Slider& Slider1() const;
    fw::Label& StaticText8() const;
    fw::Label& StaticText9() const;
    fw::Label& StaticText10() const;
    fw::Rectangle& Spot(int index) const;
    fw::Label& StaticText11() const;
    fw::ComboBox& ComboBox1() const;
    fw::Label& StaticText12() const;
    fw::Canvas& Cover() const;
    fw::Label& Speed() const;
    fw::Label& NoBalls() const;
    fw::Label& StaticText13() const;
    fw::Label& ThisCall() const;
    fw::ComboBox& Dummy() const;
    fw::Label& StaticText1() const;
    fw::Label& StaticText2() const;
    fw::Label& StaticText3() const;
    fw::Label& StaticText4() const;
    fw::Label& StaticText5() const;
    fw::RubberViews& RubberViews1() const;
    fw::Timer& BloomTimer() const;

    // Items of the window's menu bar, looked up by name on every call.
    fw::MenuItem& HelpMenu() const;
    fw::AppleMenuItem& BingoCallerHelpAbout() const;
    fw::MenuItem& Helpshow() const;
    fw::AppleMenuItem& CheckforUpdateMenu() const;
    fw::MenuItem& CheckforUpdateCheckNow() const;
    fw::MenuItem& ReferenceMenu() const;
    fw::MenuItem& ReferenceShow() const;
    fw::MenuItem& Setup() const;
    fw::MenuItem& SetupChangeLetters() const;
    fw::MenuItem& SetupUseDefaultLettersBINGO() const;
    fw::MenuItem& SoundMenu() const;
    fw::MenuItem& SoundOff() const;
    fw::MenuItem& SoundOn() const;
    fw::MenuItem& FontColorMenu() const;
    fw::MenuItem& FontColorBlack() const;
    fw::MenuItem& FontColorPurple() const;
    fw::MenuItem& FontColorOrange() const;
    fw::MenuItem& FontColorRed() const;
    fw::MenuItem& FontColorGreen() const;
    fw::MenuItem& FontColorBlue() const;
    fw::MenuItem& PrintBatchSizeMenu() const;
    fw::MenuItem& PrintBatchSizeBingoSheets5() const;
    fw::MenuItem& PrintBatchSizeBingoSheets4() const;
    fw::MenuItem& PrintBatchSizeBingoSheets3() const;
    fw::MenuItem& PrintBatchSizeBingoSheets2() const;
    fw::MenuItem& PrintBatchSizeBingoSheets1() const;
    fw::MenuItem& PrintBatchSizeBingoSheets() const;
    fw::MenuItem& FileMenu() const;
    fw::QuitMenuItem& FileQuit() const;
    fw::MenuItem& FilePrint() const;
    fw::MenuItem& FilePrintHelp() const;

    void StartGame_Action(fw::PushButton& button);
    void PauseContinue_Action(fw::PushButton& button);
    void ClearGame_Action(fw::PushButton& button);
    void Timer1_Action(fw::Timer& timer);
    void Slider1_ValueChanged(fw::Slider& slider);
    void ComboBox1_TextChanged(fw::ComboBox& list);
    // Toggles the pattern cell under the press while the pattern list is
    // enabled; always handles the press.
    bool Cover_MouseDown(fw::Canvas& canvas, int x, int y);
    void BloomTimer_Action(fw::Timer& timer);

    void Event_Open() override;
    void Event_Close() override;
    void Event_Resized() override;

    // Writes the settings file with the settings of this moment, unless the
    // file was there but could not be read; whether they are in the file now.
    bool savePlist();
    // Saves the caller window's settings: those of this moment while it is
    // open; once it has closed, those it had then, again, when the close
    // could not save them. Whether the settings are in the file now.
    static bool SaveSettings();
    // Reads the settings file, first making it with the defaults when there
    // is none; the defaults also stand in for a file that cannot be read.
    void getPlist();

    // Resets the game to the Ready state with a freshly shuffled draw order.
    void Initialize();
    // Makes one call; with none left, only ends the game.
    void GetNumber();

    // Shows the pattern the list's text names; any other text changes no cell.
    void setPattern();
    void clearSpots();
    void fillSpots();
    // Sets Module1::C from the scheme named by Module1::FontColor, unless it
    // names none, and recolours the letter, count, call and speed labels.
    void UpdateFont();
    // Shows the column letters in use over the board's columns.
    void ShowLetters();

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void CreateControls0();
    void CreateControls1();
    void CreateControls2();
    void CreateControls3();
    void CreateControls4();

    void makeDigits(int from, int downTo);
    void makeSpots(int from, int upTo);
    fw::Label& makeLabel(const std::string& name);
    fw::PushButton& makeButton(const std::string& name);
    void makeTimer1();
    void makeSlider1();
    void makeComboBox1();
    void makeCover();
    void makeDummy();
    void makeRubberViews1();
    void makeBloomTimer();
    void applySettings(const SettingsFile::Settings& settings);
    static bool save(const SettingsFile::Settings& settings);
    SettingsFile::Settings currentSettings() const;
    void setTabOrder();
    fw::Label& letterLabel(int column) const;

    // Stops the calls and leaves Clear Game as the way on.
    void endGame();

    void paintSpots(fw::Color colour);
    void toggleSpot(int index);

    static inline bool keepSettingsFile_ = false;
    // What the last close could not save, left for a batch still printing.
    static inline std::optional<SettingsFile::Settings> notSavedAtClose_;
};
