#include "Window1.h"

#include "AppleMenuItem.h"
#include "CallRules.h"
#include "CallerDesign.h"
#include "Canvas.h"
#include "CheckGroups.h"
#include "ColourSchemes.h"
#include "Columns.h"
#include "ComboBox.h"
#include "Label.h"
#include "MenuBar1.h"
#include "Module1.h"
#include "PatternHitTest.h"
#include "PatternTable.h"
#include "PushButton.h"
#include "QuitMenuItem.h"
#include "Rectangle.h"
#include "RubberViews.h"
#include "Screen.h"
#include "Services.h"
#include "SettingsFile.h"
#include "SingleWindow.h"
#include "Slider.h"
#include "Text.h"
#include "Timer.h"

#include <algorithm>

namespace {

constexpr fw::Color NotCalledGrey = fw::RGB(100, 100, 100);
constexpr fw::Color InPattern = fw::RGB(0, 0, 0);
constexpr fw::Color NotInPattern = fw::RGB(255, 255, 255);
constexpr int LastDigit = Module1::BallCount - 1;
constexpr int LastSpot = PatternTable::CellCount - 1;
constexpr int ConfirmFlags = 305;  // OK and Cancel, caution icon, Cancel the default
constexpr int AnsweredOk = 1;
constexpr int ClearGameDrop = 14;  // ClearGame stands this much lower than StartGame after a resize

}  // namespace

Window1& Window1::Instance() { return fw::SingleWindow<Window1>::Instance(); }

bool Window1::Exists() { return fw::SingleWindow<Window1>::Exists(); }

// --- Design -----------------------------------------------------------------

void Window1::Layout()
{
    SetMenuBar(MenuBar1::Instance());
    SetTitle("");
    SetWidth(CallerDesign::Width);
    SetHeight(CallerDesign::Height);
    SetMinimumSize(CallerDesign::Width, CallerDesign::Height);
    SetMaximizeButton(false);
}

void Window1::CreateControls()
{
    CreateControls0();
    CreateControls1();
    CreateControls2();
    CreateControls3();
    CreateControls4();
    setTabOrder();
}

void Window1::CreateControls0() { makeDigits(74, 45); }

void Window1::CreateControls1() { makeDigits(44, 15); }

void Window1::CreateControls2()
{
    makeDigits(14, 0);
    makeButton("StartGame").Action = [this](fw::PushButton& b) { StartGame_Action(b); };
    makeButton("PauseContinue").Action = [this](fw::PushButton& b) { PauseContinue_Action(b); };
    makeButton("ClearGame").Action = [this](fw::PushButton& b) { ClearGame_Action(b); };
    makeTimer1();
    makeSlider1();
    for (const char* caption : {"StaticText8", "StaticText9", "StaticText10"})
        makeLabel(caption);
    makeSpots(0, 0);
    makeLabel("StaticText11");
    makeComboBox1();
    makeLabel("StaticText12");
    makeCover();
    makeLabel("Speed");
    makeLabel("NoBalls");
}

void Window1::CreateControls3()
{
    makeLabel("StaticText13");
    makeLabel("ThisCall");
    makeDummy();
    makeSpots(1, LastSpot);
    for (const char* letter : {"StaticText1", "StaticText2", "StaticText3"})
        makeLabel(letter);
}

void Window1::CreateControls4()
{
    makeLabel("StaticText4");
    makeLabel("StaticText5");
    makeRubberViews1();
    makeBloomTimer();
}

void Window1::makeDigits(int from, int downTo)
{
    for (int i = from; i >= downTo; --i) {
        auto& digit = AddControl<fw::Label>("Digit", i);
        digit.SetBounds(CallerDesign::DigitLeft(i), CallerDesign::DigitTop(i), CallerDesign::DigitWidth,
                        CallerDesign::DigitHeight);
        digit.SetTextFont(CallerDesign::BoardFont);
        digit.SetTextSize(CallerDesign::DigitSize);
        digit.SetBold(true);
        digit.SetTextAlign(1);
        digit.SetText(fw::Str(i + 1));
    }
}

void Window1::makeSpots(int from, int upTo)
{
    for (int i = from; i <= upTo; ++i) {
        auto& spot = AddControl<fw::Rectangle>("Spot", i);
        spot.SetBounds(CallerDesign::SpotLeft(i), CallerDesign::SpotTop(i), CallerDesign::SpotSize,
                       CallerDesign::SpotSize);
        spot.SetBorderWidth(1);
        spot.SetBorderColor(fw::RGB(0, 0, 0));
        spot.SetFillColor(NotInPattern);
    }
}

