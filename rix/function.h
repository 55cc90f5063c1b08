#pragma once
// Registered functions: named function objects whose arguments are their
// properties, grouped in collections that any server can offer.
//
//     class eHeal : public xRix::eFunctionX<eUnit> {
//         void RIX_Params(eUnit*) override { xRix::Param("amount", amount); }
//         void RIX_Call(eUnit* unit) override { unit->hp += amount; }
//         int amount = 10;
//     };
//     xRix::eFunctionCollection units("unit");
//     const xRix::eFunctionInfo healInfo(units, "Heal", nullptr, [] () -> xRix::eFunction* { return new eHeal; });
//
//     void eUnit::RIX_Handle() { ...; units.RIX_Handle(this); }
#include <vector>

#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "rix/rix_api.h"
#include "io/sdl_fwd.h"
#include "rix/server.h"
#include "rix/value.h"
#include "rix/value_info.h"

namespace xRix {

class eFunction;
class eFunctionCollection;

}  // namespace xRix

INTRUSIVE_REGISTRY_DECLARE(RIX_API, eIntrusiveRegInfo<xRix::eFunction, const char*>, xRix::eFunction);
INTRUSIVE_REGISTRY_DECLARE(RIX_API, xRix::eFunctionCollection, xRix::eFunctionCollection);

namespace xRix {

// One registered function: its name (the key), factory, group, admission
// and collection.
class RIX_API eFunctionInfo : public eIntrusiveRegInfo<eFunction, const char*> {
public:
    // Enters the function in the registry and appends it to the collection.
    eFunctionInfo(eFunctionCollection& collection, const char* name, const char* group, eCreator creator,
                  int admitted = 1);
    // Leaves the collection's list as it leaves the registry.
    ~eFunctionInfo();
    eFunctionInfo(const eFunctionInfo&) = delete;
    eFunctionInfo& operator=(const eFunctionInfo&) = delete;

    // "<collection>.<group>/<name>", the group part only when there is one.
    string Name() const;

    const char* group;
    int admitted;  // 0 keeps the function out of its collection's walk
    eFunctionCollection* collection;
};

// A function object: a server whose properties are the arguments.
class RIX_API eFunction : public eServer, public eIR_ItemEx<eFunctionInfo> {
public:
    ~eFunction() override;
    const char* RIX_Name() const override;
    // Declares the arguments, for no server.
    void RIX_Handle() override;
    void RIX_Export(string* text, const eValueInfo& info) override;
    // Declares the arguments for a server; none by default.
    virtual void RIX_Params(eServer* server);
    // Runs on a server.
    virtual void RIX_Call(eServer* server);

    const eFunctionInfo* IR_Info() const override { return info_; }
    const char* IR_Id() const override { return info_ ? info_->key : nullptr; }
    void SetInfo(const eFunctionInfo* info) { info_ = info; }

    // A new object of the function of that full name, or null (warned).
    static eFunction* Create(const string& fullName);

private:
    const eFunctionInfo* info_ = nullptr;
};

// A function bound to a class of servers: the server operations forward to
// the typed ones with the server seen as T (null when it is none).
template <class T>
class eFunctionX : public eFunction {
public:
    void RIX_Params(eServer* server) override { RIX_Params(dynamic_cast<T*>(server)); }
    void RIX_Call(eServer* server) override { RIX_Call(dynamic_cast<T*>(server)); }
    virtual void RIX_Params(T*) {}
    virtual void RIX_Call(T*) {}
};

class RIX_API eFunctionCollection : public eIntrusiveRegistrator<eFunctionCollection> {
public:
    explicit eFunctionCollection(const char* name) : name(name) {}

    // Offers every admitted function to the current request, inside its
    // group's levels, for the server.
    void RIX_Handle(eServer* server);
    // The collection of exactly that name, or null.
    static eFunctionCollection* Find(const string& name);

    string name;
    std::vector<eFunctionInfo*> functions;
};

// Offers one function to the current request; true when it concerned it.
RIX_API bool ProcessFunctionEx(const eFunctionInfo& info, eServer* server);
// Runs the function object on the server through a call-object request
// addressed by the function's full name; true when answered.
RIX_API bool Call(eServer* server, eFunction* function);

// The description of a function-reference property: browsed by the
// "function_browser".
RIX_API eValueInfo Default(eFunction*);
inline eValueInfo DefaultValueInfo(eFunction* const& field)
{
    return Default(field);
}

// A function reference as text, stored text and box.
RIX_API void Export(eFunction* function, string* text, const eValueInfo& info);
RIX_API void Store(xIo::xSdl::eWriter& writer, eFunction* function, const eValueInfo& info);
// Replaces the pointed object (deleting the old one) when a string follows.
RIX_API void Load(xIo::xSdl::eReader& reader, eFunction** function, const eValueInfo& info);
RIX_API void Pack(eFunction* function, eValue* value);
RIX_API void Unpack(eFunction** function, const eValue& value);

}  // namespace xRix
