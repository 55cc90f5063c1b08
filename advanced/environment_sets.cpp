#include "advanced/environment_sets.h"

#include <unordered_set>

#include "base/set.h"
#include "rix/serve_param.h"
#include "rix/value_boxed.h"
#include "rix/value_pack.h"

namespace {

// Declares the set's property. What the request puts into it (a set or a
// load) goes into the set, whose listeners hear of it when it differs.
template <class T>
void ServeSet(xSet::eAbstract& abstract, const xRix::eValue& recorded)
{
    auto& set = static_cast<xSet::eSet<T>&>(abstract);
    T value = set.Value();
    xRix::eValueInfo info = xRix::DefaultValueInfo(value);
    if (xRix::Boxed(value) != recorded)
        info.SetFlag(eEI_Sets::eChangedFlag, true);
    xRix::ServeParam(set.Name(), value, info);
    if (xRix::Boxed(value) != xRix::Boxed(set.Value())) {
        set = value;
        set.OnChanged();
    }
}

// The recorded value of the set: its own for the shown types, none else.
xRix::eValue Recorded(xSet::eAbstract& set)
{
    const std::type_info& type = *set.Type();
    if (type == typeid(bool))
        return xRix::Boxed(static_cast<xSet::eSet<bool>&>(set).Value());
    if (type == typeid(int))
        return xRix::Boxed(static_cast<xSet::eSet<int>&>(set).Value());
    if (type == typeid(float))
        return xRix::Boxed(static_cast<xSet::eSet<float>&>(set).Value());
    if (type == typeid(string))
        return xRix::Boxed(static_cast<xSet::eSet<string>&>(set).Value());
    return xRix::eValue();
}

}  // namespace

eEI_Sets::eEI_Sets()
{
    Env_Register("set");
}

void eEI_Sets::Env_Prepare(eSerializePhase phase)
{
    if (phase != ePhaseBeforeLoad)
        return;
    // Afresh, so that a second load does not show every set twice.
    entries_.clear();
    for (xSet::eAbstract& set : xSet::eAbstract::Instances())
        if (set.Type())
            entries_.push_back(eEntry{&set, Recorded(set)});
}

void eEI_Sets::RIX_Handle()
{
    // A set recorded here may have left with the library that held it.
    std::unordered_set<const xSet::eAbstract*> live;
    for (const xSet::eAbstract& set : xSet::eAbstract::Instances())
        live.insert(&set);
    for (const eEntry& entry : entries_) {
        if (!live.count(entry.set))
            continue;
        const std::type_info& type = *entry.set->Type();
        if (type == typeid(bool))
            ServeSet<bool>(*entry.set, entry.value);
        else if (type == typeid(int))
            ServeSet<int>(*entry.set, entry.value);
        else if (type == typeid(float))
            ServeSet<float>(*entry.set, entry.value);
        else if (type == typeid(string))
            ServeSet<string>(*entry.set, entry.value);
    }
}
