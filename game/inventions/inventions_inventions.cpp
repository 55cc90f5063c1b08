// The scene's research: the rules, the kingdom-wide queue and the queries.
#include "game/inventions/inventions_inventions.h"

#include <algorithm>

#include "base/console.h"
#include "base/debug.h"
#include "base/format.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventions/internal/inventions_rules.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_invented_event.h"
#include "game/inventions/inventions_inventor.h"
#include "game/inventions/inventions_laboratory.h"
#include "game/world/world_player_manager.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

// Decides whether an invention may be researched, keeps the kingdoms' finished kingdom-wide
// inventions and runs one shared queue of kingdom-wide research. Calls for ordinary inventions are
// handed to the laboratory of the building's owner; kingdom-wide ones work on inventors_ and
// kingdoms_ here. InventGlobal queues a research and Quant advances the front one; when done it
// leaves the queue, is announced through SendInvented and then enters the kingdom's list through
// AddInvented. MayInvent is the rule shared with the laboratory, and it asks back into Inventions
// for what is finished or under way.
constexpr xConsole::eMode kInfo = 0;
constexpr xConsole::eMode kError = 3;
constexpr uint32_t kValidate = 7000410;
constexpr xDebug::eWhere kNoKingdom{"Inventions/Inventions", 228};
constexpr xDebug::eWhere kNoBuilding{"Inventions/Inventions", 237};

void NotFound(const eTag& name)
{
    xConsole::eWriter(kError) << "Can not invent invention " << name.str() << " because intention not found"
                              << xConsole::endl;
}

}  // namespace

namespace InventionRules {

// The null check comes first because an inventor may hold no record; such an inventor matches no
// name.
bool Researches(const Inventor& inventor, const eTag& name)
{
    return inventor.invention && inventor.invention->name == name;
}

// Runs through the refusals one by one: already finished or under way, unknown or too expensive,
// no laboratory for an ordinary invention, an unfinished parent. The building's level decides
// last. Nothing is changed or paid here, so the answer holds only until the state changes.
bool MayInvent(const Inventions* inventions, const eTag& name, const Building* building, const TreasureKeeper& payer,
               Level level)
{
    if (!building || !inventions)
        return false;
    // Each record is found once by name, then by its place in the base.
    const InventionsDB* db = Application::Instance().GetInventionsDB();
    // -1 stands for both no base and an unknown name. The record is then null, and the cost test
    // below refuses before db or column is used as an index.
    const int column = db ? db->IndexOf(name) : -1;
    const InventionInfo* record = column < 0 ? nullptr : db->Inventions()[size_t(column)];
    if (inventions->IsInvented(name, record, building) || inventions->IsBeingInvented(name, record, building))
        return false;
    if (!record || !payer.CanPay(record->cost))
        return false;
    // A building without laboratory researches nothing of its own.
    if (!record->global && !Extender<Laboratory>(building->Owner()))
        return false;
    // The matrix column itself: asked for every offer, this allocates nothing.
    for (uint32_t row = 0; row < db->Count(); ++row) {
        const InventionInfo* parent = db->Inventions()[row];
        // The invention's own row is passed over, so it can never be its own condition. A parent
        // is looked up for the same building: a kingdom-wide parent counts from the kingdom's
        // list, an ordinary one from this building's laboratory.
        if (row != uint32_t(column) && db->IsParent(row, uint32_t(column)) &&
            !inventions->IsInvented(parent->name, parent, building))
            return false;
    }
    const int upgrade = building->CurrentUpgrade();
    if (record->buildingLevel <= upgrade)
        return true;
    // One level ahead is the furthest allowed. With the building at upgrade 2, an invention of
    // level 2 passed above, level 3 passes here for the laboratory but for the kingdom only while
    // no upgrade runs, and level 4 is refused.
    return record->buildingLevel == upgrade + 1 && (level == Level::kLaboratory || !building->IsUpgrading());
}

void SendInvented(const eTag& name, Building* building, const KingdomDescriptor& kingdom)
{
    // The event carries a non-const pointer, so it gets a copy of the kingdom. Copy and news are
    // locals: a receiver that wants to keep the kingdom or the name must copy them, as the
    // pointers end with this call.
    KingdomDescriptor researcher = kingdom;
    InventionInvented news(name.str(), building, &researcher);
    eEvent(InventionInvented::kId, &news).Send();
}

}  // namespace InventionRules

