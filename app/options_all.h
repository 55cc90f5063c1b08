#pragma once
// The options of the whole process, one object defined with the library's
// registrations. It holds only the name of its options file yet: empty
// until the options are read.
//
//     xApp::optionsAll.fileName;   // ""
#include "app/app_api.h"
#include "base/string.h"

namespace xApp {

class APP_API eOptionsAll {
public:
    string fileName;
};

APP_API extern eOptionsAll optionsAll;

}  // namespace xApp
