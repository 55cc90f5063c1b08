/*
 * Fills and searches the name maps of a base, and holds the root base and the pointer to the one
 * in force. Registration goes through Enter, which reports a duplicate; lookups climb the parents
 * through FindUp and hand out pointers into the maps. Factories are only stored here, and run when
 * AtomCreate or ObjectExtract asks for the name.
 */
#include "script/base.h"

#include "base/debug.h"
#include "base/format.h"
#include "script/conversion.h"

namespace xScript {

// Constant initialization sets this null before static initializers run, so CurrentBase called
// from one falls back to the root.
eBase* base = nullptr;

namespace {

constexpr int kRegisteredTwiceLine = 61;

template <class T>
void Enter(std::map<string, T>& map, const char* name, const T& value)
{
    const string key(name);
    if (map.count(key) != 0)
        xDebug::Error("base", kRegisteredTwiceLine, format("%1%: Object already registered") % key);
    // Should Error return, emplace keeps the first value, since it does not overwrite an existing
    // key.
    map.emplace(key, value);
}

bool ConvertPlain(xRix::eValue* dst, const std::type_info* type, const xRix::eValue& src)
{
    if (*type == typeid(bool))
        return xConversion::Convert<bool>(dst, src);
    if (*type == typeid(int))
        return xConversion::Convert<int>(dst, src);
    if (*type == typeid(float))
        return xConversion::Convert<float>(dst, src);
    // The type must match exactly: a double target ends here with dst untouched.
    return false;
}

}  // namespace

eBase::eBase(eBase* parent, eTimerFactory timerFactory) : parent_(parent), timerFactory_(timerFactory) {}

void eBase::AtomRegister(const char* name, eAtomFactory factory)
{
    Enter(atoms_, name, factory);
}

void eBase::AtomUnregister(const char* name)
{
    atoms_.erase(name);
}

void eBase::ObjectRegister(const char* name, eObjectFactory factory)
{
    Enter(objects_, name, factory);
}

void eBase::ConstantRegister(const char* name, const xRix::eValue& value)
{
    Enter(constants_, name, value);
}

const eAtomFactory* eBase::AtomFind(const char* name) const
{
    const auto* entry = FindUp<eAtomFactory>(name);
    // Map nodes do not move, so this pointer survives later registrations until its entry is
    // erased.
    return entry ? &entry->second : nullptr;
}

const eObjectFactory* eBase::ObjectFind(const char* name) const
{
    const auto* entry = FindUp<eObjectFactory>(name);
    return entry ? &entry->second : nullptr;
}

const xRix::eValue* eBase::ConstantFind(const char* name) const
{
    const auto* entry = FindUp<xRix::eValue>(name);
    return entry ? &entry->second : nullptr;
}

eAtom* eBase::AtomCreate(const char* name) const
{
    // AtomFind would lose the key, which is needed to name the atom.
    const auto* entry = FindUp<eAtomFactory>(name);
    if (!entry)
        return nullptr;
    eAtom* atom = entry->second();
    if (atom)
        atom->SetName(entry->first.c_str());  // the key lives as long as the base
    return atom;
}

xRix::eServer* eBase::ObjectExtract(const char* name) const
{
    const eObjectFactory* factory = ObjectFind(name);
    return factory ? (*factory)() : nullptr;
}

bool eBase::AssignWithConversion(xRix::eValue* dst, const std::type_info* type, const xRix::eValue& src) const
{
    for (const eBase* b = this; b; b = b->parent_)
        if (b->conversion_ && b->conversion_(dst, type, src))
            return true;
    return false;
}

eTimer* eBase::TimerCreate() const
{
    return timerFactory_ ? timerFactory_() : nullptr;
}

int eBase::BaseId(int n) const
{
    // With n = 5 the root gives 5, its child 6, a grandchild 7.
    for (const eBase* b = parent_; b; b = b->parent_)
        ++n;
    return n;
}

eBase& StaticBase()
{
    // Made on first use: registrations from static initializers of any
    // file find it whatever their order.
    static eBase root = [] {
        eBase b(nullptr, nullptr);
        b.AssignWithConversionHandler(&ConvertPlain);
        return b;
    }();
    return root;
}

eBase& CurrentBase()
{
    return base ? *base : StaticBase();
}

eWaiting::~eWaiting() = default;

eTimer::~eTimer() = default;

}  // namespace xScript
