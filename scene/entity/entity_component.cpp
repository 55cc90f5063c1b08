// A component: its state changes and what scripts are told of them.
#include "scene/entity/entity_component.h"

#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/repository.h"
#include "render/sprite/sprite.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/internal/entity_component_settings.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kNoIcon{"entity_component", __LINE__};

// Icons are blended and drawn on screen, half a pixel up and left, in real
// time.
const xRender::xSprite::eFormat kIconFormat{{xRender::ST_MANAGED_TEXTURE, 321}, 20};

}  // namespace

eComponent::eComponent(const eComponent& other)
    : name_(other.name_), owner_(other.owner_), repairTime_(other.repairTime_),
      repairTimeLeft_(other.repairTimeLeft_), state_(other.state_), flags_(other.flags_)
{
    // icon_ is still null here from its member initializer. It must not be copied in the list
    // above, or ShareIcon would release a reference this component never took.
    ShareIcon(other.icon_);
}

eComponent& eComponent::operator=(const eComponent& other)
{
    if (this == &other)
        return *this;
    name_ = other.name_;
    owner_ = other.owner_;
    ShareIcon(other.icon_);
    repairTime_ = other.repairTime_;
    repairTimeLeft_ = other.repairTimeLeft_;
    state_ = other.state_;
    flags_ = other.flags_;
    return *this;
}

eComponent::eComponent(eComponent&& other) noexcept
    : name_(other.name_), owner_(other.owner_), icon_(other.icon_), repairTime_(other.repairTime_),
      repairTimeLeft_(other.repairTimeLeft_), state_(other.state_), flags_(other.flags_)
{
    // The reference moves along with the pointer, so the source must forget it or its destructor
    // would release it too.
    other.icon_ = nullptr;
}

eComponent& eComponent::operator=(eComponent&& other) noexcept
{
    if (this == &other)
        return *this;
    // The old icon is let go before its pointer is overwritten; the self check above keeps this
    // from dropping the icon about to be taken.
    Free();
    name_ = other.name_;
    owner_ = other.owner_;
    icon_ = other.icon_;
    other.icon_ = nullptr;
    repairTime_ = other.repairTime_;
    repairTimeLeft_ = other.repairTimeLeft_;
    state_ = other.state_;
    flags_ = other.flags_;
    return *this;
}

void eComponent::ShareIcon(xRender::xSprite::eSprite* icon)
{
    // The new reference is taken before the old one is released. If both are the same sprite and
    // this is its last holder, the other order would destroy it.
    if (icon)
        icon->AddReference();
    ReleaseReference(icon_);
    icon_ = icon;
}

void eComponent::ChangeState(eComponentState state, const eNotifyScript* notification)
{
    // The repair ends even when the state asked for is the current one.
    repairTimeLeft_ = 0;
    Repairing(false);
    if (state == state_)
        return;
    // Destroying a working component breaks it first.
    if (state_ == CS_WORK && state == CS_DESTROYED)
        Modify(CS_BROKEN, notification);
    Modify(state, notification);
}

bool eComponent::CanRepair() const { return state_ == CS_BROKEN && !Repairing() && repairTime_ > 0; }

void eComponent::Modify(eComponentState state, const eNotifyScript* notification)
{
    // The state is stored before the notification goes out, so a script that asks for it sees the
    // new one. Only CS_WORK is told as "repair"; going from destroyed to broken is told as
    // "break".
    Flag(eCF_Changed, true);
    state_ = state;
    {
        NS_Custom notify(state != CS_WORK ? "break" : "repair", owner_);
        if (notification)
            notification->CopyTo(notify);
        notify.SetMember(std::make_unique<NSV_component>(name_));
        notify.Send();
    }
    // The extender must be woken, as its quant is what calls Update. Without an owner the
    // component just stays marked.
    if (owner_)
        if (eExtender* found = owner_->ExtenderFind(eComponentsExtender::FastId()))
            static_cast<eComponentsExtender*>(found)->SetChanged();
}

void eComponent::Update()
{
    if (!Changed())
        return;
    // Cleared before UpdateView, which sends notifications: a state change made by a handler then
    // marks the component again instead of being wiped.
    Flag(eCF_Changed, false);
    UpdateView();
}

xRender::xSprite::eSprite* eComponent::View(const string& folder)
{
    if (flags_ & eCF_IconRequested)
        return icon_;
    // Set before the search, so a missing file is looked for once, and the folder of later calls
    // has no effect.
    Flag(eCF_IconRequested, true);
    // The path is made lower case with forward slashes: folder "UI\Icons" and name "Gate" give
    // "ui/icons/gate.mtl", and an empty folder gives "gate.mtl".
    string name = folder;
    if (!name.empty() && name.back() != '/' && name.back() != '\\')
        name += '/';
    name += name_.str();
    for (char& c : name)
        c = c == '\\' ? '/' : AsciiLower(c);
    name += ".mtl";
    if (icon_)
        return icon_;
    const xIo::eResourceName resource(name);
    if (xIo::xRepository::Exist(resource)) {
        // Held here until made, so that a bad material file leaves no icon.
        std::unique_ptr<xRender::xSprite::eSprite> icon(new xRender::xSprite::eSprite);
        icon->Create(resource, kIconFormat);
        icon_ = icon.release();
    } else if (xInternal::checkComponentViews.Value()) {
        xDebug::Warning(0, kNoIcon,
                        format("No view (%1%) for component \"%2%\" in entity %3%") % name % name_.str() %
                            Dump(owner_));
    }
    return icon_;
}

// The flags are not taken over, so a fresh copy is neither marked as changed nor under repair. The
// owner is set later, when the extender gets its own.
void eComponent::CopyFrom(const eComponent& other)
{
    name_ = other.name_;
    ShareIcon(other.icon_);
    repairTime_ = other.repairTime_;
    repairTimeLeft_ = other.repairTimeLeft_;
    state_ = other.state_;
    owner_ = nullptr;
}

// This may run more than once for a component: the extender's destructor calls it, and then the
// component's own does.
void eComponent::Free() { ReleaseReference(icon_); }

}  // namespace xEntity
