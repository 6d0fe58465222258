#include "EventDepthApplication.h"

#include <gtest/gtest.h>

// Widget tests need an application object for the whole run.
int main(int argc, char** argv)
{
    fw::EventDepthApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