// Both the message and the tag are kept, so a catcher can tell which invention was refused without
// parsing the text.
Inventions::EAlreadyInvented::EAlreadyInvented(const eTag& invention)
    : std::runtime_error("Can't invent invention " + invention.str() + ". It's already invented."), name(invention)
{
}

Inventions::Inventions() = default;

Inventions::~Inventions()
{
    // The map holds bare pointers into the pool, so each list is given back by hand.
    for (auto& [kingdom, list] : kingdoms_)
        lists_.Delete(list);
}

void Inventions::Init()
{
    SetHandler(Kingdoms::kCreated);
    SetHandler(Kingdoms::kRemoved);
    SetHandler(Kingdoms::kLoaded);
    SetHandler(kValidate);
}

void Inventions::HandleEvent(eEvent& event)
{
    // The data check is answered before the cast, as it needs no kingdom data.
    if (event == kValidate) {
        if (const InventionsDB* db = Application::Instance().GetInventionsDB())
            db->Validate();
        return;
    }
    const auto* data = dynamic_cast<const KingdomEvent*>(event.Data());
    if (!data)
        return;
    // A created kingdom starts with an empty list even if its descriptor had one before. A loaded
    // kingdom only gets a list if it lacks one, so names already restored by LoadInvented survive.
    if (event == Kingdoms::kCreated)
        ListOf(data->descriptor).clear();
    else if (event == Kingdoms::kRemoved)
        RemoveKingdom(data->descriptor);
    else if (event == Kingdoms::kLoaded)
        ListOf(data->descriptor);
}

Inventions::List& Inventions::ListOf(const KingdomDescriptor& kingdom)
{
    // The reference is to the map's own slot: a new kingdom gets a null entry, which is filled at
    // once. No null pointer stays in the map, and Store relies on that when it dereferences the
    // lists.
    List*& list = kingdoms_[kingdom];
    if (!list)
        list = lists_.Create();
    return *list;
}

void Inventions::AddInvented(const KingdomDescriptor& kingdom, const eTag& name)
{
    List& list = ListOf(kingdom);
    // Keeps a name at most once per kingdom, whether it comes from research or from a stored game.
    if (std::find(list.begin(), list.end(), name) == list.end())
        list.push_back(name);
}

void Inventions::RemoveKingdom(const KingdomDescriptor& kingdom)
{
    const auto found = kingdoms_.find(kingdom);
    if (found == kingdoms_.end())
        return;
    // The list goes back to the pool while the entry still names it; erasing first would lose the
    // pointer. Pointers handed out by Invented for this kingdom are invalid afterwards.
    lists_.Delete(found->second);
    kingdoms_.erase(found);
}

const Inventions::List* Inventions::Invented(const KingdomDescriptor& kingdom) const
{
    // Uses find and not the index operator, so a query never adds a kingdom.
    const auto found = kingdoms_.find(kingdom);
    return found == kingdoms_.end() ? nullptr : found->second;
}

Laboratory* Inventions::LaboratoryOf(const Building* building) const
{
    Laboratory* laboratory = building ? Extender<Laboratory>(building->Owner()) : nullptr;
    // One flag serves the whole object: after the first building without laboratory is reported,
    // later ones are silent too. It is mutable because the queries that end here are const.
    if (building && !laboratory && !reportedNoLaboratory_) {
        reportedNoLaboratory_ = true;
        xConsole::eWriter(kError) << "Building " << xEntity::Name(building->Owner())
                                  << " has no laboratory: its inventions are never researched" << xConsole::endl;
    }
    return laboratory;
}

