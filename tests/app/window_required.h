#pragma once
// Windows of the desktop SDL offers here (its offscreen driver in CI): a
// window kind made by name, and the check that skips a case without a
// desktop (and fails it under CI).
//
//     auto* window = xTest::MadeWindow<xApp::xMsw::eWindowStd>("std");
//     REQUIRE_WINDOW(window);
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/msw_window.h"
#include "platform/window.h"
#include "support/throwing_handler.h"

namespace xTest {

// The window of the kind; null when the desktop made none.
template <class T>
T* MadeWindow(const char* kind)
{
    try {
        return static_cast<T*>(xApp::xMsw::Find(xApp::xMsw::Create(kind)));
    } catch (const eErrorThrown&) {
        return nullptr;
    }
}

}  // namespace xTest

#define REQUIRE_WINDOW(window)                                                        \
    do {                                                                              \
        if ((window) == nullptr) {                                                    \
            if (std::getenv("CI") != nullptr)                                         \
                GTEST_FAIL() << "no window: " << xPlatform::eWindow::Error();         \
            GTEST_SKIP() << "no window: " << xPlatform::eWindow::Error();             \
        }                                                                             \
    } while (false)
