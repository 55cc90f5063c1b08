/*
 * Marking skips a null target; the test goes by type alone, so an empty value is no error.
 */
#include "script/error_marker.h"

#include "script/internal/error_mark.h"

namespace xScript {

void SetErr(xRix::eValue* value)
{
    if (value)
        xInternal::MarkErr(*value);
}

bool IsErr(const xRix::eValue& value)
{
    return value.Type() && *value.Type() == typeid(eScriptErrorType);
}

}  // namespace xScript
