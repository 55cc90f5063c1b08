#pragma once
// The command line cut into options, and the test seam that sets them.
#include <vector>

#include "app/app_api.h"
#include "base/string.h"

namespace xApp::xInternal {

struct eCmdOption {
    string name;
    string value;
    bool operator==(const eCmdOption&) const = default;
};

// The options of a whole command line, the program name first: a token
// starting with '-' opens an option, the next other token is its value, a
// value without an open option is dropped.
APP_API std::vector<eCmdOption> ParseCommandLine(const string& line);

// Tests only: the process's options become those of this command line.
APP_API void UseCommandLine(const string& line);

}  // namespace xApp::xInternal