fw::Label& Window1::makeLabel(const std::string& name)
{
    const CallerDesign::LabelDesign& design = CallerDesign::Label(name);
    auto& label = AddControl<fw::Label>(name);
    label.SetBounds(design.left, design.top, design.width, design.height);
    label.SetTextFont(design.font);
    label.SetTextSize(design.size);
    label.SetBold(true);
    label.SetTextAlign(1);
    label.SetText(design.text);
    label.SetTextColor(design.color);
    return label;
}

fw::PushButton& Window1::makeButton(const std::string& name)
{
    const CallerDesign::ButtonDesign& design = CallerDesign::Button(name);
    auto& button = AddControl<fw::PushButton>(name);
    button.SetBounds(design.left, design.top, design.width, design.height);
    button.SetTextFont("Helvetica Neue");
    button.SetBold(true);
    button.SetCaption(design.caption);
    button.SetVisible(design.visible);
    return button;
}

void Window1::makeTimer1()
{
    auto& timer = AddControl<fw::Timer>("Timer1");
    timer.SetPeriod(CallerDesign::CallPeriod);
    timer.SetMode(fw::Timer::Off);
    timer.Action = [this](fw::Timer& t) { Timer1_Action(t); };
}

void Window1::makeSlider1()
{
    auto& slider = AddControl<fw::Slider>("Slider1");
    const CallerDesign::SliderDesign& design = CallerDesign::SpeedSlider;
    slider.SetBounds(design.bounds);
    slider.SetRange(design.minimum, design.maximum);
    slider.SetValue(design.value);
    slider.SetLineStep(design.lineStep);
    slider.SetPageStep(design.pageStep);
    slider.SetLiveScroll(true);
    slider.ValueChanged = [this](fw::Slider& s) { Slider1_ValueChanged(s); };
}

void Window1::makeComboBox1()
{
    auto& list = AddControl<fw::ComboBox>("ComboBox1");
    list.SetBounds(CallerDesign::PatternList);
    for (const std::string& name : PatternTable::Names())
        list.AddRow(name);
    list.SetListIndex(0);
    list.TextChanged = [this](fw::ComboBox& l) { ComboBox1_TextChanged(l); };
}

void Window1::makeCover()
{
    auto& cover = AddControl<fw::Canvas>("Cover");
    cover.SetBounds(CallerDesign::PatternCover);
    cover.MouseDown = [this](fw::Canvas& c, int x, int y) { return Cover_MouseDown(c, x, y); };
}

void Window1::makeDummy()
{
    auto& dummy = AddControl<fw::ComboBox>("Dummy");
    dummy.SetBounds(CallerDesign::FocusHolder);
    dummy.SetListIndex(0);
}

void Window1::makeRubberViews1() { AddControl<fw::RubberViews>("RubberViews1").SetBounds(CallerDesign::ResizingKit); }

void Window1::makeBloomTimer()
{
    auto& timer = AddControl<fw::Timer>("BloomTimer");
    timer.SetPeriod(CallerDesign::BloomDelay);
    timer.SetMode(fw::Timer::Single);
    timer.Action = [this](fw::Timer& t) { BloomTimer_Action(t); };
}

void Window1::setTabOrder()
{
    SetTabOrder({&StartGame(), &PauseContinue(), &ClearGame(), &Slider1(), &ComboBox1(), &Dummy()});
}

// --- Accessors --------------------------------------------------------------

