// The module's mark: the program finds it loaded by this one export.
#include "emitters/emitters_api.h"

extern "C" EMITTERS_API void DummyFunction() {}
