#pragma once
// Events and event routers: the engine's broadcast mechanism.
//
// An event is a numeric id with an optional payload. A receiver registers a
// handler for an id in a router; sending the event calls HandleEvent of every
// receiver registered for its id, in the order of registration, then passes
// the event on to the routers chained to that router. Ids are plain numbers
// agreed between libraries (16 asks the application to quit, 24 announces
// that the process is closing).
//
// Routers and receivers are used from the main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/base_api.h"

class eEventable;
class eEventReceiverLists;
class eEventRouter;

// The base of event payloads.
class BASE_API eEventData {
public:
    virtual ~eEventData();
};

class BASE_API eEvent {
public:
    operator uint32_t() const { return id_; }
    const eEventData* Data() const { return data_; }
    const char* Name() const { return ""; }

    // The data is the sender's and is not copied: it lives until Send
    // returns.
    explicit eEvent(uint32_t id, const eEventData* data = nullptr) : id_(id), data_(data) {}

    // Delivers the event through the global router; costs one table look-up
    // when no router anywhere holds a receiver for the id.
    void Send();
    // Calls the receiver's handler directly; a null receiver is ignored.
    void Send(eEventable* receiver);
    // False when no router anywhere holds a receiver for the id, so that an
    // event of it would reach nobody: a sender may then skip building its
    // data. True may be shared with other ids (one table look-up).
    static bool MayBeHeard(uint32_t id);

private:
    void SendThroughGlobal();

    uint32_t id_;
    const eEventData* data_;
};

// A receiver of events. It counts its registrations and removes them when it
// is destroyed. While ~eEventable runs, Router() is the global router, so a
// class that keeps its registrations in another router removes them in its
// own destructor.
class BASE_API eEventable {
public:
    virtual ~eEventable();
    virtual void HandleEvent(eEvent& event);
    // The router that holds this receiver's registrations.
    virtual eEventRouter* Router();

protected:
    eEventable() = default;
    // A copy holds no registrations of its own.
    eEventable(const eEventable&) {}
    eEventable& operator=(const eEventable&) { return *this; }

    void SetHandler(uint32_t id, bool on = true);
    void RemoveHandlers();

private:
    int count_ = 0;
};

class BASE_API eEventRouter {
public:
    eEventRouter();
    ~eEventRouter();
    // A copy takes the lists; no delivery is running in it. Assigning a chain
    // that reaches this router is an error, as for AddRouter.
    eEventRouter(const eEventRouter& other);
    eEventRouter& operator=(const eEventRouter& other);

    // The global router; null once the base library is unloading.
    static eEventRouter* Global();

    // Appends the receiver to the id's list; false when it is already there.
    bool Add(eEventable* receiver, uint32_t id);
    // False when the id or the receiver is not there.
    bool Remove(eEventable* receiver, uint32_t id);
    void Remove(eEventable* receiver);

    // Chains a router unless it is chained already; a router that is this
    // one, or passes events on to it, would close a cycle: an error.
    void AddRouter(eEventRouter* router);
    void RemoveRouter(eEventRouter* router);

    void Process(eEvent& event);

private:
    friend class eEvent;
    friend class eEventReceiverLists;

    // Of every router alive, the receiver lists whose id falls in each
    // bucket. A bucket at 0 means no router holds a receiver for any of its
    // ids, so an event sent with one of them reaches nobody.
    static constexpr int kHeardBits = 12;
    static uint32_t heard_[1u << kHeardBits];
    static uint32_t& Heard(uint32_t id) { return heard_[(id * 0x9E3779B9u) >> (32 - kHeardBits)]; }

    // This router is the target or passes events on to it.
    bool Reaches(const eEventRouter* target) const;

    std::vector<eEventRouter*> routers_;
    // A receiver removed while a delivery
    // runs leaves an empty slot, so that slot positions stay stable until
    // the outermost delivery ends.
    std::unique_ptr<eEventReceiverLists> lists_;
    int depth_ = 0;
};

inline bool eEvent::MayBeHeard(uint32_t id) { return eEventRouter::Heard(id) != 0; }

inline void eEvent::Send()
{
    if (MayBeHeard(id_))
        SendThroughGlobal();
}
