// The object paths of the reflected-object atoms and the search for the
// object that answers them.
#include "script/internal/object_path.h"

#include "rix/server.h"
#include "rix/service.h"
#include "script/base.h"
#include "script/stack.h"

namespace xScript::xInternal {

namespace {

// Plain ASCII ranges: an underscore or a byte of a non-ASCII character ends the object name in
// ParseObjectPath.
bool IsLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The first object that the test accepts: the named object or context, or
// the contexts by depth from the top when the path names none.
template <class F>
xRix::eServer* Search(const string& name, F&& answers)
{
    if (!name.empty()) {
        // An object that exists but does not accept the request does not end the search: a context
        // of the same name is tried next. The unnamed contexts are never tried for a path with a
        // name.
        if (xRix::eServer* object = CurrentBase().ObjectExtract(name.c_str()); object && answers(object))
            return object;
        xRix::eServer* context = nullptr;
        if (stack && stack->Context(&context, name) && context && answers(context))
            return context;
        return nullptr;
    }
    if (!stack)
        return nullptr;
    // The depth runs 0, -1, -2 and so on until Context reports no more, so an inner context hides
    // an outer one that could also answer.
    xRix::eServer* context = nullptr;
    // A named context yields no object and is passed over.
    for (int depth = 0; stack->Context(&context, depth); --depth)
        if (context && answers(context))
            return context;
    return nullptr;
}

}  // namespace

void ParseObjectPath(const string& text, string* object, xRix::eName* path)
{
    size_t name = 0;
    while (name < text.size() && IsLetterOrDigit(text[name]))
        ++name;
    // Only the first dot can split: "door.pos.x" gives the object "door" and the path "pos.x".
    // "abs", ".x" and "my_door.x" name no object and stay whole as the path.
    const bool named = name > 0 && name < text.size() && text[name] == '.';
    *object = named ? string(text.substr(0, name)) : string();
    *path = xRix::eName(named ? string(text.substr(name + 1)) : text);
}

xRix::xService::eSetResult WriteProperty(const string& name, const xRix::eName& path,
                                         xRix::xService::eValueMaker& maker, const std::type_info** type)
{
    *type = nullptr;
    auto set = xRix::xService::eSetResult::eNotFound;
    // The result travels through the captured variable. Any result other than eNotFound ends the
    // search and reaches the caller; eNotFound remains if there was no object to ask.
    Search(name, [&](xRix::eServer* object) {
        set = xRix::xService::Set(object, path, maker, type);
        return set != xRix::xService::eSetResult::eNotFound;
    });
    return set;
}

xRix::eServer* ReadProperty(const string& name, const xRix::eName& path, xRix::eValue* value)
{
    // The object returned is the one whose Get succeeded, or null if none did.
    return Search(name, [&](xRix::eServer* object) { return xRix::xService::Get(object, path, value, nullptr); });
}

xRix::eCallResult CallFunction(const string& name, const xRix::eName& path, xRix::eValue* result,
                               xRix::eArgBinder& binder)
{
    auto called = xRix::eCallResult::eNotFound;
    // The call itself is the test. Going on after an answer could run the function on a second
    // context too, so everything but eNotFound stops the search.
    Search(name, [&](xRix::eServer* object) {
        called = xRix::xService::Call(object, path, result, binder, nullptr);
        return called != xRix::eCallResult::eNotFound;
    });
    return called;
}

bool ValueFor(const std::type_info* type, const xRix::eValue& value, xRix::eValue* out)
{
    // Copied unchanged when no type is asked for, when the types match, or when the target is an
    // eValue, which can hold any type. An int meant for a float goes on to the base's conversion,
    // whose result is returned.
    if (!type || (value.Type() && *type == *value.Type()) || *type == typeid(xRix::eValue)) {
        *out = value;
        return true;
    }
    return CurrentBase().AssignWithConversion(out, type, value);
}

}  // namespace xScript::xInternal
