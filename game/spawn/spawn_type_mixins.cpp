// The name, tag and kingdom settings of the spawner types.
#include "game/spawn/spawn_type_mixins.h"

#include "game/buildings/buildings_prohibited_nations.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_name.h"
#include "game/spawn/internal/spawn_rix_pass.h"
#include "game/spawn/spawn_tags_collection.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/scene/scene.h"

namespace Game {
namespace {

// Holds the name, tag and kingdom settings that spawner types mix in, each with a handler for its
// property and a function that uses it. ApplyName may delete the entity it is given, so a caller
// must go on with the returned pointer and not the one passed in. SelectKingdom answers with an
// empty descriptor when no kingdom fits, and the city-building type then spawns nothing.
constexpr const char* kModeNames[] = {"Neutral", "Enemy", "Ally", "Same"};
// A name's index is its mode number, so reordering the names would change what ModeName and ModeOf
// return.
constexpr int32_t kModeCount = int32_t(sizeof(kModeNames) / sizeof(kModeNames[0]));

void BrowseModes(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    for (const char* name : kModeNames)
        list.items.emplace_back(name);
}

}  // namespace

void NamedEntitySpawn::HandleName()
{
    // The stored flag follows the text: it is set only while the name is not empty.
    const xRix::eValueInfo info(xRix::eValueInfo::eStored, !name.empty());
    xRix::Param("name", name, &info);
}

xEntity::eEntity* NamedEntitySpawn::ApplyName(xEntity::eEntity* entity) const
{
    if (!entity || name.empty())
        return entity;
    const NameManager* names = NameManager::SE_Find();
    // A name belongs to one entity: when another already has it, the new entity is deleted and
    // null returned. An entity that holds the name itself passes, and without a name manager the
    // test is left out.
    if (const xEntity::eEntity* owner = names ? names->FindEntity(name, false) : nullptr; owner && owner != entity) {
        xEntity::Delete(entity, xEntity::DM_PLAIN);
        return nullptr;
    }
    // The extender is created when missing; if that fails too, the entity is returned unnamed.
    NameExtender* extender = Extender<NameExtender>(entity);
    if (!extender)
        extender = dynamic_cast<NameExtender*>(entity->ExtenderCreate("name"));
    if (extender)
        extender->SetName(name, false);
    return entity;
}

void TaggedEntitySpawn::HandleTag()
{
    xRix::Param("tag", tag);
    // What the products will bear is offered wherever the editor lists tags.
    if (xScene::eScene::the && !tag.empty())
        if (TagsCollection* tags = TagsCollection::Get())
            tags->AddTag(eTag(tag.c_str()));
}

void TaggedEntitySpawn::ApplyTag(xEntity::eEntity* entity) const
{
    if (entity && !tag.empty())
        xEntity::Tagged(entity, eTag(tag.c_str()), true);
}

const char* NationalitySelectedSpawn::ModeName(int32_t mode)
{
    // A mode outside 0 to 3 gives an empty text, which ModeOf turns into -1, while 2 gives "Ally"
    // and comes back as 2.
    return mode >= 0 && mode < kModeCount ? kModeNames[mode] : "";
}

int32_t NationalitySelectedSpawn::ModeOf(const string& name)
{
    for (int32_t mode = 0; mode < kModeCount; ++mode)
        if (name == kModeNames[mode])
            return mode;
    return -1;
}

void NationalitySelectedSpawn::HandleNationality()
{
    static const xRix::eValueInfo info = xRix::MakeSelectInfo(&BrowseModes, nullptr);
    string text = ModeName(mode);
    // In a load pass the text is taken even when no change is reported; a text that matches no
    // name sets the mode to -1.
    if ((xRix::Param("Nationality", text, &info) & xRix::eServeChanged) || Internal::LoadPass())
        mode = ModeOf(text);
}

KingdomDescriptor NationalitySelectedSpawn::SelectKingdom(const xEntity::eEntity* owner, const string& rawIdName) const
{
    const KingdomDescriptor& own = EntityKingdomDescriptor(owner);
    // The owner's own kingdom is returned at once, before the tests for human players and
    // prohibited prototypes below.
    if (mode == kSame)
        return own;
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    const Diplomacy* diplomacy = Diplomacy::SE_Find();
    if (!kingdoms || !diplomacy)
        return KingdomDescriptor();
    const ProhibitedBuildingsNations* prohibited = ProhibitedBuildingsNations::SE_Find();
    for (const std::unique_ptr<Kingdom>& kingdom : kingdoms->List()) {
        const KingdomDescriptor& candidate = kingdom->Descriptor();
        if (candidate.IsHumanPlayer())
            continue;
        Diplomacy::WarRelation relation = Diplomacy::neutral;
        try {
            // A kingdom the diplomacy does not know throws; it is passed over and the search goes
            // on with the next.
            relation = diplomacy->GetRelation(own, candidate);
        } catch (const Diplomacy::EKingdomNotFound&) {
            continue;
        }
        // The mode is compared directly with the relation's value, so the numbers of the first
        // three modes must agree with that enum.
        if (relation != mode)
            continue;
        if (prohibited && (prohibited->IsBuildingProhibited(candidate, rawIdName) ||
                           prohibited->IsUnitProhibited(candidate, rawIdName)))
            continue;
        // The first fitting kingdom in list order wins, with no random choice. For mode 1, a list
        // of a human player, a neutral kingdom, an enemy with the prototype prohibited and a
        // second enemy without that ban gives the last one.
        return candidate;
    }
    return KingdomDescriptor();
}

}  // namespace Game
