#include "App.h"
#include "Module1.h"

int main(int argc, char** argv)
{
    Module1::Create();
    App app(argc, argv);
    return app.Run();
}
