// The structure root: its slots read from its block, its pieces attached at
// spawn and checked while it is awake, its notifications, and the free
// functions that ask an entity about structures.
#include "scene/entity/entity_structure.h"

#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "rix/check_type.h"
#include "rix/serve_param.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics_simulator.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/bone/bone_walk.h"
#include "scene/land/land_patch_extender.h"
#include "scene/scene/scene_manager.h"
#include "scene/view/view_texmod.h"

namespace xEntity {
namespace {

// Keeps a structure together: a root entity whose pieces stand in the places of its placer. LoadIt
// turns a "place" block into a slot and a matching place, MakeInstance hands the slots on, and the
// spawn step gives the pieces their structure_bone through Attach. Wake checks the pieces at once
// and lets quants repeat the check for a while. A slot knows the prototypes to choose from, the
// placer knows who stands where, and SlotPlace leads from one to the other.
constexpr const char* kFile = "structure";
constexpr xDebug::eWhere kNoBone{kFile, 121};
constexpr xDebug::eWhere kSimulated{kFile, 258};
constexpr xDebug::eWhere kLinkFailed{kFile, 412};
constexpr xDebug::eWhere kTooMany{kFile, 431};
// How often an awake root checks its pieces, and how long it stays awake.
constexpr float kCheckPeriod = 0.1f;
constexpr float kAwake = 2.0f;
constexpr uint16_t kNoEntity = 0xFFFF;

using xLinkage::ePlace;
using xLinkage::ePlaceId;
using xLinkage::ePlacer;

// The entity's own placer; one is made when it has none.
ePlacer* OwnPlacer(eEntity* entity)
{
    if (eExtender* found = entity->ExtenderFind(ePlacer::FastId()))
        return static_cast<ePlacer*>(found);
    auto* made = static_cast<ePlacer*>(entity->ExtenderCreate("placer"));
    // The placer came after the root: the lists are built again, so that
    // the root's spawn step follows the placer's.
    if (eExtenders* table = entity->Extenders())
        table->Rebuild();
    return made;
}

}  // namespace

eStructureRoot::~eStructureRoot() = default;

int eStructureRoot::FastId()
{
    // Drawn on the first call and then kept. The static_casts after ExtenderFind rest on this id
    // belonging to this type alone.
    static const int id = NextFastId();
    return id;
}

void eStructureRoot::MakeInstance(const eResource* prototype, unsigned long)
{
    // A prototype resource of another type leaves the slots untouched.
    if (const auto* root = dynamic_cast<const eStructureRoot*>(prototype))
        slots_ = root->slots_;
}

void eStructureRoot::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("place"))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    eSlot slot;
    string bone;
    // The bone's name comes first, then prototype names for as long as strings follow. With none,
    // the bone's name doubles as the prototype: a block holding just "Tower" gives one choice,
    // "Tower".
    reader >> bone;
    while (reader.Test(xIo::xSdl::lexString))
        slot.prototypes.push_back(reader.GetString());
    if (slot.prototypes.empty())
        slot.prototypes.push_back(bone);
    eEntity* owner = Owner();
    if (!owner)
        return;
    ePlacer* placer = OwnPlacer(owner);
    ePlace place;
    // The bone is sought by its lower-case name, but the place takes the name the bone itself
    // carries. Without a bone the place is still added, nameless, and SlotPlace later falls back
    // on its index.
    string lower = bone;
    AsciiLower(&lower);
    const xBone::eBone* found = owner->Skeleton() ? owner->Skeleton()->Find(eTag(lower)) : nullptr;
    if (found) {
        place.name = found->Name();
        place.linkBone = found->Name();
    } else {
        xDebug::Warning(0, kNoBone, format("Bone \"%1%\" not found in structure") % bone);
    }
    place.rawId = slot.prototypes.front();
    xIo::NormalizeName(&place.rawId);
    place.Set(ePlace::eF_Attach | ePlace::eF_NoCollectWhenSpawn, true);
    slot.name = place.name;
    slot.place = placer->Add(place);
    slots_.push_back(std::move(slot));
}

