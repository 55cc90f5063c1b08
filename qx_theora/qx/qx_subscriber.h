#pragma once
// Event sources: subscribers derive from `EventBase` and are linked into a
// source's chain without any allocation.
//
//     qx::SubscriberList source;              // unnamed: one default chain
//     struct Listener : qx::EventBase { ... } listener;
//     source.registerObject(&listener);
//     if (source.beginExecution()) {
//         while (qx::EventBase* s = source._getNext())
//             ...;
//         source.endExecution();
//     }
//
// Every step takes the source's lock, which is not held between steps: one
// enumeration per source at a time, and no subscriber leaves during it.
#include <cstdint>
#include <mutex>

namespace qx {

class SubscriberList;
struct SubscriberListEntry;

class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    // Unregisters the subscriber.
    virtual ~EventBase();
    int32_t eventId() const { return _eventId; }

protected:
    int32_t _eventId = 0;

private:
    friend class SubscriberList;
    friend struct SubscriberListEntry;
    SubscriberListEntry* _entry = nullptr;
    EventBase* _prev = nullptr;
    EventBase* _next = nullptr;
};

// One chain of subscribers of one event id.
struct SubscriberListEntry {
    int32_t eventId = 0;
    SubscriberList* owner = nullptr;
    EventBase* first = nullptr;
    EventBase* last = nullptr;
    int32_t size = 0;

    // Appends subscriber (the source's lock held).
    void registerObject(EventBase* subscriber);
    // Unlinks subscriber under the source's lock.
    void unregisterObject(EventBase* subscriber);
};

// A source's record in the process-wide table of at most 50 sources.
struct _SubscriberListInfo {
    SubscriberList* owner = nullptr;
    const char* name = nullptr;
    int32_t numGuids = 0;
    SubscriberListEntry* entries = nullptr;
    SubscriberListEntry defaultEntry;
};

class SubscriberList {
public:
    enum : int32_t {
        CURRENT_ENUM_STATUS_NONE = 0,
        CURRENT_ENUM_STATUS_FORW = 1,
        CURRENT_ENUM_STATUS_BACK = 2,
        CURRENT_ENUM_STATUS_FINISH = 3,
    };

    // A named source finds its chains by name; null makes an unnamed one.
    explicit SubscriberList(const char* name = nullptr) : _name(name) {}
    ~SubscriberList();
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    // Links subscriber into its chain; a source the full table refuses links nothing.
    void registerObject(EventBase* subscriber);
    // Starts the enumeration; false when the source never had a subscriber.
    bool beginExecution();
    // The next subscriber, or null at the end.
    EventBase* _getNext();
    // Ends the enumeration.
    void endExecution();

private:
    friend struct SubscriberListEntry;
    SubscriberListEntry* entryAt(int32_t index);
    // Moves the index on to the next chain with a subscriber; null past the last.
    EventBase* nextChain(bool forward);

    const char* _name;
    _SubscriberListInfo* _info = nullptr;
    EventBase* _current = nullptr;
    int32_t _enumStatus = CURRENT_ENUM_STATUS_NONE;
    int32_t _index = -1;
    std::recursive_mutex _lock;
};

// How many sources the process-wide table holds.
int32_t subscriberSourceCount();

} // namespace qx
