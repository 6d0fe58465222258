#include "CallerWindowTest.h"
#include "ColourSchemes.h"
#include "Label.h"

#include <vector>

namespace {

class CallerColours : public CallerWindowTest {
protected:
    // Opens the caller window with this scheme name in the settings file.
    Window1& openWithScheme(const std::string& name)
    {
        SettingsFile::Settings settings = SettingsFile::Defaults();
        settings.fontColor = name;
        startWith(settings);
        return window();
    }
};

struct Scheme {
    const char* name;
    fw::Color colour;
};

const Scheme Schemes[] = {
    {"Blue", fw::RGB(0, 0, 255)},     {"Green", fw::RGB(8, 152, 1)},    {"Red", fw::RGB(255, 0, 0)},
    {"Orange", fw::RGB(255, 150, 0)}, {"Purple", fw::RGB(242, 0, 255)}, {"Black", fw::RGB(0, 0, 0)},
};

constexpr fw::Color Grey = fw::RGB(100, 100, 100);
constexpr fw::Color Black = fw::RGB(0, 0, 0);

std::vector<fw::Label*> schemeLabels(const Window1& w)
{
    return {&w.StaticText1(), &w.StaticText2(), &w.StaticText3(), &w.StaticText4(),
            &w.StaticText5(), &w.NoBalls(),     &w.ThisCall(),    &w.Speed()};
}

void expectLabelsIn(const Window1& w, fw::Color colour)
{
    for (const fw::Label* label : schemeLabels(w))
        EXPECT_EQ(label->TextColor(), colour) << label->Name();
}

void expectCaptionsBlack(const Window1& w)
{
    for (const fw::Label* label : {&w.StaticText8(), &w.StaticText9(), &w.StaticText10(), &w.StaticText11(),
                                   &w.StaticText12(), &w.StaticText13()})
        EXPECT_EQ(label->TextColor(), Black) << label->Name();
}

TEST(ColourScheme, EachNameGivesItsColourAndNoOtherNameGivesAny)
{
    for (const Scheme& scheme : Schemes)
        EXPECT_EQ(ColourSchemes::ColourOf(scheme.name), scheme.colour) << scheme.name;
    for (const char* other : {"", "pink", "Blue ", "BlueGreen", "White"})
        EXPECT_FALSE(ColourSchemes::ColourOf(other).has_value()) << other;
}

TEST_F(CallerColours, EachSchemeColoursTheEightLabelsAndTheNextNumberCalled)
{
    Window1& w = window();
    int next = 1;
    for (const Scheme& scheme : Schemes) {
        SCOPED_TRACE(scheme.name);
        Module1::FontColor = scheme.name;
        w.UpdateFont();
        EXPECT_EQ(Module1::C, scheme.colour);
        expectLabelsIn(w, scheme.colour);
        callNext(next);
        if (next == 1)
            click(w.StartGame());
        else
            w.Timer1_Action(w.Timer1());
        EXPECT_EQ(w.Digit(next - 1).TextColor(), scheme.colour);
        ++next;
    }
    expectCaptionsBlack(w);
}

TEST_F(CallerColours, TheSchemeReadBeforeOpeningColoursTheWindowAsItOpens)
{
    Window1& w = openWithScheme("Green");
    EXPECT_EQ(Module1::C, fw::RGB(8, 152, 1));
    expectLabelsIn(w, fw::RGB(8, 152, 1));
    expectCaptionsBlack(w);
    for (int v = 0; v < Module1::BallCount; ++v)
        EXPECT_EQ(w.Digit(v).TextColor(), Grey) << v;
}

TEST_F(CallerColours, AChangeInMidGameLeavesTheNumbersCalledBeforeInTheOldColour)
{
    Window1& w = openWithScheme("Blue");
    callNext(42);
    click(w.StartGame());
    callNext(7);
    w.Timer1_Action(w.Timer1());
    Module1::FontColor = "Red";
    w.UpdateFont();
    expectLabelsIn(w, fw::RGB(255, 0, 0));
    EXPECT_EQ(w.Digit(41).TextColor(), fw::RGB(0, 0, 255));
    EXPECT_EQ(w.Digit(6).TextColor(), fw::RGB(0, 0, 255));
    EXPECT_EQ(w.Digit(60).TextColor(), Grey);
    callNext(61);
    w.Timer1_Action(w.Timer1());
    EXPECT_EQ(w.Digit(60).TextColor(), fw::RGB(255, 0, 0));
    EXPECT_EQ(w.Digit(41).TextColor(), fw::RGB(0, 0, 255));
}

TEST_F(CallerColours, AnUnknownNameAtOpeningLeavesEverythingBlack)
{
    Window1& w = openWithScheme("pink");
    EXPECT_EQ(Module1::C, Black);
    expectLabelsIn(w, Black);
    callNext(42);
    click(w.StartGame());
    EXPECT_EQ(w.Digit(41).TextColor(), Black);
    EXPECT_EQ(Module1::FontColor, "pink");
}

TEST_F(CallerColours, AnUnknownNameKeepsTheColourInForce)
{
    Window1& w = openWithScheme("Purple");
    w.NoBalls().SetTextColor(Black);
    Module1::FontColor = "pink";
    w.UpdateFont();
    EXPECT_EQ(Module1::C, fw::RGB(242, 0, 255));
    expectLabelsIn(w, fw::RGB(242, 0, 255));
}

TEST_F(CallerColours, ClearGameAppliesTheSchemeInForceAgain)
{
    Window1& w = openWithScheme("Orange");
    click(w.StartGame());
    Module1::FontColor = "Green";
    w.UpdateFont();
    boxes.Answer(1);
    click(w.ClearGame());
    expectLabelsIn(w, fw::RGB(8, 152, 1));
    for (int v = 0; v < Module1::BallCount; ++v)
        EXPECT_EQ(w.Digit(v).TextColor(), Grey) << v;
}

}  // namespace
