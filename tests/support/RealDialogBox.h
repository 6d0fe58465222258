#pragma once

#include "MessageBoxService.h"
#include "MessageDialogBox.h"

#include <QElapsedTimer>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// What the real dialog box showed, read while it was up.
struct BoxSight {
    QString title, texts;
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
    QStringList captions;
    bool modal = false;
    // Milliseconds from the start of the clock given to the box's coming up.
    qint64 cameAfter = -1;
    QRect frame;
    std::vector<QRect> buttons;
    int scrollRange = 0;
    // Where the texts' last line lies in the text area's viewport, scrolled
    // as far down as the scroll bar goes when one is shown (SeeingTheEnd).
    QRect end;
    QRect viewport;
    bool scrollBarShown = false;

    // The whole box and each of its buttons lie on the screen's free area.
    bool FitsTheScreen() const;
    // The last line can be read whole, at once or by scrolling.
    bool EndInSight() const { return viewport.contains(end); }
    // The last line's place, for a failure's message.
    std::string WhereTheEndIs() const;
};

using BoxPress = std::function<void(fw::MessageDialogBox&)>;

// Answers the next real dialog box with the press given, once it is up,
// and records what it showed, and when by the clock given if it runs; any
// other dialog is closed, so that a test fails instead of hanging.
void AnswerRealBox(BoxSight& sight, BoxPress press, QElapsedTimer clock = QElapsedTimer());

// Shows each dialog in the real dialog box, answered as AnswerRealBox does,
// and waits for the answer in a loop of its own: in a test program where a
// caller window has closed, the program has asked Qt to quit, and from then
// on every exec of a dialog returns at once.
class AnsweredRealBoxes final : public fw::MessageBoxService {
public:
    AnsweredRealBoxes(BoxSight& sight, BoxPress press, QElapsedTimer clock)
        : sight_(sight), press_(std::move(press)), clock_(clock) {}

    int Show(const std::string& text, int flags, const std::string& title) override;
    const fw::MessageDialogButton& ShowDialog(const fw::MessageDialog& dialog) override;

private:
    BoxSight& sight_;
    BoxPress press_;
    QElapsedTimer clock_;
};

// Clicks the box's button of that caption with the mouse.
BoxPress ClickOn(const QString& caption);

// Scrolls the box's texts as far down as its scroll bar goes and records
// where their end lies, then presses as told. The text area lays a long text
// out a piece at a time and its scroll bar's range follows, so while a scroll
// bar is shown and the end is not yet in sight, it looks again for a while.
BoxPress SeeingTheEnd(BoxSight& sight, BoxPress press);

// A size as "widthxheight".
std::string SizeName(const QSize& size);

// A piece repeated to the length given, such as a text as long as an
// update file under the cap may hold.
std::string Repeated(const std::string& piece, std::size_t length);

// Laying out long texts in the box of old took seconds, far longer on a
// busy machine; the box comes well within this even there.
inline constexpr qint64 PromptnessMargin = 3000;