fw::Label& Window1::Digit(int index) const { return ControlByNameIndex<fw::Label>("Digit", index); }
fw::PushButton& Window1::StartGame() const { return ControlByName<fw::PushButton>("StartGame"); }
fw::PushButton& Window1::PauseContinue() const { return ControlByName<fw::PushButton>("PauseContinue"); }
fw::PushButton& Window1::ClearGame() const { return ControlByName<fw::PushButton>("ClearGame"); }
fw::Timer& Window1::Timer1() const { return ControlByName<fw::Timer>("Timer1"); }
fw::Slider& Window1::Slider1() const { return ControlByName<fw::Slider>("Slider1"); }
fw::Label& Window1::StaticText8() const { return ControlByName<fw::Label>("StaticText8"); }
fw::Label& Window1::StaticText9() const { return ControlByName<fw::Label>("StaticText9"); }
fw::Label& Window1::StaticText10() const { return ControlByName<fw::Label>("StaticText10"); }
fw::Rectangle& Window1::Spot(int index) const { return ControlByNameIndex<fw::Rectangle>("Spot", index); }
fw::Label& Window1::StaticText11() const { return ControlByName<fw::Label>("StaticText11"); }
fw::ComboBox& Window1::ComboBox1() const { return ControlByName<fw::ComboBox>("ComboBox1"); }
fw::Label& Window1::StaticText12() const { return ControlByName<fw::Label>("StaticText12"); }
fw::Canvas& Window1::Cover() const { return ControlByName<fw::Canvas>("Cover"); }
fw::Label& Window1::Speed() const { return ControlByName<fw::Label>("Speed"); }
fw::Label& Window1::NoBalls() const { return ControlByName<fw::Label>("NoBalls"); }
fw::Label& Window1::StaticText13() const { return ControlByName<fw::Label>("StaticText13"); }
fw::Label& Window1::ThisCall() const { return ControlByName<fw::Label>("ThisCall"); }
fw::ComboBox& Window1::Dummy() const { return ControlByName<fw::ComboBox>("Dummy"); }
fw::Label& Window1::StaticText1() const { return ControlByName<fw::Label>("StaticText1"); }
fw::Label& Window1::StaticText2() const { return ControlByName<fw::Label>("StaticText2"); }
fw::Label& Window1::StaticText3() const { return ControlByName<fw::Label>("StaticText3"); }
fw::Label& Window1::StaticText4() const { return ControlByName<fw::Label>("StaticText4"); }
fw::Label& Window1::StaticText5() const { return ControlByName<fw::Label>("StaticText5"); }
fw::RubberViews& Window1::RubberViews1() const { return ControlByName<fw::RubberViews>("RubberViews1"); }
fw::Timer& Window1::BloomTimer() const { return ControlByName<fw::Timer>("BloomTimer"); }

fw::MenuItem& Window1::HelpMenu() const { return MenuItemByName<fw::MenuItem>("HelpMenu"); }
fw::AppleMenuItem& Window1::BingoCallerHelpAbout() const { return MenuItemByName<fw::AppleMenuItem>("BingoCallerHelpAbout"); }
fw::MenuItem& Window1::Helpshow() const { return MenuItemByName<fw::MenuItem>("Helpshow"); }
fw::AppleMenuItem& Window1::CheckforUpdateMenu() const { return MenuItemByName<fw::AppleMenuItem>("CheckforUpdateMenu"); }
fw::MenuItem& Window1::CheckforUpdateCheckNow() const { return MenuItemByName<fw::MenuItem>("CheckforUpdateCheckNow"); }
fw::MenuItem& Window1::ReferenceMenu() const { return MenuItemByName<fw::MenuItem>("ReferenceMenu"); }
fw::MenuItem& Window1::ReferenceShow() const { return MenuItemByName<fw::MenuItem>("ReferenceShow"); }
fw::MenuItem& Window1::Setup() const { return MenuItemByName<fw::MenuItem>("Setup"); }
fw::MenuItem& Window1::SetupChangeLetters() const { return MenuItemByName<fw::MenuItem>("SetupChangeLetters"); }
fw::MenuItem& Window1::SetupUseDefaultLettersBINGO() const { return MenuItemByName<fw::MenuItem>("SetupUseDefaultLettersBINGO"); }
fw::MenuItem& Window1::SoundMenu() const { return MenuItemByName<fw::MenuItem>("SoundMenu"); }
fw::MenuItem& Window1::SoundOff() const { return MenuItemByName<fw::MenuItem>("SoundOff"); }
fw::MenuItem& Window1::SoundOn() const { return MenuItemByName<fw::MenuItem>("SoundOn"); }
fw::MenuItem& Window1::FontColorMenu() const { return MenuItemByName<fw::MenuItem>("FontColorMenu"); }
fw::MenuItem& Window1::FontColorBlack() const { return MenuItemByName<fw::MenuItem>("FontColorBlack"); }
fw::MenuItem& Window1::FontColorPurple() const { return MenuItemByName<fw::MenuItem>("FontColorPurple"); }
fw::MenuItem& Window1::FontColorOrange() const { return MenuItemByName<fw::MenuItem>("FontColorOrange"); }
fw::MenuItem& Window1::FontColorRed() const { return MenuItemByName<fw::MenuItem>("FontColorRed"); }
fw::MenuItem& Window1::FontColorGreen() const { return MenuItemByName<fw::MenuItem>("FontColorGreen"); }
fw::MenuItem& Window1::FontColorBlue() const { return MenuItemByName<fw::MenuItem>("FontColorBlue"); }
fw::MenuItem& Window1::PrintBatchSizeMenu() const { return MenuItemByName<fw::MenuItem>("PrintBatchSizeMenu"); }
fw::MenuItem& Window1::PrintBatchSizeBingoSheets5() const { return MenuItemByName<fw::MenuItem>("PrintBatchSizeBingoSheets5"); }
fw::MenuItem& Window1::PrintBatchSizeBingoSheets4() const { return MenuItemByName<fw::MenuItem>("PrintBatchSizeBingoSheets4"); }
fw::MenuItem& Window1::PrintBatchSizeBingoSheets3() const { return MenuItemByName<fw::MenuItem>("PrintBatchSizeBingoSheets3"); }
fw::MenuItem& Window1::PrintBatchSizeBingoSheets2() const { return MenuItemByName<fw::MenuItem>("PrintBatchSizeBingoSheets2"); }
fw::MenuItem& Window1::PrintBatchSizeBingoSheets1() const { return MenuItemByName<fw::MenuItem>("PrintBatchSizeBingoSheets1"); }
fw::MenuItem& Window1::PrintBatchSizeBingoSheets() const { return MenuItemByName<fw::MenuItem>("PrintBatchSizeBingoSheets"); }
fw::MenuItem& Window1::FileMenu() const { return MenuItemByName<fw::MenuItem>("FileMenu"); }
fw::QuitMenuItem& Window1::FileQuit() const { return MenuItemByName<fw::QuitMenuItem>("FileQuit"); }
fw::MenuItem& Window1::FilePrint() const { return MenuItemByName<fw::MenuItem>("FilePrint"); }
fw::MenuItem& Window1::FilePrintHelp() const { return MenuItemByName<fw::MenuItem>("FilePrintHelp"); }

