#pragma once
// The console lines captured so far, each without its line end; the
// capture starts empty again.
//
//     EXPECT_EQ(TakeLines(console), (strings{"Inventing started. plough"}));
#include "support/console_capture.h"

inline strings TakeLines(xTest::eConsoleCapture& console)
{
    strings lines = console.Lines();
    console.Clear();
    for (string& line : lines)
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
    return lines;
}
