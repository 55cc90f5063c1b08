#pragma once
// The object paths of the reflected-object atoms and the search for the
// object that answers them. A path text 'pos.x' names the registered object
// (or context) pos and its property x; a text without a leading name of
// letters and digits before '.' ('my_obj.x', 'move/speed') is a path alone,
// answered by the stack's contexts from the top down.
#include <typeinfo>

#include "base/string.h"
#include "rix/call_binding.h"
#include "rix/name.h"
#include "rix/property.h"
#include "rix/service.h"
#include "script/script_api.h"

namespace xRix {
class eServer;
}

namespace xScript::xInternal {

// Splits off the object name ("" when the text names none), then the path
// at '/'; an empty path or one ending with '/' is a folder path, and the
// path's text leaves the object name out.
SCRIPT_LOCAL void ParseObjectPath(const string& text, string* object, xRix::eName* path);

// Sets the property on the first object that answers it, to the value the
// maker makes for its declared type (in *type); not found when no object
// answers.
SCRIPT_LOCAL xRix::xService::eSetResult WriteProperty(const string& object, const xRix::eName& path,
                                                      xRix::xService::eValueMaker& maker,
                                                      const std::type_info** type);
// The object that answers the property, its value read into `value` in
// the same look-up; null when none does (the value is left as it was).
SCRIPT_LOCAL xRix::eServer* ReadProperty(const string& object, const xRix::eName& path, xRix::eValue* value);
// Calls the function on the first object that has it, the binder giving
// the arguments their values; not found when no object has it.
SCRIPT_LOCAL xRix::eCallResult CallFunction(const string& object, const xRix::eName& path, xRix::eValue* result,
                                            xRix::eArgBinder& binder);

// The value to hand to a property or parameter of that type: the value
// itself when the type is unknown, the same or the plain value type, else
// its conversion through the current base. False when it does not convert.
SCRIPT_LOCAL bool ValueFor(const std::type_info* type, const xRix::eValue& value, xRix::eValue* out);

}  // namespace xScript::xInternal