void Window1::ShowLetters()
{
    for (int column = 0; column < Columns::Count; ++column)
        letterLabel(column).SetText(Columns::Letter(column));
}

fw::Label& Window1::letterLabel(int column) const
{
    return ControlByName<fw::Label>("StaticText" + fw::Str(column + 1));
}

// --- Window events ----------------------------------------------------------

void Window1::Event_Open()
{
    RubberViews1().Init(*this, 0, 0);
    RubberViews1().CenterWindow();
    BloomTimer().SetMode(fw::Timer::Single);
    getPlist();
    Initialize();
    Instance().Refresh();
}

// Once the window is up, it grows until its frame covers the main screen's
// usable area: the frame's edges beside and below the content are allowed
// for like the title bar above it.
void Window1::BloomTimer_Action(fw::Timer&)
{
    Maximize();
    const fw::Rect frame = Bounds();
    const int above = Top() - frame.top;
    const int beside = Left() - frame.left;
    const int below = frame.top + frame.height - (Top() + Height());
    SetTop(fw::Screen(0).AvailableTop + above);
    SetLeft(fw::Screen(0).AvailableLeft + beside);
    SetWidth(fw::Screen(0).AvailableWidth - 2 * beside);
    SetHeight(fw::Screen(0).AvailableHeight - above - below);
}

void Window1::Event_Resized()
{
    RubberViews1().SizAll(*this, false, false);
    StartGame().SetWidth(PauseContinue().Width());
    ClearGame().SetWidth(PauseContinue().Width());
    ClearGame().SetTop(StartGame().Top() + ClearGameDrop);
    ClearGame().SetLeft(PauseContinue().Left() + PauseContinue().Width());
    Instance().Refresh();
}

void Window1::Event_Close()
{
    // A close cannot be refused: the program ends all the same. A batch
    // still printing saves what could not be saved here once more, or tells
    // that its card numbers are not kept.
    const SettingsFile::Settings settings = currentSettings();
    notSavedAtClose_ = save(settings) ? std::nullopt : std::optional(settings);
    fw::Quit(0);
}

// --- The settings file ------------------------------------------------------

bool Window1::savePlist() { return save(currentSettings()); }

