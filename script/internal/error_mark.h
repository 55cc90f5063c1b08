#pragma once
// The error marker made in place, for atoms that the evaluation loop runs
// at every pass of every thread; SetErr is its exported form.
#include <typeinfo>

#include "rix/value.h"
#include "script/error_marker.h"

namespace xScript::xInternal {

inline void MarkErr(xRix::eValue& value)
{
    const eScriptErrorType marker;
    value.Pack(&marker, &typeid(eScriptErrorType), int(sizeof marker));
}

}  // namespace xScript::xInternal
