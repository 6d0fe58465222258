/*
 * Checks the about box through the InfoWindowTest helpers: what its labels show, their fonts and
 * bounds, its fixed size, Tab order and what its two buttons open. Button presses are checked
 * against the desktop recorder's list of opened addresses, built from Maker::WebAddress.
 */
#include "InfoWindowTest.h"

#include "AboutBox.h"
#include "Label.h"
#include "Maker.h"
#include "SingleWindow.h"

namespace {

using AboutBoxWindow = InfoWindowTest;

TEST_F(AboutBoxWindow, ShowsTheRunningLongVersionNotItsDesignText)
{
    // The version label must show the running version, not the text given in the design.
    expectShownWhenMade(&AboutBox::StaticText4, "2.7.1");
}

TEST_F(AboutBoxWindow, TheVersionStandsApartFromItsCaptionWithoutNamingTheProductAgain)
{
    AboutBox& box = AboutBox::Instance();
    EXPECT_EQ(box.StaticText1().Text(), "Vornalee");
    // The version label must not repeat the product name that label 1 already shows.
    EXPECT_EQ(box.StaticText4().Text().find("Vornalee"), std::string::npos);
    expectWholeTextShown(box.StaticText4());
    // The caption label and the version label must not overlap.
    expectApart(box.StaticText3(), box.StaticText4());
}

TEST_F(AboutBoxWindow, EachButtonOpensItsAddressOncePerPressAndTheBoxStaysOpen)
{
    AboutBox& box = AboutBox::Instance();
    box.Show();
    ASSERT_TRUE(Maker::WebAddress.starts_with("www."));
    const std::string mail = "mailto:vornalee@" + Maker::WebAddress.substr(4);
    const std::string site = "http://" + Maker::WebAddress;
    click(box.PushButton1());
    click(box.PushButton2());
    click(box.PushButton1());
    // Each press opens its address once, in press order, so pressing the first button twice
    // records the mail address twice.
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{mail, site, mail}));
    EXPECT_TRUE(fw::SingleWindow<AboutBox>::Exists());
    EXPECT_TRUE(box.NativeWindow()->isVisible());
}

TEST_F(AboutBoxWindow, HasItsDesignAndTabsFromMailToWebSite)
{
    AboutBox& box = AboutBox::Instance();
    EXPECT_EQ(box.Title(), "About...");
    // The box has a fixed size of 264 by 258.
    expectFixedSize(box, 264, 258, false);
    struct LabelRow {
        fw::Label& label;
        std::string text, font;
        double size;
        std::vector<int> bounds;
    };
    const LabelRow labels[] = {
        {box.StaticText1(), "Vornalee", "Arial", 30, {20, 20, 224, 45}},
        {box.StaticText3(), "Version:", "Arial", 12, {80, 60, 56, 20}},
        {box.StaticText4(), "2.7.1", "Arial", 12, {129, 60, 55, 20}},
    };
    for (const LabelRow& row : labels) {
        EXPECT_EQ(row.label.Text(), row.text);
        EXPECT_EQ(row.label.TextFont(), row.font);
        EXPECT_EQ(row.label.TextSize(), row.size);
        EXPECT_TRUE(row.label.Bold());
        // Bounds are compared as left, top, width and height in one vector.
        EXPECT_EQ((std::vector<int>{row.label.Left(), row.label.Top(), row.label.Width(), row.label.Height()}),
                  row.bounds);
    }
    EXPECT_EQ(box.PushButton1().Caption(), "Email Author");
    EXPECT_EQ(box.PushButton2().Caption(), "Visit Web Site");
    box.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box.NativeWindow()));
    box.PushButton1().SetFocus();
    // Tab from the first button must reach the second.
    EXPECT_EQ(tabFrom(box), box.PushButton2().NativeWidget());
}

}  // namespace
