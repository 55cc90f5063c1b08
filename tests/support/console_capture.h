#pragma once
// Lets a test see the console lines written while a capture lives.
//
//     xTest::eConsoleCapture capture;
//     ...
//     EXPECT_EQ(capture.Text(), "[INFO] ready\n");
#include "base/string.h"

namespace xTest {

class eConsoleCapture {
public:
    eConsoleCapture();
    ~eConsoleCapture();
    eConsoleCapture(const eConsoleCapture&) = delete;
    eConsoleCapture& operator=(const eConsoleCapture&) = delete;

    // Each writer's text, in order.
    strings Lines() const;
    // All of them joined.
    string Text() const;
    void Clear();
};

} // namespace xTest
