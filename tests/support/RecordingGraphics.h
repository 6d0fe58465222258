#pragma once

#include "Graphics.h"

#include <functional>
#include <string>
#include <vector>

// One drawing call, with the surface's text style and colour at that moment.
struct DrawingCall {
    enum class Kind { Rect, String, Block, NextPage };

    Kind kind = Kind::Rect;
    std::string text{};  // of a text or a block
    double x = 0;
    double y = 0;
    double width = 0;  // of a rectangle or block; the wrap width of a text
    double height = 0;
    bool condense = false;
    std::string font{};
    double size = 0;
    bool bold = false;
    fw::Color color{};
};

// What one print job drew, in order.
struct DrawingLog {
    std::vector<DrawingCall> calls;
    // The surface was released, which ends the job.
    bool released = false;
    // The job was ended by EndJob, which reports this failure.
    bool ended = false;
    std::string failure{};
    // Runs as the job ends, as a long end (a large job sent to a printer)
    // leaves the event loop no turn while the user goes on.
    std::function<void()> whileEnding{};

    int NextPageCalls() const;
    // The drawing of each page, without the NextPage calls between them.
    std::vector<std::vector<DrawingCall>> Pages() const;
};

// A page surface that records every drawing call in a log. Its page is a
// Letter page with the usual quarter-inch margins, which holds every layout
// of the program in true points.
class RecordingGraphics final : public fw::Graphics {
public:
    explicit RecordingGraphics(DrawingLog& log) : log_(log) {}
    ~RecordingGraphics() override { log_.released = true; }

    double PageWidth() const override { return 576; }
    double PageHeight() const override { return 756; }
    double RoomRight() const override { return 594; }
    double RoomBelow() const override { return 774; }

    void DrawRect(double x, double y, double width, double height) override;
    void DrawString(const std::string& text, double x, double y, double wrapWidth = 0,
                    bool condense = false) override;
    void DrawBlock(const fw::TextBlock& block, double x, double y) override;
    void NextPage() override;
    std::string EndJob() override;

private:
    void record(DrawingCall call);

    DrawingLog& log_;
};
