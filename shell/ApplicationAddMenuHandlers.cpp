#include "ApplicationAddMenuHandlers.h"

#include "App.h"

#include <vector>

namespace {

struct Binding {
    const char* itemName;
    bool (App::*handler)();
};

// In the order the application class declares its handlers.
const std::vector<Binding>& bindings()
{
    static const std::vector<Binding> table = {
        {"ReferenceShow", &App::ReferenceShow_Action},
        {"BingoCallerHelpAbout", &App::BingoCallerHelpAbout_Action},
        {"CheckforUpdateCheckNow", &App::CheckforUpdateCheckNow_Action},
    };
    return table;
}

}  // namespace

void ApplicationAddMenuHandlers()
{
    App& app = App::Instance();
    for (const Binding& binding : bindings())
        app.AddMenuHandler(binding.itemName, [&app, handler = binding.handler] { return (app.*handler)(); });
}
