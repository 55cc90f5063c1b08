// An extender's side of registration, its entry states and its creation.
#include "scene/entity/entity_extender.h"

#include <cstring>

#include "base/debug.h"
#include "base/extensible_enum.h"
#include "base/text.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/internal/entity_frames.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kConflict{"entity_extenders", 261};

bool SameText(const char* a, const char* b) { return a == b || (a && b && std::strcmp(a, b) == 0); }

// True when the running dispatch is of the code; during a registration pass
// the wish is recorded and the answer is false.
bool Record(int code, bool first, uint8_t flags, const char* before, const char* after)
{
    xInternal::eFrame& top = xInternal::TopFrame();
    if (top.code == code)
        return true;
    if (!top.records)
        return false;
    for (const xInternal::eRecord& record : *top.records) {
        if (record.code != code)
            continue;
        // A derived class that calls its base's OnNotify may declare a code
        // twice; only a different declaration is a fault.
        if (record.first != first || record.flags != flags || !SameText(record.before, before) ||
            !SameText(record.after, after))
            xDebug::Error(kConflict, "Event handling should be identical in whole hierarhy");
        return false;
    }
    top.records->push_back({code, first, flags, before, after});
    return false;
}

}  // namespace

eExtender::~eExtender() = default;

void eExtender::Sync(eSyncer&) { marks_.syncsNothing = true; }

bool eExtender::Notify(int code, uint8_t flags)
{
    // The test of every handler of every dispatch: it answers at once.
    if (xInternal::topFrame->code == code)
        return true;
    return Record(code, false, flags, nullptr, nullptr);
}

bool eExtender::NotifyFirst(int code, uint8_t flags) { return Record(code, true, flags, nullptr, nullptr); }

bool eExtender::NotifyBefore(int code, const char* name, uint8_t flags)
{
    return Record(code, false, flags, name ? name : "", nullptr);
}

bool eExtender::NotifyAfter(int code, const char* name, uint8_t flags)
{
    return Record(code, false, flags, nullptr, name ? name : "");
}

void eExtender::SetOwner(eEntity* owner)
{
    owner_ = owner;
    // A frame of no code: the extender's Notify tests answer false here even
    // when it is attached while a notification is dispatched.
    xInternal::eFramePush neutral(-1, nullptr, nullptr);
    eNotify notify(NOTIFY_OWNER_SET);
    OnNotify(notify);
}

const uint8_t* eExtender::Entry(int code) const
{
    const eExtenders* table = owner_ ? owner_->Extenders() : nullptr;
    return table ? table->StateOf(this, code) : nullptr;
}

void eExtender::NotifyEnable(int code, bool enable)
{
    if (eExtenders* table = owner_ ? owner_->Extenders() : nullptr)
        table->SetDisabled(this, code, !enable);
}

bool eExtender::NotifyEnabled(int code) const
{
    const uint8_t* flags = Entry(code);
    return flags && (*flags & eNF_Disabled) == 0;
}

void eExtender::NotifyScript(const eNotifyScriptId& id, int parameter)
{
    eExtenders* table = owner_ ? owner_->Extenders() : nullptr;
    if (table && slot_.IsValid())
        table->SubscribeScript(id, parameter, slot_.Get());
}

void eExtender::QuantUse(bool on)
{
    const uint8_t* flags = Entry(NC_Quant::Id());
    if (!flags || ((*flags & eNF_Disabled) == 0) == on)
        return;
    NotifyEnable(NC_Quant::Id(), on);
    if (owner_ && owner_->UsingQuant() != on)
        owner_->UpdateQuantUsage();
}

void eExtender::UpdateQuantUse()
{
    if (NotifyEnabled(NC_Quant::Id()) && owner_ && !owner_->UsingQuant())
        owner_->UpdateQuantUsage();
}

eExtender* eExtender::Create(const char* name)
{
    if (!name)
        return nullptr;
    for (const eFactoryEntry& entry : eFactoryEntry::Instances())
        if (EqualNoCase(entry.name, name))
            return entry.function ? entry.function() : nullptr;
    return nullptr;
}

void eExtender::AutoCreate(eEntity* entity)
{
    if (!entity)
        return;
    for (const eAutoCreateEntry& entry : eAutoCreateEntry::Instances())
        if (entry.function && entry.function(entity))
            entity->ExtenderCreate(entry.name);
}

int NextFastId() { return eEnum<eExtender, 0>::eDef::Get()++; }

}  // namespace xEntity
