#include "WindowRegistry.h"

#include "EventDepthApplication.h"
#include "Window.h"

#include <algorithm>

namespace fw {
namespace {

enum class Stage { Open, Closing, Closed };

struct Entry {
    Window* window;
    Stage stage;
};

std::vector<Entry>& entries()
{
    static std::vector<Entry> all;
    return all;
}

Entry* entryOf(const Window& window)
{
    for (Entry& entry : entries())
        if (entry.window == &window)
            return &entry;
    return nullptr;
}

std::vector<Window*> windowsWhere(bool (*wanted)(Stage))
{
    std::vector<Window*> found;
    for (const Entry& entry : entries())
        if (wanted(entry.stage))
            found.push_back(entry.window);
    return found;
}

void deleteClosed()
{
    for (Window* window : windowsWhere([](Stage stage) { return stage == Stage::Closed; }))
        delete window;
}

}  // namespace

void WindowRegistry::Made(Window& window) { entries().push_back(Entry{&window, Stage::Open}); }

void WindowRegistry::Deleted(Window& window)
{
    auto& all = entries();
    all.erase(std::remove_if(all.begin(), all.end(), [&](const Entry& entry) { return entry.window == &window; }),
              all.end());
}

bool WindowRegistry::BeginClose(Window& window)
{
    Entry* entry = entryOf(window);
    if (!entry || entry->stage != Stage::Open)
        return false;
    entry->stage = Stage::Closing;
    return true;
}

void WindowRegistry::EndClose(Window& window)
{
    if (Entry* entry = entryOf(window))
        entry->stage = Stage::Closed;
    EventDepthApplication::WhenNoHandlerRuns(deleteClosed);
}

std::vector<Window*> WindowRegistry::Open()
{
    return windowsWhere([](Stage stage) { return stage != Stage::Closed; });
}

std::vector<Window*> WindowRegistry::NotClosing()
{
    return windowsWhere([](Stage stage) { return stage == Stage::Open; });
}

void WindowRegistry::ReleaseAll()
{
    for (Window* window : windowsWhere([](Stage) { return true; }))
        delete window;
}

}  // namespace fw
