// Components and the "components" extender.
#include "scene/entity/entity_component.h"

#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_notify_codes.h"

namespace xEntity {

eComponentsExtender::eComponentsExtender() = default;
eComponentsExtender::~eComponentsExtender() = default;

int eComponentsExtender::FastId()
{
    static const int id = NextFastId();
    return id;
}

eComponent* eComponentsExtender::Find(const eTag& name)
{
    for (eComponent& component : components_)
        if (component.Name() == name)
            return &component;
    return nullptr;
}

eComponent* ComponentFind(const eEntity* entity, const eTag& name)
{
    if (!entity)
        return nullptr;
    eExtender* found = entity->ExtenderFind(eComponentsExtender::FastId());
    return found ? static_cast<eComponentsExtender*>(found)->Find(name) : nullptr;
}

const std::vector<eComponent>& Components(const eEntity* entity)
{
    static const std::vector<eComponent> none;
    eExtender* found = entity ? entity->ExtenderFind(eComponentsExtender::FastId()) : nullptr;
    return found ? static_cast<eComponentsExtender*>(found)->List() : none;
}

void eComponent::ChangeState(eComponentState, const eNotifyScript*) {}
bool eComponent::CanRepair() const { return state_ == CS_BROKEN && !Repairing() && repairTime_ > 0; }
void eComponent::Update() {}
xRender::xSprite::eSprite* eComponent::View(const string&) { return nullptr; }
void eComponent::CopyFrom(const eComponent& other)
{
    name_ = other.name_;
    repairTime_ = other.repairTime_;
    repairTimeLeft_ = other.repairTimeLeft_;
    state_ = other.state_;
    owner_ = nullptr;
}
void eComponent::Free() { icon_ = nullptr; }
void eComponent::Load(xIo::xSdl::eReader&) {}
void eComponent::Store(xIo::xSdl::eWriter&, const eComponent*) const {}
void eComponent::Modify(eComponentState, const eNotifyScript*) {}
void eComponent::UpdateView() {}

void eComponentsExtender::OnNotify(eNotify&) {}
void eComponentsExtender::Load(xIo::xSdl::eReader&) {}
void eComponentsExtender::Store(xIo::xSdl::eWriter&, const eResource*) const {}
eResource* eComponentsExtender::NewObject(unsigned long) const { return new eComponentsExtender; }
void eComponentsExtender::MakeInstance(const eResource* source, unsigned long key)
{
    if (const auto* components = dynamic_cast<const eComponentsExtender*>(source))
        MakeInstanceLocal(components, key);
}
void eComponentsExtender::MakeInstanceLocal(const eComponentsExtender* source, unsigned long)
{
    for (const eComponent& component : source->components_) {
        components_.emplace_back();
        components_.back().CopyFrom(component);
    }
}
void eComponentsExtender::SetChanged() { QuantUse(true); }
void eComponentsExtender::Update() { QuantUse(false); }

}  // namespace xEntity
