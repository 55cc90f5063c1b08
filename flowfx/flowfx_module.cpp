// The module's mark: the program finds it loaded by this one export.
#include "flowfx/flowfx_api.h"

extern "C" FLOWFX_API void DummyFunction() {}
