// The parts observer: the kingdoms' parties, their creation, destruction,
// requests and quant.
#include "game/ai/parts/parts_observer.h"

#include <algorithm>

#include "base/event_value.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/parts/internal/parts_member_behaviour.h"
#include "game/ai/parts/parts_builder.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_delayed_unit_upgrade.h"
#include "game/extenders/extenders_extender.h"

namespace Game::AI {
namespace {

// Keeps one entry per kingdom, with its parties and its gathering building, and finds a party by
// kingdom and id. Requests look the party up and pass the work to it, while events about a unit
// start from the party id held by the unit's behaviour. Destruction has two ways: at once through
// Erase, or, for a party inside a building, by a mark that Quant acts on after the party has come
// out. An entry, once made, stays until Init or Destroy empties the list.
constexpr size_t kKingdomRoom = 4;

}  // namespace

PartsObserver::KingdomParts::KingdomParts() { parties.reserve(kRoom); }

PartsObserver::KingdomParts::KingdomParts(const KingdomDescriptor& descriptor) : KingdomParts()
{
    this->descriptor = descriptor;
}

// A fifth kingdom can make the vector reallocate, so pointers and references from the Find
// functions must not be kept across the adding of an entry.
PartsObserver::PartsObserver() { kingdoms_.reserve(kKingdomRoom); }

PartsObserver::~PartsObserver() = default;

void PartsObserver::Init()
{
    kingdoms_.clear();
    // NextPartyId increments before it returns, so the first party gets id 0.
    partyId_ = -1;
    Follow(true);
}

void PartsObserver::Destroy()
{
    kingdoms_.clear();
    Follow(false);
}

void PartsObserver::Follow(bool on) { SetHandler(kUnitReplaced, on); }

void PartsObserver::HandleEvent(eEvent& event)
{
    if (event != kUnitReplaced)
        return;
    // The cast yields null for data of another type, and the event is then ignored.
    if (const auto* data = dynamic_cast<const eUnitUpgraded*>(event.Data()))
        OnUnitReplaced(data->old, data->upgraded);
}

PartsObserver::KingdomParts* PartsObserver::FindKingdomParts(const KingdomDescriptor& kingdom)
{
    for (KingdomParts& entry : kingdoms_)
        if (entry.descriptor == kingdom)
            return &entry;
    return nullptr;
}

std::vector<Party>* PartsObserver::FindKingdomPartyList(const KingdomDescriptor& kingdom)
{
    KingdomParts* entry = FindKingdomParts(kingdom);
    return entry ? &entry->parties : nullptr;
}

PartsObserver::KingdomParts& PartsObserver::FindOrCreateKingdomParts(const KingdomDescriptor& kingdom)
{
    if (KingdomParts* entry = FindKingdomParts(kingdom))
        return *entry;
    kingdoms_.emplace_back(kingdom);
    return kingdoms_.back();
}

Party* PartsObserver::FindParty(int32_t id, const KingdomDescriptor& kingdom)
{
    std::vector<Party>* parties = FindKingdomPartyList(kingdom);
    if (!parties)
        return nullptr;
    for (Party& party : *parties)
        if (party.id == id)
            return &party;
    return nullptr;
}

bool PartsObserver::AddMember(int32_t id, const KingdomDescriptor& kingdom, xEntity::eEntity* entity, uint32_t rank)
{
    Party* party = FindParty(id, kingdom);
    if (!party)
        return false;
    party->AddMember(entity, rank);
    return true;
}

void PartsObserver::RemoveMember(int32_t id, const KingdomDescriptor& kingdom, xEntity::eEntity* entity)
{
    Party* party = FindParty(id, kingdom);
    if (!party)
        return;
    party->RemoveMember(entity);
    // This goes past the wait in DestroyParty: an empty party is erased even while it is marked as
    // inside a building.
    if (party->IsEmpty())
        DestroyPartyNow(id, kingdom);
}

void PartsObserver::CheckLeader(int32_t id, const KingdomDescriptor& kingdom)
{
    if (Party* party = FindParty(id, kingdom))
        party->CheckLeader();
}

void PartsObserver::ResumeMember(int32_t id, const KingdomDescriptor& kingdom, xEntity::eEntity* entity)
{
    if (Party* party = FindParty(id, kingdom))
        party->ResumeMember(entity);
}

Party* PartsObserver::PartyOfUnit(const xEntity::eEntity* entity)
{
    // The id alone is not enough: the search runs in the list of the unit's own kingdom, so a unit
    // whose kingdom has no party with that id yields null.
    const Behaviour* behaviour = Extender<Behaviour>(entity);
    if (!behaviour || !Behaviour::IsValidPartyId(behaviour->GetPartyId()))
        return nullptr;
    const KingdomDescriptor* kingdom = EntityNationality::CheckedFatherLand(entity);
    return kingdom ? FindParty(behaviour->GetPartyId(), *kingdom) : nullptr;
}

Party* PartsObserver::LedParty(const xEntity::eEntity* entity, const xEntity::eEntity* building)
{
    Party* party = entity && building ? PartyOfUnit(entity) : nullptr;
    if (!party)
        return nullptr;
    const PartyMember* leader = party->partyData.GetLeader();
    if (!leader)
        xDebug::Warning(0, kWhere, Party::kNoLeader);
    return leader && leader->owner.Get() == entity ? party : nullptr;
}

void PartsObserver::OnEnterBuilding(xEntity::eEntity* entity, xEntity::eEntity* building)
{
    if (Party* party = LedParty(entity, building))
        party->EnterBuilding(building);
}

void PartsObserver::OnLeaveBuilding(xEntity::eEntity* entity, xEntity::eEntity* building)
{
    if (Party* party = LedParty(entity, building))
        party->LeaveBuilding();
}

void PartsObserver::OnUnitReplaced(xEntity::eEntity* old, xEntity::eEntity* replacement)
{
    // The party is looked up through the old unit, because the replacement receives its party id
    // later, in ReplaceMember.
    if (Party* party = replacement ? PartyOfUnit(old) : nullptr)
        party->ReplaceMember(old, replacement);
}

void PartsObserver::Erase(std::vector<Party>& parties, size_t index)
{
    // Taken out of the list first, so that what the release and the event
    // set off meets a consistent list.
    Party party = parties[index];
    parties.erase(parties.begin() + std::ptrdiff_t(index));
    party.ReleaseMembers();
    // The members are released by now, so a listener finds neither the party in the list nor its
    // members bound. The event data takes an address, hence the local copy of the id.
    int32_t id = party.id;
    eEventValue<int> data(&id);
    eEvent(kPartyDestroyed, &data).Send();
}

void PartsObserver::DestroyParty(int32_t id, const KingdomDescriptor& kingdom)
{
    Party* party = FindParty(id, kingdom);
    if (!party)
        return;
    if (party->inBuilding) {
        // The party stays listed and keeps working until LeaveBuilding clears inBuilding; the next
        // Quant then erases it.
        party->needDestroy = true;
        return;
    }
    DestroyPartyNow(id, kingdom);
}

void PartsObserver::DestroyPartyNow(int32_t id, const KingdomDescriptor& kingdom)
{
    std::vector<Party>* parties = FindKingdomPartyList(kingdom);
    if (!parties)
        return;
    for (size_t i = 0; i < parties->size(); ++i) {
        if ((*parties)[i].id == id) {
            Erase(*parties, i);
            return;
        }
    }
}

void PartsObserver::DestroyParties(const string& kingdomName)
{
    const KingdomDescriptor kingdom{eTag(kingdomName)};
    std::vector<Party>* parties = FindKingdomPartyList(kingdom);
    if (!parties)
        return;
    // Ids are gathered first because destroying shortens the list. With parties 3, 4 and 5,
    // erasing 3 moves 4 to index 0, and a loop stepping on to index 1 would miss it.
    std::vector<int32_t> ids;
    for (const Party& party : *parties)
        ids.push_back(party.id);
    for (int32_t id : ids)
        DestroyParty(id, kingdom);
}

void PartsObserver::AddParty(const KingdomDescriptor& kingdom, const Party& party)
{
    // Listed before the event goes out, so a listener can already find the party by its id.
    FindOrCreateKingdomParts(kingdom).parties.push_back(party);
    int32_t id = party.id;
    eEventValue<int> data(&id);
    eEvent(kPartyCreated, &data).Send();
}

void PartsObserver::SetBuilder(const KingdomDescriptor& kingdom, xEntity::eEntity* building)
{
    // A kingdom may gather its first party, so the entry is made here if there is none.
    FindOrCreateKingdomParts(kingdom).builder = building;
}

void PartsObserver::ClearBuilder(const KingdomDescriptor& kingdom) { FindOrCreateKingdomParts(kingdom).builder = nullptr; }

bool PartsObserver::HasNoBuilder(const KingdomDescriptor& kingdom)
{
    const KingdomParts* entry = FindKingdomParts(kingdom);
    // A link that no longer leads to an entity counts as no builder, just like a kingdom without
    // an entry.
    return !entry || !entry->builder.Get();
}

int PartsObserver::GetCastingStatus(const xEntity::eEntity* entity)
{
    const KingdomDescriptor* kingdom = EntityNationality::CheckedFatherLand(entity);
    const KingdomParts* entry = kingdom ? FindKingdomParts(*kingdom) : nullptr;
    xEntity::eEntity* building = entry ? entry->builder.Get() : nullptr;
    if (!building)
        return 2;
    PartsBuilder* builder = PartsBuilder::Checked(building);
    if (!builder)
        return 2;
    // Reached when the unit's kingdom has a live gathering building that carries a PartsBuilder; a
    // gap anywhere on that path has answered 2 above.
    return builder->CastingStatusOf(entity);
}

void PartsObserver::Quant()
{
    // By index: what a release sets off may add a kingdom's entry.
    for (size_t k = 0; k < kingdoms_.size(); ++k) {
        // The index stands still after an erasure: with three parties and index 1 erased, the one
        // from index 2 is now at 1 and is looked at next. The reference to the party is not used
        // after Erase.
        for (size_t i = 0; i < kingdoms_[k].parties.size();) {
            const Party& party = kingdoms_[k].parties[i];
            if (party.needDestroy && !party.inBuilding)
                Erase(kingdoms_[k].parties, i);
            else
                ++i;
        }
    }
    // A separate pass, so the parties erased above get no further speed update.
    for (size_t k = 0; k < kingdoms_.size(); ++k)
        for (size_t i = 0; i < kingdoms_[k].parties.size(); ++i)
            kingdoms_[k].parties[i].UpdateSpeeds();
}

}  // namespace Game::AI
