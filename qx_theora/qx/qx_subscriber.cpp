#include "qx_theora/qx/qx_subscriber.h"

#include <cstring>

#include "qx_theora/qx/qx_report.h"
#include "qx_theora/qx/qx_vector.h"

namespace qx {

namespace {

Vector<_SubscriberListInfo, 50>& infos()
{
    static Vector<_SubscriberListInfo, 50> table;
    return table;
}

std::mutex& tableLock()
{
    static std::mutex lock;
    return lock;
}

void checkChain(const SubscriberListEntry& entry)
{
    if (entry.first == nullptr && !(entry.size == 0 && entry.last == nullptr))
        QX_REPORT("qx::SubscriberListEntry::registerObject", "_size == 0 && _tail == NULL", "Internal collection error");
    if (entry.first != nullptr && !(entry.size > 0 && entry.last != nullptr))
        QX_REPORT("qx::SubscriberListEntry::registerObject", "_size > 0 && _tail != NULL", "Internal collection error");
}

} // namespace

EventBase::~EventBase()
{
    if (_entry != nullptr)
        _entry->unregisterObject(this);
}

void SubscriberListEntry::registerObject(EventBase* subscriber)
{
    subscriber->_entry = this;
    checkChain(*this);
    subscriber->_prev = last;
    subscriber->_next = nullptr;
    if (last != nullptr)
        last->_next = subscriber;
    else
        first = subscriber;
    last = subscriber;
    ++size;
}

void SubscriberListEntry::unregisterObject(EventBase* subscriber)
{
    std::lock_guard<std::recursive_mutex> guard(owner->_lock);
    subscriber->_entry = nullptr;
    if (first == subscriber) {
        if (subscriber->_prev != nullptr)
            QX_REPORT("qx::SubscriberListEntry::unregisterObject", "p->_prev == NULL", "Internal collection error");
        first = subscriber->_next;
    }
    if (last == subscriber) {
        if (subscriber->_next != nullptr)
            QX_REPORT("qx::SubscriberListEntry::unregisterObject", "p->_next == NULL", "Internal collection error");
        last = subscriber->_prev;
    }
    if (subscriber->_prev != nullptr)
        subscriber->_prev->_next = subscriber->_next;
    if (subscriber->_next != nullptr)
        subscriber->_next->_prev = subscriber->_prev;
    subscriber->_prev = subscriber->_next = nullptr;
    --size;
}

SubscriberList::~SubscriberList()
{
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (_info == nullptr)
        return;
    // Subscribers that outlive their source are let go, and the record no
    // longer names this source.
    for (int32_t index = -1; index < _info->numGuids; ++index)
        for (EventBase* subscriber = entryAt(index)->first; subscriber != nullptr;) {
            EventBase* next = subscriber->_next;
            subscriber->_entry = nullptr;
            subscriber->_prev = subscriber->_next = nullptr;
            subscriber = next;
        }
    _info->defaultEntry = SubscriberListEntry{};
    _info->owner = nullptr;
}

SubscriberListEntry* SubscriberList::entryAt(int32_t index)
{
    if (index < -1 || index >= _info->numGuids) {
        QX_REPORT("qx::SubscriberList::entryAt", "index >= -1 && index < numGuids", "Index out of range");
        return &_info->defaultEntry;
    }
    return index == -1 ? &_info->defaultEntry : &_info->entries[index];
}

void SubscriberList::registerObject(EventBase* subscriber)
{
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (subscriber == nullptr) {
        QX_REPORT("qx::SubscriberList::registerObject", "p != NULL", "Wrong collection object");
        return;
    }
    subscriber->_entry = nullptr;
    subscriber->_prev = subscriber->_next = nullptr;
    if (_info == nullptr) {
        std::lock_guard<std::mutex> tableGuard(tableLock());
        Vector<_SubscriberListInfo, 50>& table = infos();
        for (_SubscriberListInfo& info : table)
            if (_name != nullptr ? info.name != nullptr && std::strcmp(info.name, _name) == 0 : info.owner == this)
                _info = &info;
        if (_info == nullptr) {
            _SubscriberListInfo info;
            info.owner = this;
            info.name = _name;
            if (!table.pushBack(info))
                return;
            _info = &table[table.size() - 1];
        }
        _info->defaultEntry.owner = this;
        _info->defaultEntry.eventId = -1;
    }
    SubscriberListEntry* entry = &_info->defaultEntry;
    if (_name != nullptr) {
        SubscriberListEntry* found = nullptr;
        for (int32_t i = 0; i < _info->numGuids; ++i)
            if (_info->entries[i].eventId == subscriber->eventId())
                found = &_info->entries[i];
        if (found == nullptr)
            QX_REPORT("qx::SubscriberList::registerObject", "pEntry != NULL", "Event not found in guids table");
        else
            entry = found;
    }
    entry->owner = this;
    entry->registerObject(subscriber);
}

EventBase* SubscriberList::nextChain(bool forward)
{
    while (forward ? _index + 1 < _info->numGuids : _index > -1) {
        _index += forward ? 1 : -1;
        SubscriberListEntry* entry = entryAt(_index);
        if (EventBase* found = forward ? entry->first : entry->last)
            return found;
    }
    return nullptr;
}

bool SubscriberList::beginExecution()
{
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (_info == nullptr) {
        _enumStatus = CURRENT_ENUM_STATUS_FINISH;
        return false;
    }
    if (_enumStatus != CURRENT_ENUM_STATUS_NONE && _enumStatus != CURRENT_ENUM_STATUS_FINISH)
        QX_REPORT("qx::SubscriberList::beginExecution",
                  "_enumStatus == CURRENT_ENUM_STATUS_NONE || _enumStatus == CURRENT_ENUM_STATUS_FINISH",
                  "2nd enumerator call");
    _enumStatus = CURRENT_ENUM_STATUS_FORW;
    _index = -1;
    _current = _info->defaultEntry.first;
    if (_current == nullptr)
        _current = nextChain(true);
    return true;
}

EventBase* SubscriberList::_getNext()
{
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (_enumStatus != CURRENT_ENUM_STATUS_FORW && _enumStatus != CURRENT_ENUM_STATUS_BACK)
        return nullptr;
    EventBase* result = _current;
    if (result == nullptr) {
        _enumStatus = CURRENT_ENUM_STATUS_FINISH;
        return nullptr;
    }
    bool forward = _enumStatus == CURRENT_ENUM_STATUS_FORW;
    _current = forward ? result->_next : result->_prev;
    if (_current == nullptr)
        _current = nextChain(forward);
    return result;
}

void SubscriberList::endExecution()
{
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (_enumStatus != CURRENT_ENUM_STATUS_FORW && _enumStatus != CURRENT_ENUM_STATUS_BACK &&
        _enumStatus != CURRENT_ENUM_STATUS_FINISH)
        QX_REPORT("qx::SubscriberList::endExecution",
                  "_enumStatus == CURRENT_ENUM_STATUS_FORW || _enumStatus == CURRENT_ENUM_STATUS_BACK || "
                  "_enumStatus == CURRENT_ENUM_STATUS_FINISH",
                  "2nd enumerator call");
    _enumStatus = CURRENT_ENUM_STATUS_NONE;
    _current = nullptr;
}

int32_t subscriberSourceCount()
{
    std::lock_guard<std::mutex> guard(tableLock());
    return infos().size();
}

} // namespace qx
