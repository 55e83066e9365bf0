// The main of the test executables without Qt (geometry, picture dissolve,
// number texts): the solvers report through the message hook, whose default
// only prints, so a box no test expected would pass unnoticed. Here it fails
// the running test, as in the Qt test main.
#include "unexpected_message.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    SetMessageHook(FailOnUnexpectedMessage);
    return RUN_ALL_TESTS();
}
