#pragma once
// An object that several users reserve; each reservation is stamped with the
// quant count at which it was made or last renewed.
//
//     eSharedObject::eReserver me(this);
//     door.Capture(me, true);          // reserve, or renew
//     door.Longest();                  // who has waited longest
//     door.Capture(me, false);         // release
//
// Every reserver is expected to release before the object goes; it is only
// warned of otherwise.
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "loombase/loombase_api.h"

class LOOMBASE_API eSharedObject {
public:
    // A reserving object and its run-time type, named in messages.
    struct eReserver {
        template <class T>
        explicit eReserver(T* object) : object(object), type(&typeid(*object))
        {
        }
        eReserver(void* object, const std::type_info* type) : object(object), type(type) {}

        void* object;
        const std::type_info* type;
    };
    struct eInfo {
        void* object;
        const std::type_info* type;
        // eQuantImpl::current at the reservation or its last renewal.
        uint32_t stamp;
    };

    eSharedObject() = default;
    eSharedObject(const eSharedObject&) = default;
    eSharedObject& operator=(const eSharedObject&) = default;
    // Warns "Shared object still reserved by %1%" while reservations remain.
    ~eSharedObject();

    // True: appends a new reserver, or renews its stamp. False: removes it,
    // the others keeping their order; a reserver not in the list is warned
    // of ("Unreserve failed: object not reserved by %1%").
    void Capture(const eReserver& reserver, bool capture);
    bool Captured() const { return !reservers_.empty(); }
    bool Captured(void* object) const;
    // The reservation held longest (the first of equal ages); null when none.
    const eInfo* Longest() const;
    // Removes every reservation without a message.
    void ReleaseAll() { reservers_.clear(); }
    const std::vector<eInfo>& Reservers() const { return reservers_; }

private:
    std::vector<eInfo> reservers_;
};
