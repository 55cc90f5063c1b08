/*
 * Turns reported errors into C++ exceptions while a guard lives, by registering the guard's own
 * handler member.
 */
#include "tests/support/throwing_handler.h"

namespace xTest {

bool eThrowingHandler::UnderDebugger()
{
    return false;
}

void eThrowingHandler::Error(const string& text)
{
    throw eErrorThrown(text);
}

eThrowingHandlerGuard::eThrowingHandlerGuard()
{
    xDebug::InitHandler(&handler_);
}

eThrowingHandlerGuard::~eThrowingHandlerGuard()
{
    xDebug::DoneHandler();
}

} // namespace xTest