bool Window1::SaveSettings()
{
    if (Exists())
        return Instance().savePlist();
    return !notSavedAtClose_ || save(*notSavedAtClose_);
}

bool Window1::save(const SettingsFile::Settings& settings)
{
    return !keepSettingsFile_ && SettingsFile::Location().WriteLines(SettingsFile::Lines(settings));
}

void Window1::getPlist()
{
    const fw::FolderItem file = SettingsFile::Location();
    if (!file.Exists())
        file.WriteLines(SettingsFile::Lines(SettingsFile::Defaults()));
    const auto lines = file.ReadLines(SettingsFile::LineCount);
    // A file that is there but cannot be read still holds the user's settings,
    // the next card number among them: writing this run's defaults over it
    // would print those card numbers again, so it is left as it stands.
    keepSettingsFile_ = !lines && file.Exists();
    applySettings(lines ? SettingsFile::Read(*lines) : SettingsFile::Defaults());
}

void Window1::applySettings(const SettingsFile::Settings& settings)
{
    Module1::SoundFlag = settings.sound;
    if (settings.sound)
        fw::RestartVoice();
    CheckGroups::CheckOnly(*MenuBar(), CheckGroups::Sound, settings.sound);
    Slider1().SetValue(settings.speed);
    Module1::CardNumber = settings.cardNumber;
    Module1::BatchSize = settings.batchSize;
    CheckGroups::CheckOnly(*MenuBar(), CheckGroups::BatchSizes, settings.batchSize);
    Module1::FontColor = settings.fontColor;
    CheckGroups::CheckOnly(*MenuBar(), CheckGroups::FontColors, settings.fontColor);
    Module1::SetLetters(settings.letters);
    Module1::DefaultBingo = SettingsFile::AreDefaultLetters(settings.letters);
}

SettingsFile::Settings Window1::currentSettings() const
{
    return SettingsFile::Settings{Module1::SoundFlag,  Slider1().Value(), Module1::CardNumber,
                                  Module1::BatchSize, Module1::FontColor, Module1::Letters()};
}

// --- The game ---------------------------------------------------------------

void Window1::Initialize()
{
    Instance().SetTop(43);
    Instance().SetLeft(0);
    for (int v = 0; v <= LastDigit; ++v) {
        Module1::NumberSet.at(v) = v;
        Digit(v).SetTextColor(NotCalledGrey);
        Digit(v).SetBold(false);
    }
    fw::Shuffle(Module1::NumberSet);
    Module1::Plays = Module1::BallCount;
    Module1::Balls = 0;
    NoBalls().SetText("0");
    StartGame().SetEnabled(true);
    StartGame().SetDefault(true);
    PauseContinue().SetCaption("");
    ClearGame().SetVisible(false);
    ThisCall().SetText(CallRules::ReadyText);
    CheckGroups::CheckOnly(*MenuBar(), CheckGroups::Letters, Module1::DefaultBingo);
    ShowLetters();
    clearSpots();
    Dummy().SetFocus();
    UpdateFont();
    Instance().Refresh();
}

void Window1::GetNumber()
{
    // With every number called there is none to take, whatever event asks.
    if (Module1::Plays < 1) {
        endGame();
        return;
    }
    if (Module1::Balls < Module1::BallCount) {
        ++Module1::Balls;
        NoBalls().SetText(fw::Str(Module1::Balls));
        NoBalls().Refresh();
    }
    const int v = Module1::NumberSet.at(Module1::Plays - 1);
    const std::string letter = Columns::Letter(Columns::OfValue(v));
    Module1::MyNumber = v + 1;
    ThisCall().SetText(CallRules::CallText(letter, Module1::MyNumber));
    ThisCall().Refresh();
    Digit(v).SetTextColor(Module1::C);
    Digit(v).SetBold(true);
    Digit(v).Refresh();
    Module1::String1 = CallRules::SpokenText(letter, Module1::MyNumber);
    if (Module1::SoundFlag)
        fw::Speak(Module1::String1, false);
    Instance().Refresh();
    --Module1::Plays;
    if (NoBalls().Text() == fw::Str(Module1::BallCount))
        endGame();
}

void Window1::endGame()
{
    Timer1().SetMode(fw::Timer::Off);
    PauseContinue().SetEnabled(false);
    ClearGame().SetEnabled(true);
    ClearGame().SetDefault(true);
}

