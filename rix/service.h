#pragma once
// The caller's side of the request protocol: one property, all properties,
// calls, store and load of whole objects, copy and compare.
//
//     xRix::eValue hp;
//     if (xRix::xService::Get(unit, "hp", &hp, &typeid(int))) ...
//     xRix::xService::Store(unit, writer);
#include <typeinfo>
#include <vector>

#include "rix/name.h"
#include "rix/property.h"
#include "rix/rix_api.h"
#include "io/sdl_fwd.h"
#include "rix/value.h"

namespace xIo {
class eStream;
}

namespace xRix {

class eServer;

// An argument of a call; the services read only its value.
struct eArgument {
    eValue value;
};
using eArgs = std::vector<eArgument>;

namespace xService {

// One property by path; true when the server answered. A class with a fixed
// set (rix/server.h) answers get, set, update and type through its index. A null type checks
// nothing. Get leaves the value as it was when nothing answers. These and
// the calls below answer false for a null server.
RIX_API bool Get(eServer* server, const eName& name, eValue* value, const std::type_info* type);
RIX_API bool Set(eServer* server, const eName& name, const eValue& value, const std::type_info* type);
RIX_API bool Set(eServer* server, const eProperty& property, const std::type_info* type);
// What a set whose value is made for the property's type came to.
enum class eSetResult : int {
    eNotFound = 0,  // nothing answers the path
    eRefused = 1,   // the maker refused the declared type: nothing was set
    eSet = 2,
};
// Makes the value a set gives a property of the declared type (null when
// the declaration gives none); false refuses it.
class RIX_API eValueMaker {
public:
    virtual ~eValueMaker();
    virtual bool Make(const std::type_info* type, eValue* out) = 0;
};
// Sets the property to the value the maker makes for its declared type,
// which goes to *type. A class with a fixed set finds the property once for
// both; a walked class is asked the type, then set.
RIX_API eSetResult Set(eServer* server, const eName& name, eValueMaker& maker, const std::type_info** type);
// The declared type of a property by path; false (and null) when nothing
// answers.
RIX_API bool Type(eServer* server, const eName& name, const std::type_info** type);
// Sets the property and reads the field back into its value and text.
RIX_API bool Update(eServer* server, eProperty& property);
// The arguments of a function with their current values and texts.
RIX_API bool GetCallArgs(eServer* server, const eName& name, eProperties* arguments);
// Calls a function with the listed arguments; a null result goes to this
// thread's scratch value.
RIX_API bool Call(eServer* server, const eName& name, eValue* result, eProperties* arguments,
                  const std::type_info* type);
// Calls a function with arguments by position.
RIX_API bool Call(eServer* server, const eName& name, eValue* result, eArgs* arguments,
                  const std::type_info* type);

// Every stored property, one block each.
RIX_API void Store(const eServer* server, xIo::xSdl::eWriter& writer);
// Reads what Store wrote; blocks that nothing takes are warned about as
// obsolete and skipped.
RIX_API void Load(eServer* server, xIo::xSdl::eReader& reader);
// Stores from and loads the text into to; to is untouched when from stores
// nothing.
RIX_API eServer* CopyFrom(eServer* to, const eServer* from);
// True when both store the same text.
RIX_API bool Compare(const eServer* a, const eServer* b);
RIX_API bool Changed(const eServer* server);
RIX_API void ResetChanges(const eServer* server);

}  // namespace xService

// The stored text as a 32-bit length and the bytes; reading checks the
// length against what the stream holds before it allocates.
RIX_API xIo::eStream& operator<<(xIo::eStream& stream, const eServer* server);
RIX_API xIo::eStream& operator>>(xIo::eStream& stream, eServer* server);

}  // namespace xRix
