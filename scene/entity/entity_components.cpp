// The "components" extender: its list, its block, its store, instances and
// the quant in which changed components take their new look.
#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_component.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/internal/entity_component_settings.h"

namespace xEntity {

// Off by default; when on, eComponent::View warns of each icon file it cannot find.
xSet::eSet<bool> xInternal::checkComponentViews("dbg_componentView", false);

namespace {

constexpr char kFile[] = "entity_component";
constexpr xDebug::eWhere kBadState{kFile, __LINE__};
constexpr xDebug::eWhere kNotFound{kFile, __LINE__};

// The order must follow eComponentState, since Load turns the index into a state and Store indexes
// by the state. Load's loop also has the count of three built in.
const char* const kStateNames[] = {"work", "broken", "destroyed"};


}  // namespace

void eComponent::Load(xIo::xSdl::eReader& reader)
{
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("state")) {
            const string name = reader.GetIdent(true);
            int state = -1;
            for (int i = 0; i < 3; ++i)
                if (name == kStateNames[i])
                    state = i;
            // An unknown name leaves the state as it was.
            if (state < 0)
                xDebug::Error(kBadState, "Invalid component state");
            // The state is set directly and not through Modify, so loading sends scripts no
            // "break" or "repair". The mark is set even if the state is the same as before, and
            // the repair times alone do not set it.
            state_ = static_cast<eComponentState>(state);
            Flag(eCF_Changed, true);
        } else if (it.IsKey("repairtime")) {
            repairTime_ = reader.GetFloat();
        } else if (it.IsKey("repairtimeleft")) {
            repairTimeLeft_ = reader.GetFloat();
        }
    }
}

void eComponent::Store(xIo::xSdl::eWriter& writer, const eComponent* base) const
{
    // The state is written only where it differs from the base: broken over a broken base writes
    // nothing, while working over a broken base writes "work". The repair time left is compared
    // with 0, whatever the base holds.
    const eComponentState reference = base ? base->state_ : CS_WORK;
    if (state_ != reference)
        writer << xIo::xSdl::begb << xIo::xSdl::ident("state") << xIo::xSdl::ident(kStateNames[state_])
               << xIo::xSdl::endb;
    if (repairTimeLeft_ != 0)
        writer << xIo::xSdl::begb << xIo::xSdl::ident("repairtimeleft") << repairTimeLeft_ << xIo::xSdl::endb;
}

eComponentsExtender::eComponentsExtender() = default;

eComponentsExtender::~eComponentsExtender()
{
    for (eComponent& component : components_)
        component.Free();
}

int eComponentsExtender::FastId()
{
    // The id is drawn on the first call and stays the same from then on, so every lookup of the
    // extender uses one number.
    static const int id = NextFastId();
    return id;
}

// The pointer leads into the vector and holds only until the list grows, as Load and
// MakeInstanceLocal make it do.
eComponent* eComponentsExtender::Find(const eTag& name)
{
    for (eComponent& component : components_)
        if (component.Name() == name)
            return &component;
    return nullptr;
}

void eComponentsExtender::SetChanged() { QuantUse(true); }

void eComponentsExtender::Update()
{
    for (eComponent& component : components_)
        component.Update();
    // Sleeps again until SetChanged or Load wakes it, so an entity whose components do not change
    // costs no quants.
    QuantUse(false);
}

void eComponentsExtender::OnNotify(eNotify& notify)
{
    // Components made by CopyFrom have no owner until this point. UpdateView does nothing without
    // one, so the owner has to be set before the spawn or quant that updates the look.
    if (notify == NOTIFY_OWNER_SET) {
        for (eComponent& component : components_)
            component.Owner(Owner());
    } else if (Notify<NC_Spawn>() || Notify<NC_Quant>(eNF_Disabled)) {
        Update();
    }
}

void eComponentsExtender::Load(xIo::xSdl::eReader& reader)
{
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        // The keys here are component names and not fixed words, so each is marked as handled,
        // including one whose block is skipped below.
        it.MarkHandled();
        const eTag name(it.Token().text);
        eComponent* component = Find(name);
        if (!component) {
            // Only a raw entity, or an extender without an owner, may gain components from its
            // block. Any other entity can just change those it already has; an unknown block is
            // warned of and skipped whole, so that reading goes on with the next name.
            if (Owner() && !Owner()->Raw()) {
                xDebug::Warning(0, kNotFound,
                                format("component '%1%' not found in %2%") % name.str() % Dump(Owner()));
                reader.SkipBlock(true);
                continue;
            }
            components_.emplace_back(name);
            // Taken after the insertion, which may move the whole list.
            component = &components_.back();
            component->Owner(Owner());
        }
        component->Load(reader);
        // A loaded state waits for the next quant or the spawn to change the look.
        if (component->Changed())
            QuantUse(true);
    }
}

void eComponentsExtender::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    // A null base or one of another type gives null, and the components are then compared with the
    // defaults. The const is cast away only because Find is not const; the base is not changed.
    auto* other = const_cast<eComponentsExtender*>(dynamic_cast<const eComponentsExtender*>(base));
    for (const eComponent& component : components_) {
        // Each component gets its block, even if nothing in it differs.
        writer << xIo::xSdl::begb << component.Name().str() << xIo::xSdl::endl;
        component.Store(writer, other ? other->Find(component.Name()) : nullptr);
        writer << xIo::xSdl::endb << xIo::xSdl::endl;
    }
}

eResource* eComponentsExtender::NewObject(unsigned long) const { return new eComponentsExtender; }

void eComponentsExtender::MakeInstance(const eResource* source, unsigned long key)
{
    // A source of another type leaves the list as it is.
    if (const auto* components = dynamic_cast<const eComponentsExtender*>(source))
        MakeInstanceLocal(components, key);
}

// Appends to the list without clearing it, so it is meant for a fresh extender: a second call
// would double the names, and Find would see only the first of each.
void eComponentsExtender::MakeInstanceLocal(const eComponentsExtender* source, unsigned long)
{
    for (const eComponent& component : source->components_) {
        components_.emplace_back();
        components_.back().CopyFrom(component);
    }
}

eComponent* ComponentFind(const eEntity* entity, const eTag& name)
{
    // A null entity, a missing extender and an unknown tag all give null.
    eExtender* found = entity ? entity->ExtenderFind(eComponentsExtender::FastId()) : nullptr;
    return found ? static_cast<eComponentsExtender*>(found)->Find(name) : nullptr;
}

const std::vector<eComponent>& Components(const eEntity* entity)
{
    // Static because a reference is returned; a local list would be gone by the time the caller
    // reads it.
    static const std::vector<eComponent> none;
    eExtender* found = entity ? entity->ExtenderFind(eComponentsExtender::FastId()) : nullptr;
    return found ? static_cast<eComponentsExtender*>(found)->List() : none;
}

}  // namespace xEntity