void Window1::StartGame_Action(fw::PushButton&)
{
    Timer1().SetMode(fw::Timer::Multiple);
    StartGame().SetEnabled(false);
    StartGame().SetDefault(false);
    PauseContinue().SetCaption(CallRules::PauseCaption);
    PauseContinue().SetVisible(true);
    ClearGame().SetDefault(false);
    PauseContinue().SetDefault(true);
    PauseContinue().SetEnabled(true);
    ClearGame().SetEnabled(true);
    ClearGame().SetVisible(true);
    PauseContinue().Refresh();
    ComboBox1().SetEnabled(false);
    NoBalls().SetText(fw::Str(Module1::Balls));
    NoBalls().Refresh();
    GetNumber();
}

void Window1::PauseContinue_Action(fw::PushButton& button)
{
    if (button.Caption() == CallRules::PauseCaption) {
        button.SetCaption(CallRules::ContinueCaption);
        ComboBox1().SetEnabled(true);
        Timer1().SetMode(fw::Timer::Off);
        button.SetDefault(true);
        return;
    }
    button.SetCaption(CallRules::PauseCaption);
    ComboBox1().SetEnabled(false);
    Timer1().SetMode(fw::Timer::Multiple);
    button.SetDefault(true);
    GetNumber();
}

void Window1::ClearGame_Action(fw::PushButton&)
{
    if (fw::MsgBox("Are you sure that you want to clear the game?", ConfirmFlags, "") != AnsweredOk)
        return;
    Timer1().SetMode(fw::Timer::Off);
    fw::DropWaitingSpeech();
    Initialize();
    PauseContinue().SetVisible(false);
    ClearGame().SetEnabled(false);
    StartGame().SetEnabled(true);
    StartGame().SetDefault(true);
    ComboBox1().SetText("(None)");
    ComboBox1().SetEnabled(true);
}

void Window1::Timer1_Action(fw::Timer&) { GetNumber(); }

void Window1::Slider1_ValueChanged(fw::Slider& slider)
{
    const int x = slider.Value();
    Timer1().SetPeriod(CallRules::PeriodFor(x));
    Speed().SetText(CallRules::SpeedText(x));
    Speed().Refresh();
}

// --- Winning patterns -------------------------------------------------------

void Window1::ComboBox1_TextChanged(fw::ComboBox&)
{
    Dummy().SetFocus();
    setPattern();
}

void Window1::setPattern()
{
    const PatternTable::Pattern* pattern = PatternTable::Find(ComboBox1().Text());
    if (!pattern)
        return;
    const auto& grid = pattern->grid;
    const auto blackCells = std::count(grid.begin(), grid.end(), true);
    // Start from the colour most cells take, then set the others.
    const bool mostlyBlack = blackCells > PatternTable::CellCount / 2;
    if (mostlyBlack)
        fillSpots();
    else
        clearSpots();
    for (int i = 0; i <= LastSpot; ++i)
        if (grid.at(i) != mostlyBlack)
            Spot(i).SetFillColor(grid.at(i) ? InPattern : NotInPattern);
}

void Window1::clearSpots() { paintSpots(NotInPattern); }

void Window1::fillSpots() { paintSpots(InPattern); }

void Window1::paintSpots(fw::Color colour)
{
    for (int i = 0; i <= LastSpot; ++i)
        Spot(i).SetFillColor(colour);
}

bool Window1::Cover_MouseDown(fw::Canvas& canvas, int x, int y)
{
    if (!ComboBox1().Enabled())
        return true;
    const int cell = PatternHitTest::CellAt(canvas.Width(), canvas.Height(), x, y);
    if (cell != PatternHitTest::NoCell)
        toggleSpot(cell);
    return true;
}

void Window1::toggleSpot(int index)
{
    fw::Rectangle& spot = Spot(index);
    spot.SetFillColor(spot.FillColor() == InPattern ? NotInPattern : InPattern);
}

// --- Colour schemes ---------------------------------------------------------

void Window1::UpdateFont()
{
    if (const auto colour = ColourSchemes::ColourOf(Module1::FontColor))
        Module1::C = *colour;
    for (int column = 0; column < Columns::Count; ++column)
        letterLabel(column).SetTextColor(Module1::C);
    for (fw::Label* label : {&NoBalls(), &ThisCall(), &Speed()})
        label->SetTextColor(Module1::C);
    Refresh();
}
