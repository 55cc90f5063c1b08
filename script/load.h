#pragma once
// Turning structured-data text into atom trees, through the current base
// (xScript::base) that names the keywords, objects and constants:
//
//     string error;
//     std::unique_ptr<xScript::eAtom> root(xScript::LoadAtom("{if {< a 2} {con a}}", &error));
//     if (!root) report(error);
#include <functional>

#include "base/string.h"
#include "io/sdl_fwd.h"
#include "script/atom.h"
#include "script/script_api.h"

namespace xScript {

// One atom written as a block, "{keyword operands...}"; null, nothing read,
// when no block starts next. A keyword no base registers becomes a call of
// the script function of that name; a single-quoted one a reflected call.
// Any other first token is the reader's default error.
SCRIPT_API eAtom* LoadAtom(xIo::xSdl::eReader& reader);
// One value: a literal, a name (an object, else a constant, else a
// variable), a single-quoted property path or a block; null, nothing read,
// for anything else.
SCRIPT_API eAtom* LoadValue(xIo::xSdl::eReader& reader);
// Compiles text holding a sequence of atom blocks into a root that runs them
// in order and takes the value of the first. With error given, a failure is
// not raised: its text goes to error, nothing is kept and the result is
// null; on success error is emptied. Without error, failures are raised on
// the error channel.
SCRIPT_API eAtom* LoadAtom(const string& text, string* error);
// Runs a load with the errors of the error channel caught: false, with the
// error's text, when one was raised (the load unwinds from there, and the
// atoms it numbered in the current collection are forgotten); true, the
// text emptied, otherwise.
SCRIPT_API bool LoadCaught(const std::function<void()>& load, string* error);

}  // namespace xScript
