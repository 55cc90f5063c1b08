#pragma once
// Atom bases: the registries through which script text finds its keywords,
// named objects and constants. A base consults its parent after itself, so a
// child base (the console's, a scene's) adds to and shadows the root:
//
//     xScript::eBase console(&xScript::StaticBase(), &MakeTickTimer);
//     console.AtomRegister("echo", &MakeEcho);
//     console.AtomFind("if");   // found in the root
//
// Names compare exactly, byte by byte.
#include <map>
#include <type_traits>
#include <typeinfo>

#include "base/string.h"
#include "rix/value.h"
#include "script/atom.h"
#include "script/script_api.h"
#include "script/timer.h"

namespace xRix {
class eServer;
}

namespace xScript {

using eObjectFactory = xRix::eServer* (*)();
// Converts src into dst of the target type; true when it did.
using eConversionHandler = bool (*)(xRix::eValue* dst, const std::type_info* type, const xRix::eValue& src);

class SCRIPT_API eBase {
public:
    eBase(eBase* parent, eTimerFactory timerFactory);
    eBase(const eBase& other) = default;
    eBase& operator=(const eBase& other) = default;

    // Each raises "%1%: Object already registered" for a name this base has.
    void AtomRegister(const char* name, eAtomFactory factory);
    void ObjectRegister(const char* name, eObjectFactory factory);
    void ConstantRegister(const char* name, const xRix::eValue& value);
    // Withdraws a keyword of this base (a module unloading); nothing when
    // it has none of that name.
    void AtomUnregister(const char* name);

    // Search this base, then each parent in turn; null when none has it.
    const eAtomFactory* AtomFind(const char* name) const;
    const eObjectFactory* ObjectFind(const char* name) const;
    const xRix::eValue* ConstantFind(const char* name) const;

    // A new atom of that keyword named by the registered key, or null.
    eAtom* AtomCreate(const char* name) const;
    // The object the factory of that name gives, or null.
    xRix::eServer* ObjectExtract(const char* name) const;

    // Asks this base's handler, then each parent's; false when none converts.
    bool AssignWithConversion(xRix::eValue* dst, const std::type_info* type, const xRix::eValue& src) const;
    void AssignWithConversionHandler(eConversionHandler handler) { conversion_ = handler; }

    // A timer of this base's own kind (parents are not asked); null when the
    // base makes none.
    eTimer* TimerCreate() const;
    // n plus the number of bases above this one.
    int BaseId(int n) const;
    eBase* Parent() const { return parent_; }

    // One of the maps itself, for code that walks every name.
    template <class T>
    const std::map<string, T>& Get() const
    {
        if constexpr (std::is_same_v<T, eAtomFactory>)
            return atoms_;
        else if constexpr (std::is_same_v<T, eObjectFactory>)
            return objects_;
        else
            return constants_;
    }

private:
    // The entry of that name in this base or the nearest parent that has it.
    template <class T>
    const typename std::map<string, T>::value_type* FindUp(const char* name) const
    {
        const string key(name);
        for (const eBase* b = this; b; b = b->parent_) {
            const std::map<string, T>& map = b->Get<T>();
            if (auto it = map.find(key); it != map.end())
                return &*it;
        }
        return nullptr;
    }

    eBase* parent_;
    eTimerFactory timerFactory_;
    std::map<string, xRix::eValue> constants_;
    std::map<string, eAtomFactory> atoms_;
    std::map<string, eObjectFactory> objects_;
    eConversionHandler conversion_ = nullptr;
};

// The root base, made on first use: no parent, no timer; converts to bool,
// int and float.
SCRIPT_API eBase& StaticBase();

// The base in force while scripts load and run.
SCRIPT_API extern eBase* base;
// The base in force, the root when none is set.
SCRIPT_API eBase& CurrentBase();

}  // namespace xScript
