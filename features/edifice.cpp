// An edifice: its items, the inside test and the bones it shows.
#include "features/edifice.h"

#include <cstdio>

#include "base/debug.h"
#include "features/internal/edifice_walk.h"
#include "features/internal/library_records.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/context.h"
#include "rix/param.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_players.h"
#include "scene/scene/scene_state.h"

namespace xHelper {

namespace {

// Opens and closes an edifice according to who stands inside it. Update runs Test when checkTime
// is due, Test passes UserInside's answer to Open, and Open calls OnOpen only when the state
// flips, so the bone trees are walked on a change and not on each test. The walks over entities go
// through xInternal::AnyEntity, whose callback returns false to go on to the next entity and true
// to end the search with that answer.
constexpr xDebug::eWhere kItemFailed{"helper_edifice", __LINE__};
constexpr const char* kInterior = "interior";
constexpr const char* kExterior = "exterior";
constexpr float kPeriod = 0.5f;

using xInternal::Begins;

// The bones of the tree, a bone before its children: interior ones follow
// open, exterior ones the opposite.
void ShowInside(xBone::eBone* root, bool open)
{
    // An explicit stack replaces recursion, so a deep tree costs heap memory and not call stack.
    std::vector<xBone::eBone*> pending{root};
    while (!pending.empty()) {
        xBone::eBone* bone = pending.back();
        pending.pop_back();
        // A bone with neither prefix keeps the visibility it had.
        if (Begins(bone->Name(), kInterior))
            bone->FK_Visible(open);
        else if (Begins(bone->Name(), kExterior))
            bone->FK_Visible(!open);
        // Pushed in reverse because the last one pushed is taken first: for children A and B the
        // stack receives B, then A, and A's whole subtree is done before B.
        const auto& childs = bone->Childs();
        for (auto child = childs.rbegin(); child != childs.rend(); ++child)
            pending.push_back(*child);
    }
}

// Whether an operatable entity of the user (of anyone, with anyone) that
// is registered in one of the entity's interior zones stands inside its
// shape. The cheap questions come first.
bool InsideEntity(const xEntity::eEntity* entity, bool anyone, xEntity::ePlayerId user)
{
    const xEntity::eZones* zones = xEntity::Zones(entity);
    if (!zones)
        return false;
    for (const xEntity::eZone* zone : *zones) {
        // Zones that nothing touches are dropped here, before holds is built for them.
        if (!Begins(zone->name, kInterior) || zone->area.Contacts().empty())
            continue;
        const xEntity::eZoneHolds holds(*zone);
        for (const xSpatial::eCollisionPoint& contact : zone->area.Contacts()) {
            // A contact only nominates a candidate and may have no other side. What decides is the
            // entity's position, so a unit that touches the zone while its position lies outside
            // the shape does not count.
            const xEntity::eEntity* inside = contact.other ? contact.other->Owner() : nullptr;
            if (inside && inside->Operatable() && (anyone || inside->Player() == user) && holds(inside->Position()))
                return true;
        }
    }
    return false;
}

}  // namespace

eEdifice::~eEdifice() = default;

void eEdifice::RIX_Handle()
{
    xRix::eServer::RIX_Handle();
    switch (xRix::IOHandle("entities", !items_.empty())) {
    case xRix::eActionStore: {
        xIo::xSdl::eWriter& writer = *xRix::eContext::current->Writer();
        // Items whose entity is gone are skipped, so only ids of live entities are written. The
        // writer is put back to decimal after each id, because later values go through the same
        // writer.
        for (const eItem& item : items_)
            if (const xEntity::eEntity* entity = item.Get())
                writer << xIo::xSdl::hex << static_cast<int>(entity->Id().Get()) << xIo::xSdl::dec;
        break;
    }
    case xRix::eActionLoad: {
        xIo::xSdl::eReader& reader = *xRix::eContext::current->Reader();
        items_.clear();
        // Reads ids until the next token is not an integer, so the list needs no stored count.
        while (reader.Test(xIo::xSdl::lexInt)) {
            xEntity::eEntityId id(static_cast<unsigned short>(reader.GetInt()));
            xScene::ObjectIdValidate(id);
            if (xEntity::eEntity* entity = xEntity::Find(id)) {
                items_.emplace_back(entity);
                continue;
            }
            // The longest text has 30 characters before the number, 8 hexadecimal digits and 10
            // after it, 48 in all, which fits with its terminator.
            char text[64];
            std::snprintf(text, sizeof text, "Edifice item failed: entity 0x%x not found", unsigned(id.Get()));
            xDebug::Warning(0, kItemFailed, text);
        }
        break;
    }
    default:
        break;
    }
}

void eEdifice::Open(bool open)
{
    if (open == open_)
        return;
    // Set before the call, since OnOpen reads open_ to choose which bones to show.
    open_ = open;
    OnOpen();
}

void eEdifice::OnOpen()
{
    xInternal::AnyEntity(*this, [this](xEntity::eEntity* entity) {
        if (entity->RootBone())
            ShowInside(entity->RootBone(), open_);
        return false;
    });
}

void eEdifice::AddItem(xEntity::eEntity* entity)
{
    if (!entity)
        return;
    // A link whose entity is gone yields null, which cannot match here because a null entity was
    // turned away above.
    for (const eItem& item : items_)
        if (item.Get() == entity)
            return;
    items_.emplace_back(entity);
}

// Later items move down by one: deleting index 1 of a, b, c leaves c at index 1, so a loop that
// deletes must not advance after it.
void eEdifice::DeleteItem(int index) { items_.erase(items_.begin() + index); }

eEdifice::eEntities eEdifice::GetEntities() const
{
    eEntities entities;
    xInternal::AnyEntity(*this, [&entities](xEntity::eEntity* entity) {
        entities.push_back(entity);
        return false;
    });
    return entities;
}

void eEdifice::Update()
{
    if (xScene::ePeriodicTimer::Due(checkTime, kPeriod))
        Test();
}

void eEdifice::Test() { Open(UserInside()); }

bool eEdifice::UserInside() const
{
    // Answering false, and not skipping the test, makes the next Test close an edifice that was
    // open when the setting went off.
    if (!xFeatures::xSettings::ShowInterior())
        return false;
    const bool anyone = !xScene::state.GameMode();
    const xEntity::ePlayerId user = xScene::User();
    return xInternal::AnyEntity(*this, [anyone, user](const xEntity::eEntity* entity) {
        return InsideEntity(entity, anyone, user);
    });
}

// Tests this one entity's own zones and, unlike UserInside, does not consult the ShowInterior
// setting.
bool eEdifice::UserInsideEntity(const xEntity::eEntity* entity)
{
    return InsideEntity(entity, !xScene::state.GameMode(), xScene::User());
}

}  // namespace xHelper
