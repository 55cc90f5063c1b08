#pragma once
// A test's error handler: a fatal error on the error channel becomes a C++
// exception carrying the full error text, instead of ending the process.
//
//     xTest::eThrowingHandlerGuard guard;
//     EXPECT_THROW(CodeThatFails(), xTest::eErrorThrown);
//
//     EXPECT_EQ(xTest::ErrorTextOf([] { CodeThatFails(); }), "bad (set, 105)\n");
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/debug.h"

namespace xTest {

// What a fatal error throws while the handler is installed.
class eErrorThrown : public std::runtime_error {
public:
    explicit eErrorThrown(const string& text) : std::runtime_error(text), text_(text) {}
    // The full error text: message, location and check points.
    const string& Text() const { return text_; }

private:
    string text_;
};

class eThrowingHandler : public xDebug::eErrorHandler {
public:
    bool UnderDebugger() override;
    void Error(const string& text) override;
};

// Installs a throwing handler for its lifetime, then selects the default
// handler again.
class eThrowingHandlerGuard {
public:
    eThrowingHandlerGuard();
    ~eThrowingHandlerGuard();
    eThrowingHandlerGuard(const eThrowingHandlerGuard&) = delete;
    eThrowingHandlerGuard& operator=(const eThrowingHandlerGuard&) = delete;

private:
    eThrowingHandler handler_;
};

// The text of the fatal error that running the function raises; fails the
// test when it raises none.
template <class F>
string ErrorTextOf(F&& function)
{
    eThrowingHandlerGuard guard;
    try {
        function();
    } catch (const eErrorThrown& error) {
        return error.Text();
    }
    ADD_FAILURE() << "no error was reported";
    return string();
}

} // namespace xTest
