#pragma once
// The start modules ("app.start") of a program that has no application
// object: made once, and let go at the program's exit as the application's
// end would let them go.
#include <cstdlib>

#include "base/global_module.h"

namespace xTest {

inline void CreateStartModules()
{
    GlobalCreate("app.start");
    std::atexit([] { GlobalDestroy("app.start"); });
}

}  // namespace xTest