// A named slot is looked up by name, a nameless one by its stored index while that lies inside the
// list: with 3 places, index 2 passes and 3 gives PLACE_NONE. Test the result with Valid() before
// indexing the placer with it.
ePlaceId eStructureRoot::SlotPlace(const eSlot& slot) const
{
    const ePlacer* placer = Placer(Owner());
    if (!slot.name.empty())
        return placer->GetPlace(slot.name);
    return slot.place.Valid() && size_t(slot.place.Get()) < placer->Places().size() ? slot.place
                                                                                    : xLinkage::PLACE_NONE;
}

void eStructureRoot::Attach(eEntity* piece, ePlaceId id)
{
    auto* bone = static_cast<eStructureBone*>(piece->ExtenderCreate("structure_bone"));
    // The root is set before Setup runs. At spawn the piece may already occupy its place, and
    // Collect is then skipped.
    bone->Root(Owner());
    bone->Setup();
    ePlacer* placer = Placer(Owner());
    if ((*placer)[id].Occupant() != piece)
        placer->Collect(piece, id);
}

void eStructureRoot::Wake()
{
    QuantUse(true);
    // Waking an awake root moves this forward, so the two seconds start anew.
    wake_ = eQuantImpl::current;
    CheckAll();
}

void eStructureRoot::CheckAll()
{
    const ePlacer* placer = Placer(Owner());
    // Empty places and occupants without a structure_bone both give null here and are passed over.
    for (size_t i = 0; i < placer->Places().size(); ++i)
        if (eStructureBone* piece = GetStructureBone(placer->Places()[i].Occupant()))
            piece->Check();
}

void eStructureRoot::OnNotify(eNotify& notify)
{
    eEntity* owner = Owner();
    if (Notify<NC_SetupRaw>()) {
        owner->Flag(xFlags::zclip_visibility, true);
    } else if (Notify<NC_Quant>(eNF_Disabled)) {
        if (xScene::ePeriodicTimer::Due(check_, kCheckPeriod))
            CheckAll();
        // The difference counts thousandths of a second: at 1999 the root stays awake, at 2000 it
        // reaches 2.0 and gives up its quants until the next Wake.
        if (float(eQuantImpl::current - wake_) * 0.001f >= kAwake)
            QuantUse(false);
    } else if (Notify<NC_GetRadius>()) {
        // Measured in x and y from the owner to its farthest bone, so an offset of (3, 4, 9) gives
        // 5. Without a root bone the answer is 0.
        float radius = 0;
        if (xBone::eBone* root = owner->RootBone())
            xBone::WalkDepthFirst(root, [&](xBone::eBone* bone) {
                const Vec3 d = bone->Position() - owner->Position();
                radius = std::max(radius, std::sqrt(d.x * d.x + d.y * d.y));
            });
        static_cast<NC_GetRadius&>(notify).Value(radius);
    } else if (Notify<NC_GetSpawnPriority>()) {
        for (const ePlace& place : Placer(owner)->Places()) {
            const eEntity* concerned = place.Occupant();
            // The occupant comes first, then the entity with the stored id, then the raw id's
            // prototype. The last two exclude each other: an id that finds no entity is not
            // followed by a look at the raw id.
            if (!concerned && place.occupantId != kNoEntity)
                concerned = Find(eEntityId(place.occupantId));
            else if (!concerned && !place.rawId.empty())
                concerned = xRaw::eId(place.rawId).Entity();
            // The first land extender found settles the answer; with none, the notification's
            // value is not touched.
            if (concerned && concerned->ExtenderFind(eLandExtender::FastId())) {
                static_cast<NC_GetSpawnPriority&>(notify).Value(-65535);
                return;
            }
        }
    } else if (Notify<NC_Rix>()) {
        // Registered so that the slots show under the root's reflection.
    } else if (NotifyAfter<NC_Spawn>("placer")) {
        // The placer's own spawn step has run by now. Ids that find no entity are skipped.
        ePlacer* placer = Placer(owner);
        for (size_t i = 0; i < placer->Places().size(); ++i) {
            const uint16_t id = placer->Places()[i].occupantId;
            if (eEntity* piece = id != kNoEntity ? Find(eEntityId(id)) : nullptr)
                Attach(piece, ePlaceId(int16_t(i)));
        }
        if (xPhysics::SimulationAble(owner)) {
            xDebug::Warning(0, kSimulated, format("simulation enabled for structure %1%") % Dump(owner));
            xPhysics::SimulationAble(owner, false);
        }
    }
}

