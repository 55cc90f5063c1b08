// The module's mark: the program finds it loaded by this one export.
#include "openal_provider/openal_provider_api.h"

extern "C" OPENAL_PROVIDER_API void DummyFunction() {}
