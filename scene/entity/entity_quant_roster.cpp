// The scene quant's passes over one list of items.
#include "scene/entity/internal/entity_quant_roster.h"

#include <algorithm>

#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/internal/entity_frames.h"

namespace xEntity {
namespace {

uint32_t QuantCode() { return static_cast<uint32_t>(NC_Quant::Id()); }

}  // namespace

eQuantRoster::~eQuantRoster() { Unlink(); }

void eQuantRoster::Unlink()
{
    // Only the quant's list links its tables; another one's items may name
    // tables gone since.
    if (!links_)
        return;
    links_ = false;
    for (size_t at = 0; at < items_.size(); at += items_[at].group)
        if (eExtenders* table = items_[at].table; table && table->roster_ == this)
            table->roster_ = nullptr;
}

void eQuantRoster::Build(const std::vector<eEntity*>& entities, size_t count, uint32_t code)
{
    Unlink();
    // The capacity stays: a list made again as long as before allocates
    // nothing.
    items_.clear();
    for (size_t index = 0; index < count; ++index) {
        const eEntity* entity = entities[index];
        eExtenders* table = entity ? entity->Extenders() : nullptr;
        if (table && table->Wants(code))
            table->AppendRoster(items_, static_cast<uint32_t>(index), code);
    }
    // Only the quant's items keep idle spans, which their tables tell them.
    links_ = code == QuantCode();
    if (links_)
        for (size_t at = 0; at < items_.size(); at += items_[at].group) {
            eExtenders* table = items_[at].table;
            table->roster_ = this;
            table->rosterAt_ = static_cast<uint32_t>(at);
            Idle(static_cast<uint32_t>(at), table->idler_, table->idleFrom_, table->idleSpan_);
        }
    count_ = count;
    code_ = code;
    stale_ = false;
}

void eQuantRoster::Idle(uint32_t first, const eExtender* idler, uint32_t from, uint32_t span)
{
    if (first >= items_.size())
        return;
    changed_ = std::min<size_t>(changed_, first);
    eRosterItem* items = items_.data() + first;
    for (uint32_t at = 0; at < items[0].group; ++at) {
        const bool idle = idler && items[at].extender == idler;
        items[at].idleFrom = idle ? from : 0;
        items[at].idleSpan = idle ? span : 0;
    }
}

void eQuantRoster::Forget(uint32_t first)
{
    stale_ = true;
    if (first >= items_.size())
        return;
    eRosterItem* items = items_.data() + first;
    for (uint32_t at = 0; at < items[0].group; ++at) {
        items[at].table = nullptr;
        items[at].idleSpan = 0;
    }
}

void eQuantRoster::Send(const std::vector<eEntity*>& entities, size_t count, uint32_t code)
{
    if (running_) {
        eExtenders::SendEach(entities, count, code);
        return;
    }
    struct eRunning {
        explicit eRunning(bool& running) : running(running) { running = true; }
        ~eRunning() { running = false; }
        bool& running;
    } running(running_);
    if (stale_ || count != count_ || code != code_)
        Build(entities, count, code);
    eNotify notify(code);
    // One frame serves every entity, as in SendEach.
    const xInternal::eFramePush frame(static_cast<int32_t>(code), nullptr, &notify);
    // The first entity whose handlers have not run yet.
    size_t next = 0;
    const size_t size = items_.size();
    const bool quant = code == QuantCode();
    const uint32_t now = eQuantImpl::current;
    const eRosterItem* items = items_.data();
    // From an item on, the first that is not idle: an idle extender's quant
    // would change nothing, so it is passed over, its table left unread.
    const auto awake = [&](size_t at) {
        while (quant && at < size && items[at].group == 1 && items[at].IdleAt(now))
            ++at;
        return at;
    };
    size_t at = awake(0);
    if (at > 0)
        next = size_t(items[at - 1].entity) + 1;
    while (at < size && !stale_) {
        const eRosterItem& first = items[at];
        // The one to run after this one is fetched meanwhile; the items
        // between are looked at again should a handler change one of them.
        const size_t after = at + first.group;
        const size_t coming = awake(after);
        if (coming < size) {
            __builtin_prefetch(items[coming].table);
            __builtin_prefetch(items[coming].extender);
            __builtin_prefetch(reinterpret_cast<const char*>(items[coming].extender) + 64);
        }
        changed_ = size;
        next = size_t(first.entity) + 1;
        notify.sender = nullptr;
        notify.code = code;
        first.table->RosterWalk(&first, notify, quant, now);
        if (stale_)
            break;
        at = changed_ <= coming ? awake(after) : coming;
        if (at > after)
            next = size_t(items[at - 1].entity) + 1;
    }
    // Something changed: the rest, entity by entity, reading all afresh.
    if (stale_)
        eExtenders::SendRest(entities, next, count, notify);
}

}  // namespace xEntity
