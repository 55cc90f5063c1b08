#pragma once
// The one assertion entry every check of the library reports through.
//
//     if (text == nullptr) {
//         QX_REPORT("qx::String::assign", "FALSE", "NULL pointer");
//         return;
//     }
//
// A report names its source file, line and function, the failed expression
// and a message. It goes to the base application's `onAssert`; an answer of
// false breaks into an attached debugger, and without one the code goes on.
#include <cstdint>

namespace qx {

// Hands one failed check to the base application (written to the debugger
// output when no application exists); the reporting code goes on after it.
void report(const char* file, int32_t line, const char* function, const char* expression, const char* message);

} // namespace qx

#define QX_REPORT(function, expression, message) ::qx::report(__FILE_NAME__, __LINE__, function, expression, message)
