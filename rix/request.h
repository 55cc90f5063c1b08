#pragma once
// Requests: what a caller asks of a server's RIX_Handle walk. Creating a
// request makes its own context current; destroying it pops the context,
// closing what a store left open.
//
//     xRix::xRequest::eGet request(path, &value, &typeid(int));
//     server->RIX_Handle();
//     bool found = request.Done();
#include <cstdint>
#include <set>
#include <typeinfo>
#include <utility>

#include "base/string.h"
#include "rix/context.h"
#include "rix/name.h"
#include "rix/property.h"
#include "rix/rix_api.h"
#include "io/sdl_fwd.h"
#include "rix/value.h"

namespace xRix {
class eFunction;
namespace xInternal {
class eArgBinding;
}
}

namespace xRix::xRequest {

// Bits of the kind word beyond the kind itself.
constexpr uint32_t eKindMask = 0xFFFF;
constexpr uint32_t eDone = 0x10000;
constexpr uint32_t eRepack = 0x20000;
constexpr uint32_t eExport = 0x40000;
// Bits of the kind.
constexpr uint32_t eByPath = 0x0100;
constexpr uint32_t ePropertyBit = 0x0200;
constexpr uint32_t eAll = 0x0400;
constexpr uint32_t eFunctionBit = 0x0800;
constexpr uint32_t eCallObjectBit = 0x1000;
constexpr uint32_t eVector = 0x2000;
constexpr uint32_t eMenu = 0x4000;
constexpr uint32_t eChanges = 0x8000;
// The kinds.
constexpr uint32_t eKindGet = 0x0310;
constexpr uint32_t eKindTypeQuery = 0x0312;
constexpr uint32_t eKindObjectQuery = 0x031B;
constexpr uint32_t eKindSet = 0x0320;
constexpr uint32_t eKindLoadOne = 0x0330;
constexpr uint32_t eKindStorePart = 0x0340;
constexpr uint32_t eKindNameList = 0x0601;
constexpr uint32_t eKindValueList = 0x0610;
constexpr uint32_t eKindValueSet = 0x0620;
constexpr uint32_t eKindStoreAll = 0x0640;
constexpr uint32_t eKindCall = 0x090C;
constexpr uint32_t eKindArgList = 0x0912;
constexpr uint32_t eKindFunctionNameList = 0x0C11;
constexpr uint32_t eKindCallObject = 0x190C;
constexpr uint32_t eKindChangedQuery = 0xA010;
constexpr uint32_t eKindResetChanges = 0xA020;

using eNames = std::set<eName>;

class RIX_API eRequest {
public:
    eRequest(uint32_t kind, bool unpushed = false);
    virtual ~eRequest();
    eRequest(const eRequest&) = delete;
    eRequest& operator=(const eRequest&) = delete;

    uint32_t Kind() const { return kind & eKindMask; }
    bool Done() const { return (kind & eDone) != 0; }
    void SetDone() { kind |= eDone; }
    // The target of a single request; null for the others.
    virtual const eName* Target() const { return nullptr; }

    eName path;  // the levels the walk has entered
    uint32_t kind;
    xIo::xSdl::eReader* reader = nullptr;
    xIo::xSdl::eWriter* writer = nullptr;
    eContext context;
};

// A request addressed to one property, level, function or item.
class RIX_API eRequestSingle : public eRequest {
public:
    eRequestSingle(uint32_t kind, const eName& target, bool unpushed = false)
        : eRequest(kind, unpushed), target(target)
    {
    }
    // Takes the target over; a caller that walks deep paths gives its path
    // and takes it back from `target` afterwards instead of copying it.
    eRequestSingle(uint32_t kind, eName&& target, bool unpushed = false)
        : eRequest(kind, unpushed), target(std::move(target))
    {
    }
    const eName* Target() const final { return &target; }

