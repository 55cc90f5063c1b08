// One property by path: get, set, type and update, through the class index
// where there is one, otherwise by a walk of the handler.
#include <utility>

#include "rix/internal/class_index.h"
#include "rix/internal/spare_target.h"
#include "rix/request.h"
#include "rix/server.h"
#include "rix/service.h"

namespace xRix::xService {

using namespace xRequest;
using xInternal::eClassIndex;
using xInternal::eIndexedProperty;
using xInternal::eTarget;

namespace {

// A single request of kind R over the target in a spare path: the server's
// walk, done or not.
template <class R, class... A>
bool Walk(eServer* server, const eName& name, A&&... arguments)
{
    // The order matters: Take offers the path for the request to move from, the walk matches
    // against request.target, and Back then returns the path to the spare so that a later request
    // can reuse it. Handing it back before RIX_Handle would leave the walk without its target.
    eTarget target(name);
    R request(target.Take(), std::forward<A>(arguments)...);
    server->RIX_Handle();
    target.Back(request.target);
    return request.Done();
}

}  // namespace

bool Get(eServer* server, const eName& name, eValue* value, const std::type_info* type)
{
    if (!server)
        return false;
    // The index gives one of three answers. eFoundField and eNotFound are final, so a missing name
    // in an indexed class returns false without a walk; only eWalk goes on to the handler.
    const eClassIndex::eFound found = xInternal::ServeByIndex(server, name, eKindGet, value, type, nullptr);
    if (found != eClassIndex::eWalk)
        return found == eClassIndex::eFoundField;
    return Walk<eGet>(server, name, value, type);
}

bool Set(eServer* server, const eName& name, const eValue& value, const std::type_info* type)
{
    if (!server)
        return false;
    // The request may give the value a description: it works on a copy.
    eValue copy(value);
    const eClassIndex::eFound found = xInternal::ServeByIndex(server, name, eKindSet, &copy, type, nullptr);
    if (found != eClassIndex::eWalk)
        return found == eClassIndex::eFoundField;
    return Walk<eSet>(server, name, &copy, type);
}

bool Type(eServer* server, const eName& name, const std::type_info** type)
{
    *type = nullptr;
    if (!server)
        return false;
    const eIndexedProperty* property = nullptr;
    switch (xInternal::FindIndexed(server, name, &property)) {
    case eClassIndex::eNotFound:
        return false;
    case eClassIndex::eFoundField:
        *type = property->type;
        return true;
    case eClassIndex::eWalk:
        break;
    }
    // The steps of Walk are written out here because request.type has to be read while the request
    // still exists, and Walk returns only whether it was done.
    eTarget target(name);
    eTypeQuery request(target.Take());
    server->RIX_Handle();
    target.Back(request.target);
    *type = request.type;
    return request.Done();
}

eValueMaker::~eValueMaker() = default;

// The value cannot be made before the declared type is known, so both routes find the type first,
// then ask the maker, then set. A refusal leaves the property alone but still reports the declared
// type in *type.
eSetResult Set(eServer* server, const eName& name, eValueMaker& maker, const std::type_info** type)
{
    *type = nullptr;
    if (!server)
        return eSetResult::eNotFound;
    const eIndexedProperty* property = nullptr;
    switch (xInternal::FindIndexed(server, name, &property)) {
    case eClassIndex::eNotFound:
        return eSetResult::eNotFound;
    case eClassIndex::eFoundField: {
        *type = property->type;
        eValue value;
        if (!maker.Make(*type, &value))
            return eSetResult::eRefused;
        // The property found above is served directly, without a second lookup of the path. The
        // null type turns the type check off, as the value was made for this very type.
        xInternal::ServeFound(server, *property, eKindSet, name, &value, nullptr, nullptr);
        return eSetResult::eSet;
    }
    case eClassIndex::eWalk:
        break;
    }
    // This route takes two walks. The type query has ended and released its spare path before the
    // maker runs, and the set then starts a request of its own.
    if (!Type(server, name, type))
        return eSetResult::eNotFound;
    eValue value;
    if (!maker.Make(*type, &value))
        return eSetResult::eRefused;
    Walk<eSet>(server, name, &value, nullptr);
    return eSetResult::eSet;
}

bool Set(eServer* server, const eProperty& property, const std::type_info* type)
{
    return Set(server, property.name, property.value, type);
}

bool Update(eServer* server, eProperty& property)
{
    if (!server)
        return false;
    // The text as the walk's request holds it: empty unless exported.
    string text;
    // The caller's own value is passed, not a copy as in Set, because eRepack writes the field's
    // content back into it after the set.
    const eClassIndex::eFound found =
        xInternal::ServeByIndex(server, property.name, eKindSet | eRepack | eExport, &property.value, nullptr, &text);
    if (found != eClassIndex::eWalk) {
        // The text is replaced only when the property was found; an answer that exported nothing
        // then clears the old text, while a miss keeps it.
        if (found == eClassIndex::eFoundField)
            property.text = std::move(text);
        return found == eClassIndex::eFoundField;
    }
    eSet request(property.name, &property.value, nullptr, eRepack | eExport);
    server->RIX_Handle();
    if (request.Done())
        property.text = request.text;
    return request.Done();
}

}  // namespace xRix::xService
