// The entity: state, flags, extenders, properties and quant use.
#include "scene/entity/entity.h"

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_property.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kHierarchical{"entity", 537};

}  // namespace

eEntityEventData::~eEntityEventData() = default;

eEntity::eEntity()
    : orientation_(Matrix33::ID), position_(Vec3::ZERO), properties_(eProperties::Empty())
{
    eEntityFlags::Definition().Init(flags_);
}

eEntity::~eEntity()
{
    extenders_.reset();
    if (properties_ != eProperties::Empty())
        delete properties_;
}

bool eEntity::Flag(int id, bool value) { return eEntityFlags::Definition().Set(this, flags_, id, value); }

eExtender* eEntity::ExtenderFind(const char* name) const { return extenders_ ? extenders_->Find(name) : nullptr; }

eExtender* eEntity::ExtenderFind(int fastId) const { return extenders_ ? extenders_->FindFast(fastId) : nullptr; }

eExtender* eEntity::ExtenderCreate(const char* name)
{
    if (!name)
        return nullptr;
    string lower = name;
    AsciiLower(&lower);
    const size_t dot = lower.find('.');
    const string base = lower.substr(0, dot);
    if (eExtender* attached = ExtenderFind(base.c_str())) {
        if (dot != string::npos)
            xDebug::Error(kHierarchical,
                          format("Hierarchical extender \"%1%\" already created, use only base name") % lower);
        return attached;
    }
    std::unique_ptr<eExtender> made(eExtender::Create(lower.c_str()));
    if (!made)
        return nullptr;
    try {
        ExtenderAdd(made.get());
    } catch (...) {
        // Attached before the owner's notice failed: the table owns it.
        if (made->Id().IsValid())
            made.release();
        throw;
    }
    return made.release();
}

void eEntity::ExtenderAdd(eExtender* extender)
{
    if (!extender)
        return;
    if (!extenders_)
        extenders_ = std::make_unique<eExtenders>();
    extenders_->Add(extender, true);
    extender->SetOwner(this);
    if (Spawned())
        extender->UpdateQuantUse();
}

void eEntity::ExtenderDelete(eExtender* extender)
{
    if (extender && extenders_)
        extenders_->Remove(extender);
}

eProperties* eEntity::CreateProperties()
{
    if (properties_ == eProperties::Empty())
        properties_ = new eProperties;
    return properties_;
}

bool eEntity::QuantRequired() const
{
    switch (Quantable()) {
    case eQ_Always:
        return true;
    case eQ_Never:
        return false;
    default:
        return extenders_ && extenders_->NeedsQuant();
    }
}

void eEntity::UpdateQuantUsage()
{
    const bool need = !Inactive() && QuantRequired();
    if (need == UsingQuant())
        return;
    state_ = need ? state_ | eS_UsingQuant : state_ & ~eS_UsingQuant;
    const eEntityEventData data(this);
    eEvent(EVENT_QUANT_USAGE, &data).Send();
    NC_Quantable().Send(this);
}

}  // namespace xEntity