bool Inventions::IsGlobal(const eTag& name) const
{
    if (const InventionInfo* record = FindInvention(name))
        return record->global;
    xConsole::eWriter(kError) << "Can not find inevntion " << name.str() << xConsole::endl;
    return false;
}

bool Inventions::IsInvented(const eTag& name, const Building* building) const
{
    return IsInvented(name, FindInvention(name), building);
}

bool Inventions::IsInvented(const eTag& name, const InventionInfo* record, const Building* building) const
{
    // An unknown invention is treated like an ordinary one, so it ends at the laboratory, which
    // needs a building.
    if (!record || !record->global) {
        if (!building) {
            xDebug::Warning(0, kNoBuilding,
                            (format("IsInevnted(%1%, NULL) called for NULL building") % name.str()).str());
            return false;
        }
        const Laboratory* laboratory = LaboratoryOf(building);
        return laboratory && laboratory->IsInvented(name);
    }
    const KingdomDescriptor& kingdom =
        building ? EntityKingdomDescriptor(building->Owner()) : CurrentPlayerFatherland();
    // A kingdom with an empty list simply answers false; only one without any list is worth the
    // warning.
    if (const List* list = Invented(kingdom))
        return std::find(list->begin(), list->end(), name) != list->end();
    xDebug::Warning(0, kNoKingdom, "Inventions::IsInvented error. Can't find kingdom " + kingdom.Name());
    return false;
}

bool Inventions::IsInvented(const eTag& name, const xEntity::eEntity* entity) const
{
    return IsInvented(name, Extender<Building>(entity));
}

bool Inventions::IsBeingInvented(const eTag& name, const Building* building) const
{
    return IsBeingInvented(name, FindInvention(name), building);
}

bool Inventions::IsBeingInvented(const eTag& name, const InventionInfo* record, const Building* building) const
{
    // The queue is shared by the kingdoms and compared by name alone, so a research started by one
    // kingdom counts as under way whichever building asks.
    if (record && record->global)
        return std::any_of(inventors_.begin(), inventors_.end(),
                           [&](const std::unique_ptr<Inventor>& inventor) {
                               return InventionRules::Researches(*inventor, name);
                           });
    const Laboratory* laboratory = LaboratoryOf(building);
    return laboratory && laboratory->IsInventing(name);
}

bool Inventions::CanInvent(const eTag& name, const Building* building, const TreasureKeeper& payer) const
{
    return InventionRules::MayInvent(this, name, building, payer, InventionRules::Level::kKingdom);
}

// Chooses the path by the record: kingdom-wide research may throw, as InventGlobal does, while the
// laboratory's StartInventing just returns when the rule refuses.
void Inventions::Invent(const eTag& name, Building* building)
{
    // The unlimited keeper is never charged: its amounts stay at their largest.
    TreasureKeeper& nobody = const_cast<TreasureKeeper&>(TreasureKeeper::Infinite());
    const InventionInfo* record = FindInvention(name);
    if (record && record->global) {
        InventGlobal(name, building, nobody);
    } else if (Laboratory* laboratory = LaboratoryOf(building)) {
        laboratory->StartInventing(name, nobody);
    }
}

void Inventions::InventGlobal(const eTag& name, Building* building, TreasureKeeper& payer)
{
    const InventionInfo* record = FindInvention(name);
    if (!record) {
        NotFound(name);
        return;
    }
    // These two tests repeat parts of CanInvent on purpose of order: CanInvent would answer a
    // plain false, while here the caller learns from the exception type whether the research is
    // running or the payer is short.
    if (IsBeingInvented(name, building))
        throw EAlreadyInvented(name);
    if (!payer.CanPay(record->cost))
        throw TreasureKeeper::ENotEnoughTreasures("Not enough treasure to invent " + name.str());
    if (!CanInvent(name, building, payer))
        throw std::runtime_error("Can not invent invention " + name.str());
    // The inventor's constructor charges the payer, so every refusal has to come before this line.
    inventors_.push_back(std::make_unique<Inventor>(record, building, &payer));
    xConsole::eWriter(kInfo) << "Inventing started. " << name.str() << xConsole::endl;
}

