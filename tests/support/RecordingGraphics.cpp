#include "RecordingGraphics.h"

#include <algorithm>

int DrawingLog::NextPageCalls() const
{
    const auto isNextPage = [](const DrawingCall& call) { return call.kind == DrawingCall::Kind::NextPage; };
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), isNextPage));
}

std::vector<std::vector<DrawingCall>> DrawingLog::Pages() const
{
    if (calls.empty())
        return {};
    std::vector<std::vector<DrawingCall>> pages(1);
    for (const DrawingCall& call : calls) {
        if (call.kind == DrawingCall::Kind::NextPage)
            pages.emplace_back();
        else
            pages.back().push_back(call);
    }
    return pages;
}

void RecordingGraphics::DrawRect(double x, double y, double width, double height)
{
    record(DrawingCall{.kind = DrawingCall::Kind::Rect, .x = x, .y = y, .width = width, .height = height});
}

void RecordingGraphics::DrawString(const std::string& text, double x, double y, double wrapWidth, bool condense)
{
    record(DrawingCall{
        .kind = DrawingCall::Kind::String, .text = text, .x = x, .y = y, .width = wrapWidth, .condense = condense});
}

void RecordingGraphics::DrawBlock(const fw::TextBlock& block, double x, double y)
{
    record(DrawingCall{
        .kind = DrawingCall::Kind::Block, .text = block.text, .x = x, .y = y, .width = block.width, .height = block.height});
}

void RecordingGraphics::NextPage() { record(DrawingCall{.kind = DrawingCall::Kind::NextPage}); }

std::string RecordingGraphics::EndJob()
{
    log_.ended = true;
    if (log_.whileEnding)
        log_.whileEnding();
    return log_.failure;
}

void RecordingGraphics::record(DrawingCall call)
{
    call.font = TextFont();
    call.size = TextSize();
    call.bold = Bold();
    call.color = ForeColor();
    log_.calls.push_back(std::move(call));
}
