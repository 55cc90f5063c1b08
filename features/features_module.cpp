// The module's mark: the program finds it loaded by this one export.
#include "features/features_api.h"

extern "C" FEATURES_API void DummyFunction() {}