void Inventions::InventImmediately(const eTag& name, Building* building)
{
    const InventionInfo* record = FindInvention(name);
    if (!record) {
        NotFound(name);
        return;
    }
    if (!record->global) {
        if (Laboratory* laboratory = LaboratoryOf(building))
            laboratory->InventImmediately(*record);
        return;
    }
    // The unlimited keeper takes the price out of the rule, but parents, level and research under
    // way still count. A true answer also proves that building is not null, which the next line
    // needs.
    if (!CanInvent(name, building, TreasureKeeper::Infinite()))
        return;
    const KingdomDescriptor kingdom = EntityKingdomDescriptor(building->Owner());
    // The news goes out before the name is listed, so a receiver that asks IsInvented during the
    // event still gets false for this kingdom.
    InventionRules::SendInvented(name, building, kingdom);
    AddInvented(kingdom, name);
}

void Inventions::Cancel(const eTag& name, Building* building)
{
    const InventionInfo* record = FindInvention(name);
    if (!record || !record->global) {
        if (Laboratory* laboratory = LaboratoryOf(building))
            laboratory->Cancel(name);
        return;
    }
    const xEntity::eEntity* owner = building ? building->Owner() : nullptr;
    // Name and building must both match, so one building cannot cancel what another started. With
    // a null building only a research whose building link is empty matches.
    const auto found =
        std::find_if(inventors_.begin(), inventors_.end(), [&](const std::unique_ptr<Inventor>& inventor) {
            return InventionRules::Researches(*inventor, name) && inventor->building.Get() == owner;
        });
    if (found != inventors_.end())
        inventors_.erase(found);
}

template <class Keep>
void Inventions::Filtered(const Building* building, List& names, Keep&& keep)
{
    const InventionsDB* db = Application::Instance().GetInventionsDB();
    if (!db || !building)
        return;
    // The building's inventions are appended, then those not kept dropped:
    // nothing is allocated beyond the list.
    const auto first = names.end() - names.begin();
    // The start is kept as an offset because appending may move the list's storage. With 2 names
    // already in the list and 3 appended, of which 1 is kept, removal starts at index 2 and the
    // caller ends with 3 names, the first 2 untouched.
    db->GetForBuilding(building, names);
    names.erase(std::remove_if(names.begin() + first, names.end(), [&](const eTag& name) { return !keep(name); }),
                names.end());
}

void Inventions::GetInvented(const Building* building, List& names) const
{
    Filtered(building, names, [&](const eTag& name) { return IsInvented(name, building); });
}

void Inventions::GetAvailable(const Building* building, List& names, const TreasureKeeper& payer) const
{
    // Ordinary inventions are judged by the kingdom's stricter level rule here too, so one that
    // lies a level ahead is not listed during an upgrade, though Laboratory::CanInvent may accept
    // it.
    Filtered(building, names, [&](const eTag& name) { return CanInvent(name, building, payer); });
}

// Only the front research advances; the others wait with their progress unchanged, and at most one
// finishes per call.
void Inventions::Quant()
{
    if (inventors_.empty())
        return;
    inventors_.front()->Advance();
    if (!inventors_.front()->IsDone())
        return;
    // Taken out before the news is sent, so a receiver may queue or cancel research without
    // touching this one. The local pointer keeps the inventor alive to the end of the call.
    const std::unique_ptr<Inventor> done = std::move(inventors_.front());
    inventors_.erase(inventors_.begin());
    if (!done->invention)
        return;
    // The kingdom is the one the inventor recorded when it was made, not looked up again from the
    // building.
    InventionRules::SendInvented(done->invention->name, Extender<Building>(done->building.Get()), done->kingdom);
    AddInvented(done->kingdom, done->invention->name);
}

}  // namespace Game
