#include "InfoWindowTest.h"

#include "Label.h"
#include "Reference.h"
#include "SingleWindow.h"

namespace {

using References = InfoWindowTest;

struct ButtonCase {
    fw::PushButton& (Reference::*button)() const;
    std::string caption;
    int top;
    std::string page;
};

const ButtonCase Buttons[] = {
    {&Reference::PushButton1, "Reference 1", 77, "https://www.ohmybingo.com/news/a-potted-history-of-bingo/"},
    {&Reference::PushButton2, "Reference 2", 117,
     "https://www.123bingoonline.com/bingo-news/bingo-101-what-are-the-winning-bingo-patterns.php"},
    {&Reference::PushButton3, "Reference 3", 157, "http://bjs-bingo.com/patterns/"},
};

TEST_F(References, EachPressOpensItsPageOnceAndTheWindowStaysOpen)
{
    Reference& window = Reference::Instance();
    window.Show();
    std::vector<std::string> expected;
    for (const ButtonCase& row : Buttons) {
        click((window.*row.button)());
        click((window.*row.button)());
        expected.insert(expected.end(), {row.page, row.page});
        EXPECT_EQ(desktop.opened, expected) << row.caption;
        EXPECT_TRUE(fw::SingleWindow<Reference>::Exists());
        EXPECT_TRUE(window.NativeWindow()->isVisible());
    }
}

TEST_F(References, HasItsDesignAndTabsThroughTheButtonsInOrder)
{
    Reference& window = Reference::Instance();
    EXPECT_EQ(window.Title(), "Internet References");
    expectFixedSize(window, 321, 197, false);
    const fw::Label& intro = window.StaticText1();
    EXPECT_EQ(intro.Text(), "Here are three wonderful bingo references available on the internet.");
    EXPECT_TRUE(intro.Bold());
    EXPECT_EQ(intro.TextFont(), "System");
    EXPECT_EQ((std::vector<int>{intro.Left(), intro.Top(), intro.Width(), intro.Height()}),
              (std::vector<int>{21, 19, 280, 37}));
    EXPECT_LE(intro.NativeWidget()->heightForWidth(intro.Width()), intro.Height()) << "the sentence wraps within it";
    for (const ButtonCase& row : Buttons) {
        const fw::PushButton& button = (window.*row.button)();
        EXPECT_EQ(button.Caption(), row.caption);
        EXPECT_EQ((std::vector<int>{button.Left(), button.Top(), button.Width(), button.Height()}),
                  (std::vector<int>{101, row.top, 120, 20}));
        EXPECT_TRUE(button.Bold());
        EXPECT_FALSE(button.Default());
        EXPECT_FALSE(button.Cancel());
    }
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.NativeWindow()));
    window.PushButton1().SetFocus();
    EXPECT_EQ(tabFrom(window), window.PushButton2().NativeWidget());
    EXPECT_EQ(tabFrom(window), window.PushButton3().NativeWidget());
}

}  // namespace
