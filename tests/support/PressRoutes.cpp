#include "PressRoutes.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QAbstractButton* qtButton(fw::PushButton& button) { return static_cast<QAbstractButton*>(button.NativeWidget()); }

void accessibilityPress(fw::PushButton& button)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button.NativeWidget());
    ASSERT_TRUE(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

const PressRoute PressRoutes[6] = {
    {"Push", [](fw::PushButton& b) { b.Push(); }, false},
    {"MouseClick", [](fw::PushButton& b) { QTest::mouseClick(b.NativeWidget(), Qt::LeftButton); }, false},
    {"SpaceKey", [](fw::PushButton& b) { QTest::keyClick(b.NativeWidget(), Qt::Key_Space); }, false},
    {"QtClick", [](fw::PushButton& b) { qtButton(b)->click(); }, false},
    {"Mnemonic", [](fw::PushButton& b) { qtButton(b)->animateClick(); }, true},
    {"AccessibilityPress", accessibilityPress, true},
};

void PrintTo(const PressRoute& route, std::ostream* out) { *out << route.name; }

void pressAndSettle(const PressRoute& route, fw::PushButton& button)
{
    // An animated click holds the button down until it clicks, about 100 ms
    // later, or much later on a loaded machine; the button may be gone by then.
    const QPointer<QAbstractButton> pressed = qtButton(button);
    route.press(button);
    if (route.clicksLater) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pressed || !pressed->isDown(); }, 10000));
    }
}