    eName target;
};

class RIX_API eGet : public eRequestSingle {
public:
    eGet(const eName& target, eValue* value, const std::type_info* type)
        : eRequestSingle(eKindGet, target), value(value), type(type)
    {
    }
    eGet(eName&& target, eValue* value, const std::type_info* type)
        : eRequestSingle(eKindGet, std::move(target)), value(value), type(type)
    {
    }
    eValue* value;
    string text;
    const std::type_info* type;
};

class RIX_API eTypeQuery : public eRequestSingle {
public:
    explicit eTypeQuery(const eName& target) : eRequestSingle(eKindTypeQuery, target) {}
    explicit eTypeQuery(eName&& target) : eRequestSingle(eKindTypeQuery, std::move(target)) {}
    const std::type_info* type = nullptr;
};

class RIX_API eObjectQuery : public eRequestSingle {
public:
    eObjectQuery(const eName& target, bool descend) : eRequestSingle(eKindObjectQuery, target), descend(descend) {}
    bool descend;
    eValue value;
};

class RIX_API eSet : public eRequestSingle {
public:
    eSet(const eName& target, eValue* value, const std::type_info* type, uint32_t bits = 0)
        : eRequestSingle(eKindSet | bits, target), value(value), type(type)
    {
    }
    eSet(eName&& target, eValue* value, const std::type_info* type, uint32_t bits = 0)
        : eRequestSingle(eKindSet | bits, std::move(target)), value(value), type(type)
    {
    }
    eValue* value;
    string text;
    const std::type_info* type;
};

class RIX_API eLoadOne : public eRequestSingle {
public:
    eLoadOne(const eName& target, xIo::xSdl::eReader& r) : eRequestSingle(eKindLoadOne, target) { reader = &r; }
    eLoadOne(eName&& target, xIo::xSdl::eReader& r) : eRequestSingle(eKindLoadOne, std::move(target)) { reader = &r; }
};

class RIX_API eStorePart : public eRequestSingle {
public:
    eStorePart(const eName& target, xIo::xSdl::eWriter& w, bool withName)
        : eRequestSingle(eKindStorePart, target), withName(withName)
    {
        writer = &w;
    }
    bool withName;
};

class RIX_API eNameList : public eRequest {
public:
    explicit eNameList(eNames& names, uint32_t kind = eKindNameList) : eRequest(kind), names(&names) {}
    eNames* names;
};

class RIX_API eValueList : public eRequest {
public:
    explicit eValueList(eProperties& list, uint32_t bits = 0, bool unpushed = false)
        : eRequest(eKindValueList | bits, unpushed), list(&list)
    {
    }
    eProperties* list;
};

class RIX_API eValueSet : public eRequest {
public:
    explicit eValueSet(eProperties& list, bool unpushed = false) : eRequest(eKindValueSet, unpushed), list(&list) {}
    eProperties* list;
    // The arguments of a bound call (rix/call_binding.h) are listed there
    // instead; null for any other.
    xInternal::eArgBinding* binding = nullptr;
};

class RIX_API eStoreAll : public eRequest {
public:
    explicit eStoreAll(xIo::xSdl::eWriter& w) : eRequest(eKindStoreAll) { writer = &w; }
};

// A call: the arguments are set from the list, the result goes to `result`.
class RIX_API eCall : public eRequestSingle {
public:
    eCall(const eName& target, const std::type_info* type, eProperties& arguments, eValue* result)
        : eRequestSingle(eKindCall, target), type(type), args(arguments, true), result(result)
    {
    }
    eCall(eName&& target, const std::type_info* type, eProperties& arguments, eValue* result)
        : eRequestSingle(eKindCall, std::move(target)), type(type), args(arguments, true), result(result)
    {
    }
    const std::type_info* type;
    eValueSet args;
    eValue* result;
};

// The arguments of a function, listed with their values and texts.
class RIX_API eArgList : public eRequestSingle {
public:
    eArgList(const eName& target, eProperties& arguments)
        : eRequestSingle(eKindArgList, target), args(arguments, eExport, true)
    {
    }
    const std::type_info* type = nullptr;
    eValueList args;
};

class RIX_API eCallObject : public eRequestSingle {
public:
    eCallObject(const eName& target, eFunction* function) : eRequestSingle(eKindCallObject, target), function(function)
    {
    }
    eFunction* function;
};

class RIX_API eChangedQuery : public eRequest {
public:
    eChangedQuery() : eRequest(eKindChangedQuery) {}
    bool result = false;
};

class RIX_API eResetChanges : public eRequest {
public:
    eResetChanges() : eRequest(eKindResetChanges) {}
};

}  // namespace xRix::xRequest
