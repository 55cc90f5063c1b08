// "Annihilation": its observers' properties and calls, and its keywords.
#include "game/triggerssystem/terms/terms_annihilation.h"

#include "game/buildings/buildings_observer.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/internal/triggerssystem_spawner_params.h"
#include "game/triggerssystem/internal/triggerssystem_tagged_walk.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_browse.h"
#include "game/utility/utility_text.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_compiler.h"
#include "scene/helper/helper_search.h"
#include "scene/scene/scene_current.h"

namespace Game::TriggerSystem {
namespace {

// "Kingdom" among the kingdoms.
void KingdomParam(eTag& kingdom) { SpawnerCommandParam("Kingdom", kingdom, &GetKingdoms); }

}  // namespace

EntityAnnihilationObserver::~EntityAnnihilationObserver() = default;

// The base observer serves the kingdom alone, so its entities are never offered here. The building
// and unit observers add their own prototype list.
void EntityAnnihilationObserver::Handle() { KingdomParam(kingdom); }

string EntityAnnihilationObserver::Summary() const { return "E: " + entities + "; K: " + kingdom.c_str(); }

// The fixed frame around the virtual Keyword and StoreParams: a subclass changes those two and the
// closing brace stays here. The keyword brings the opening brace itself, giving for example
// {SC_Annihilation "ogre troll" "south"}.
void EntityAnnihilationObserver::StoreCall(xHelper::eCompiler& compiler) const
{
    compiler << Keyword();
    StoreParams(compiler);
    compiler << "}";
}

// The order matches AnyDead, entities first and kingdom second. Both are written even when empty,
// so the kingdom keeps its place as the second parameter.
void EntityAnnihilationObserver::StoreParams(xHelper::eCompiler& compiler) const
{
    compiler.Quoted(entities);
    compiler.Quoted(kingdom.c_str());
}

void BuildingAnnihilationObserver::Handle()
{
    KingdomParam(kingdom);
    SpawnerCommandSet("entities", entities, &Utility::GetRawBuildings);
}

void UnitAnnihilationObserver::Handle()
{
    KingdomParam(kingdom);
    SpawnerCommandSet("entities", entities, &Utility::GetRawUnits);
}

// Replaces the base's properties entirely: a tag is watched whatever the kingdom, so neither
// kingdom nor entities is served or stored.
void TagAnnihilationObserver::Handle() { SpawnerCommandParam("Tag", tag, &BrowseTagsWithEmpty); }

void TagAnnihilationObserver::StoreParams(xHelper::eCompiler& compiler) const { compiler.Quoted(tag.c_str()); }

void NameAnnihilationObserver::Handle() { SpawnerCommandParam("Name", name, &GetNames); }

void NameAnnihilationObserver::StoreParams(xHelper::eCompiler& compiler) const { compiler.Quoted(name); }

// The rows stand in the order shown to the user, while each number is an index into observers_.
// That is why "Any Unit" is 2 and comes before "Any Building", 1. Renumbering a row without
// reordering observers_ would pick the wrong observer. The null name ends the table.
const xEnumWithNames::eItem SC_AnnihilationCondition::kEntityTypes[] = {
    {"Any", 0}, {"Any Unit", 2}, {"Any Building", 1}, {"Tagged", 3}, {"All tagged", 4}, {"Named", 5}, {nullptr, 0}};

// observers_ holds addresses of this object's own members, in the order of the numbers in
// kEntityTypes. The helper gets the same object twice, once as the script term and once as the
// owner of the properties.
SC_AnnihilationCondition::SC_AnnihilationCondition()
    : observers_{&any_, &buildings_, &units_, &tagged_, &allTagged_, &named_},
      helper_(std::make_unique<ItemEditorHelper>(static_cast<xHelper::eScriptTerm&>(*this), *this))
{
}

SC_AnnihilationCondition::~SC_AnnihilationCondition() = default;

// Callers must expect null: an entityType outside 0 to 5 has no observer, and then nothing is
// served, summed up or compiled for it.
EntityAnnihilationObserver* SC_AnnihilationCondition::Observer() const
{
    return entityType >= 0 && entityType < kObservers ? observers_[size_t(entityType)] : nullptr;
}

void SC_AnnihilationCondition::RIX_Handle()
{
    ServeProperties(*helper_);
    xHelper::eScriptCondition::RIX_Handle();
}

void SC_AnnihilationCondition::RIX_Export(string* text, const xRix::eValueInfo&)
{
    const EntityAnnihilationObserver* observer = Observer();
    *text = observer ? observer->Summary() : string();
}

void SC_AnnihilationCondition::HandleProperties()
{
    xRix::Param("inverse", inverse);
    HandleBannerProperties();
    ServeNamedChoice("Entity type", entityType, kEntityTypes, info.key, -1, UnknownName::eNone);
    // Asked for after the entity type is served, so a type changed in this pass already shows its
    // own observer's properties.
    if (EntityAnnihilationObserver* observer = Observer())
        observer->Handle();
}

void SC_AnnihilationCondition::Store(xHelper::eCompiler& compiler) const
{
    if (inverse)
        compiler << "{! ";
    OnStore(compiler);
    if (inverse)
        compiler << "}";
}

void SC_AnnihilationCondition::OnStore(xHelper::eCompiler& compiler) const
{
    if (const EntityAnnihilationObserver* observer = Observer())
        observer->StoreCall(compiler);
}

void SC_AnnihilationCondition::Search(xHelper::eSearch& search)
{
    // The cast selects the searchable base among the several this class has, so the search sees
    // the condition itself before the terms under it.
    search.Search(static_cast<xHelper::eSearchable&>(*this));
    xHelper::eScriptCondition::Search(search);
}

// Holds at the first dead match. Units are looked up through the kingdom's lists for each
// prototype, buildings by walking the observer's whole list. An empty prototype list gives false
// at once.
bool SC_AnnihilationCondition::AnyDead(const string& entities, const string& kingdom)
{
    const std::vector<string> prototypes = SplitSet(entities);
    if (prototypes.empty())
        return false;
    const eTag tag = DescriptorOf(kingdom).tag;
    // The observer is asked for only while there are current extenders. Without it the buildings
    // are skipped and the units are still checked for every prototype.
    BuildingObserver* buildings = xScene::CurrentExtenders() ? BuildingObserver::Get() : nullptr;
    for (const string& name : prototypes) {
        for (const KingdomDescriptor& each : KingdomsOf(kingdom))
            for (const xEntity::eEntity* unit : UnitsOf(each, name))
                if (IsDead(unit))
                    return true;
        if (!buildings)
            continue;
        const xEntity::xRaw::eId raw = RawOf(name);
        // An empty tag lets a building of any kingdom match. Otherwise its kingdom's tag must be
        // equal, and death is asked last.
        for (const xEntity::eEntity* building : buildings->Buildings())
            if (building && building->RawId() == raw &&
                (tag.empty() || EntityKingdomDescriptor(building).tag == tag) && IsDead(building))
                return true;
    }
    return false;
}

// The walk has no early end, so the flag is kept once set: after the first dead entity the rest
// are visited without asking IsDead.
bool SC_AnnihilationCondition::TaggedDead(const string& tag)
{
    bool dead = false;
    ForTagged(tag, [&dead](const xEntity::eEntity* entity) { dead = dead || IsDead(entity); });
    return dead;
}

// Starts true and falls at the first living entity: with three tagged and one alive it is false. A
// tag that yields no entity leaves it true. It asks for not alive, where TaggedDead asks for dead.
bool SC_AnnihilationCondition::AllTaggedDead(const string& tag)
{
    bool none = true;
    ForTagged(tag, [&none](const xEntity::eEntity* entity) { none = none && !IsAlive(entity); });
    return none;
}

bool SC_AnnihilationCondition::NamedDead(const string& name)
{
    const xEntity::eEntity* entity = NamedEntity(name);
    // An entity that can no longer be found counts as dead, so the condition keeps holding after
    // the body is removed.
    return !entity || IsDead(entity);
}

}  // namespace Game::TriggerSystem