strings eStructureRoot::TexMods() const
{
    // The list starts with an empty entry, and names keep the order in which they are met, without
    // repeats: pieces offering red, blue and blue, green add red, blue, green.
    strings names{""};
    for (const ePlace& place : Placer(Owner())->Places()) {
        const eEntity* piece = place.Occupant();
        eExtender* found = GetStructureBone(piece) ? piece->ExtenderFind(eTexModder::FastId()) : nullptr;
        if (!found)
            continue;
        for (const xView::xTexMod::eIds* texture : static_cast<eTexModder*>(found)->Textures())
            for (const eTag& variant : texture->variants)
                if (std::find(names.begin(), names.end(), variant.str()) == names.end())
                    names.push_back(variant.str());
    }
    return names;
}

string eStructureRoot::TexMod() const
{
    const ePlacer::ePlaces& places = Placer(Owner())->Places();
    if (places.empty())
        return "";
    const auto modder = [](const eEntity* piece) -> const eTexModder* {
        eExtender* found = piece ? piece->ExtenderFind(eTexModder::FastId()) : nullptr;
        return static_cast<const eTexModder*>(found);
    };
    // The front place sets the name the others must share. Further empty places do not matter, but
    // a piece whose modder is missing, not single or set to another name ends the search with the
    // empty name.
    const eTexModder* first = modder(places.front().Occupant());
    const eTag single = first ? first->Single() : eTag();
    for (const ePlace& place : places) {
        const eEntity* piece = place.Occupant();
        if (!piece)
            continue;
        const eTexModder* own = modder(piece);
        if (!own || !own->IsSingle() || own->Single() != single)
            return xRix::empty_name;
    }
    return single.str();
}

void eStructureRoot::TexMod(const string& modifier)
{
    for (const ePlace& place : Placer(Owner())->Places())
        if (eEntity* piece = place.Occupant())
            if (eExtender* found = piece->ExtenderFind(eTexModder::FastId()))
                static_cast<eTexModder*>(found)->Single(eTag(modifier));
}

string eStructureRoot::SlotChoice(const eSlot& slot) const
{
    const ePlaceId id = SlotPlace(slot);
    const eEntity* piece = id.Valid() ? (*Placer(Owner()))[id].Occupant() : nullptr;
    return piece ? piece->RawId().Text() : "";
}

void eStructureRoot::SlotChoice(const eSlot& slot, const string& prototype)
{
    const ePlaceId id = SlotPlace(slot);
    if (!id.Valid())
        return;
    ePlacer* placer = Placer(Owner());
    // The old piece goes before the place is rewritten, since Spawn below works from the place's
    // new contents. An empty choice marks the place eF_Unlinked, and a later real choice clears
    // that flag.
    placer->Kill(id);
    ePlace& place = (*placer)[id];
    place.rawId = prototype;
    xIo::NormalizeName(&place.rawId);
    place.Set(ePlace::eF_Unlinked, prototype.empty());
    placer->Spawn(id);
    // Read from the placer again after Spawn; kNoEntity means that there is no piece to attach.
    const uint16_t made = (*placer)[id].occupantId;
    if (eEntity* piece = made != kNoEntity ? Find(eEntityId(made)) : nullptr)
        Attach(piece, id);
}

