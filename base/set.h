#pragma once
// Setting sets: named, typed values reachable by name from anywhere; a
// console variable is one.
//
// A set is a static object of the library that owns it. Every set enters the
// list of all sets when it is constructed and leaves it when destroyed, so
// xSet::Search finds it by name and type. Whoever changes a value calls
// OnChanged afterwards, when the value really differs; it tells the listeners
// and warns when users that locked the value will not see the change.
//
//     xSet::eSet<int> maxParticles("g_maxParticles", 4096);
//     auto* set = static_cast<xSet::eSet<int>*>(xSet::Search("g_maxParticles", &typeid(int)));
//     *set = 8192;
//     set->OnChanged();
#include <typeinfo>
#include <vector>

#include "base/base_api.h"
#include "base/intrusive_registrator.h"
#include "base/string.h"

namespace xSet {
class eAbstract;
}
INTRUSIVE_REGISTRY_DECLARE(BASE_API, xSet::eAbstract, xSet::eAbstract);

namespace xSet {

class BASE_API eAbstract : public eIntrusiveRegistrator<eAbstract, eAbstract> {
public:
    // A change listener: called with its user data when that is set,
    // without arguments otherwise.
    struct eItem {
        eItem(void (*callback)()) : callback(callback) {}
        eItem(void* data, void (*callback)(void*))
            : callback(reinterpret_cast<void (*)()>(callback)), data(data), takesData(true)
        {
        }
        bool operator==(const eItem& other) const { return callback == other.callback && data == other.data; }
        void operator()() const;

        void (*callback)();
        void* data = nullptr;
        bool takesData = false;
    };

    // The name is not copied: a static text.
    eAbstract(const char* name, const std::type_info* type);
    eAbstract(const eAbstract&) = delete;
    eAbstract& operator=(const eAbstract&) = delete;
    ~eAbstract();

    const char* Name() const { return name_; }
    const std::type_info* Type() const { return type_; }

    // Add a listener unless an equal one (same callback and data) is there.
    void NotifyAdd(const eItem& item);
    void NotifyAdd(void (*callback)());
    void NotifyAdd(void* data, void (*callback)(void*));
    // Removes the first listener with that callback, whatever its data.
    void NotifyRemove(void (*callback)());
    // Removes every listener with that user data.
    void NotifyRemove(void* data);

    // An owner that has read the value locks the set: it will not see later
    // changes. The text says what it took. Locking twice is an error.
    void UseAdd(const void* owner, const std::type_info* ownerType, const char* text);
    // Releasing a lock that the owner does not hold is an error.
    void UseRemove(const void* owner, const std::type_info* ownerType);

    // Reports a change: warns when the set is locked, then calls every
    // listener in order.
    void OnChanged();

private:
    struct eUser {
        const void* owner;
        const std::type_info* ownerType;
        string text;
    };

    const char* name_;
    const std::type_info* type_;
    std::vector<eItem> listeners_;
    std::vector<eUser> users_;
};

// The set of that name (compared exactly) and type; an unknown name or a
// different type is an error.
BASE_API eAbstract* Search(const char* name, const std::type_info* type);
// As Search, for a caller that only probes: null for an unknown (or null)
// name; a different type is still an error.
BASE_API eAbstract* Find(const char* name, const std::type_info* type);

// Selects the set that stands for a value kept elsewhere:
//     xSet::eSet<int32_t> level("dbg_warning_level", xSet::eOver(), xDebug::dbg_warning_level);
struct eOver {};

// A set holding a value of type T, or standing for a value of type T that
// lives elsewhere.
template <class T>
class eSet : public eAbstract {
public:
    explicit eSet(const char* name, const T& value = T()) : eAbstract(name, &typeid(T)), value_(value) {}
    eSet(const char* name, eOver, T& value) : eAbstract(name, &typeid(T)), target_(&value) {}

    T& Value() { return *target_; }
    const T& Value() const { return *target_; }
    operator const T&() const { return *target_; }
    // Stores the value; the caller calls OnChanged when it really differs.
    eSet& operator=(const T& value)
    {
        *target_ = value;
        return *this;
    }

private:
    T value_{};
    T* target_ = &value_;
};

}  // namespace xSet
