#pragma once
// Internal: lets the test support see every console line as its writer is
// discarded. The product never sets an observer.
#include "base/base_api.h"
#include "base/string.h"

namespace xConsole::xInternal {

using eLineObserver = void (*)(const string& line);
// Sets the observer (null for none) and returns the previous one.
BASE_API eLineObserver SetLineObserver(eLineObserver observer);

} // namespace xConsole::xInternal
