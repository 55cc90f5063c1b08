// Setting sets and the list of all sets.
#include "base/set.h"

#include <algorithm>
#include <cstring>

#include "base/convert.h"
#include "base/debug.h"
#include "base/format.h"
#include "base/intrusive_registrator_head.h"

INTRUSIVE_REGISTRY(BASE_API, xSet::eAbstract, xSet::eAbstract);

namespace xSet {
namespace {

constexpr char kFile[] = "set";
constexpr xDebug::eWhere kLockedTwice{kFile, 83};
constexpr xDebug::eWhere kNotLocked{kFile, 93};
constexpr xDebug::eWhere kValueAlreadyUsed{kFile, 62};
constexpr xDebug::eWhere kTypeMismatch{kFile, 105};
constexpr xDebug::eWhere kUnknownSet{kFile, 103};

string NameOf(const std::type_info* type) { return type ? xDebug::TypeName(*type) : string(); }

// Compares the type_info objects by value, because one type may have several of them across
// libraries. A null type equals nothing, not even another null.
bool SameType(const std::type_info* a, const std::type_info* b) { return a && b && *a == *b; }

}  // namespace

void eAbstract::eItem::operator()() const
{
    // The constructor stored the callback under another function type; it has to be cast back to
    // its real one, as calling through the wrong type is undefined.
    if (takesData)
        reinterpret_cast<void (*)(void*)>(callback)(data);
    else
        callback();
}

eAbstract::eAbstract(const char* name, const std::type_info* type) : name_(name), type_(type) {}

eAbstract::~eAbstract() = default;

void eAbstract::NotifyAdd(const eItem& item)
{
    // An equal listener keeps its old place, so the calling order is that of first addition.
    if (std::find(listeners_.begin(), listeners_.end(), item) == listeners_.end())
        listeners_.push_back(item);
}

void eAbstract::NotifyAdd(void (*callback)()) { NotifyAdd(eItem(callback)); }

void eAbstract::NotifyAdd(void* data, void (*callback)(void*)) { NotifyAdd(eItem(data, callback)); }

void eAbstract::NotifyRemove(void (*callback)())
{
    const auto item = std::find_if(listeners_.begin(), listeners_.end(),
                                   [callback](const eItem& listener) { return listener.callback == callback; });
    if (item != listeners_.end())
        listeners_.erase(item);
}

void eAbstract::NotifyRemove(void* data)
{
    // Listeners added without data hold null here, so a null argument removes all of those.
    std::erase_if(listeners_, [data](const eItem& listener) { return listener.data == data; });
}

void eAbstract::UseAdd(const void* owner, const std::type_info* ownerType, const char* text)
{
    // Address and type are compared together, since an object and its first member can share an
    // address.
    for (const eUser& user : users_)
        if (user.owner == owner && SameType(user.ownerType, ownerType))
            xDebug::Error(kLockedTwice, format("%1%: already locked by %2%") % name_ % NameOf(ownerType));
    users_.push_back({owner, ownerType, string(text)});
}

void eAbstract::UseRemove(const void* owner, const std::type_info* ownerType)
{
    const auto user = std::find_if(users_.begin(), users_.end(), [&](const eUser& entry) {
        return entry.owner == owner && SameType(entry.ownerType, ownerType);
    });
    // Error must not return here: erasing the end iterator would be undefined.
    if (user == users_.end())
        xDebug::Error(kNotLocked, format("%1%: set was not locked by %2%") % name_ % NameOf(ownerType));
    users_.erase(user);
}

void eAbstract::OnChanged()
{
    // Locks only lead to this warning, with one "text by type" entry for each user; the new value
    // is not undone.
    if (!users_.empty()) {
        strings used;
        for (const eUser& user : users_)
            used.push_back(format("%1% by %2%") % user.text % NameOf(user.ownerType));
        xDebug::Warning(0, kValueAlreadyUsed,
                        format("%1%: changing has no effect, value already used: %2%") % name_ %
                            ToString(used, ", "));
    }
    // A listener may add or remove listeners: the ones present now are told.
    const std::vector<eItem> listeners = listeners_;
    // A listener removed by an earlier one in this round is still called, so its data has to
    // outlive the round.
    for (const eItem& listener : listeners)
        listener();
}

eAbstract* Find(const char* name, const std::type_info* type)
{
    // No set answers to a null name; a set made without a name is passed over.
    if (!name)
        return nullptr;
    for (eAbstract& set : eAbstract::Instances()) {
        if (!set.Name() || std::strcmp(set.Name(), name) != 0)
            continue;
        // Checked before the set is handed out, because callers cast the result to the eSet of the
        // requested type. A null requested type never matches.
        if (!SameType(set.Type(), type))
            xDebug::Error(kTypeMismatch,
                          format("\"%1%\": set type missmatch, requested type %2%, actual %3%") % name %
                              NameOf(type) % NameOf(set.Type()));
        return &set;
    }
    return nullptr;
}

eAbstract* Search(const char* name, const std::type_info* type)
{
    if (eAbstract* set = Find(name, type))
        return set;
    // No value is returned after this call, so Error must not come back.
    xDebug::Error(kUnknownSet, format("%1% : uknown set") % (name ? name : ""));
}

}  // namespace xSet
