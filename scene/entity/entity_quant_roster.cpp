// The scene quant's lists: made from the quantables, their idle spans and
// their links to the tables (the pass itself: entity_extenders.cpp).
#include "scene/entity/internal/entity_quant_roster.h"

#include <algorithm>

#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"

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

}  // namespace xEntity