namespace {

void TexModChoices(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason)
{
    items.items = static_cast<const eStructureRoot*>(data)->TexMods();
}

void SlotChoices(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason)
{
    const auto* slot = static_cast<const eStructureRoot::eSlot*>(data);
    // The leading empty entry lets a user clear the slot; the other choices keep the order of the
    // block.
    items.items = strings{""};
    items.items.insert(items.items.end(), slot->prototypes.begin(), slot->prototypes.end());
}

}  // namespace

void eStructureRoot::RIX_Handle()
{
    string texmod = TexMod();
    const xRix::eValueInfo texInfo = xRix::MakeSelectInfo(&TexModChoices, this);
    if (xRix::Param("texmod", texmod, &texInfo) & xRix::eServeChanged)
        TexMod(texmod);
    const ePlacer* placer = Placer(Owner());
    for (size_t i = 0; i < slots_.size(); ++i) {
        // A reference and not a copy, because SlotChoices receives this address and reads the
        // prototypes through it.
        const eSlot& slot = slots_[i];
        const ePlaceId id = SlotPlace(slot);
        if (!id.Valid())
            continue;
        const string name = (*placer)[id].name.str();
        string choice = SlotChoice(slot);
        const xRix::eValueInfo info = xRix::MakeSelectInfo(&SlotChoices, &slot);
        // Applying a choice kills the piece and spawns another, so it waits for Param to report a
        // change.
        if (xRix::Param(name.c_str(), choice, &info) & xRix::eServeChanged)
            SlotChoice(slot, choice);
    }
}

bool IsStructure(const eEntity* entity) { return GetStructureRoot(entity) != nullptr; }

eStructureRoot* GetStructureRoot(const eEntity* entity)
{
    eExtender* found = entity ? entity->ExtenderFind(eStructureRoot::FastId()) : nullptr;
    return static_cast<eStructureRoot*>(found);
}

eStructureBone* GetStructureBone(const eEntity* entity)
{
    eExtender* found = entity ? entity->ExtenderFind(eStructureBone::FastId()) : nullptr;
    return static_cast<eStructureBone*>(found);
}

bool StructureHasPieces(const eEntity* entity)
{
    if (!IsStructure(entity))
        return false;
    // Occupants that never got a structure_bone do not count as pieces.
    for (const ePlace& place : Placer(entity)->Places())
        if (GetStructureBone(place.Occupant()))
            return true;
    return false;
}

void LinkToStructure(eEntity* piece, eEntity* root)
{
    eStructureRoot* structure = GetStructureRoot(root);
    if (!structure || !piece) {
        xDebug::Warning(0, kLinkFailed, format("Link to structure failed: %1% to %2%") % Dump(piece) % Dump(root));
        return;
    }
    ePlacer* placer = OwnPlacer(root);
    eTag name;
    // Takes the lowest number not held by a flexible place: with 0 and 1 in use, the name is
    // editor_flexible_2. At the limit an error is reported and the piece is still linked, under an
    // empty name.
    for (int n = 0;; ++n) {
        if (n == STRUCTURE_FLEXIBLE_MAX) {
            xDebug::Error(kTooMany, "Flexible items count is more then 100");
            name = eTag();
            break;
        }
        const eTag candidate(string(format("editor_flexible_%1%") % n));
        const ePlace* taken = placer->Find(candidate);
        if (!taken || !taken->Has(ePlace::eF_Flexible)) {
            name = candidate;
            break;
        }
    }
    ePlace place(name);
    place.Set(ePlace::eF_Flexible | ePlace::eF_Attach | ePlace::eF_NoCollectWhenSpawn, true);
    place.handleBone = eTag("attach");
    // The place must exist before Attach, which indexes the placer with this id. The root gets
    // NC_Skeleton in between.
    const ePlaceId id = placer->Add(place);
    NC_Skeleton().Send(root);
    structure->Attach(piece, id);
}

}  // namespace xEntity
