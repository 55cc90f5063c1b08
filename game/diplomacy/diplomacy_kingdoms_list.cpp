// The kingdoms' list: adding, removing and finding kingdoms.
#include <ostream>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_player_manager.h"
#include "game/stdlib/stdlib_report.h"
#include "rix/serve_param.h"

namespace Game {

Kingdoms::Kingdoms()
{
    // A scene's keepers are numbered afresh, so that its kingdoms take the
    // ids a save gave them. Entries are found only through the registry,
    // which checks them, so a keeper left out holds no stale entry.
    TreasureKeeper::UnregisterAll();
    kingdoms_.reserve(Diplomacy::kMaxKingdoms);
}

// The kingdoms go without events.
Kingdoms::~Kingdoms() = default;

Kingdom* Kingdoms::AddKingdom(const KingdomDescriptor& descriptor)
{
    if (FindKingdom(descriptor.tag))
        throw EDublicateKingdom(descriptor.Name());
    // The diplomacy holds 16 kingdoms; a kingdom it refuses would throw out
    // of every relation asked for it, so it is not added here either.
    Diplomacy* diplomacy = Diplomacy::Get();
    if (diplomacy && diplomacy->Count() >= Diplomacy::kMaxKingdoms) {
        ReportError(Diplomacy::kTooManyWhere, Diplomacy::kTooMany);
        return nullptr;
    }
    kingdoms_.push_back(std::make_unique<Kingdom>(descriptor));
    ++revision_;
    Kingdom* made = kingdoms_.back().get();
    const KingdomEvent data(descriptor);
    eEvent(kCreated, &data).Send();
    if (diplomacy)
        diplomacy->AddKingdom(descriptor);
    return made;
}

bool Kingdoms::RemoveKingdom(const KingdomDescriptor& named)
{
    // A copy: the caller may name the kingdom by its own descriptor, which
    // goes with it.
    const KingdomDescriptor descriptor = named;
    for (auto it = kingdoms_.begin(); it != kingdoms_.end(); ++it)
        if ((*it)->Descriptor() == descriptor) {
            if (Diplomacy* diplomacy = Diplomacy::Get())
                diplomacy->RemoveKingdom(descriptor);
            kingdoms_.erase(it);
            ++revision_;
            const KingdomEvent data(descriptor);
            eEvent(kRemoved, &data).Send();
            return true;
        }
    return false;
}

void Kingdoms::RemoveAll()
{
    Diplomacy* diplomacy = Diplomacy::Get();
    for (const auto& kingdom : kingdoms_) {
        // The diplomacy forgets them too, so that they can be added again.
        if (diplomacy)
            diplomacy->RemoveKingdom(kingdom->Descriptor());
        const KingdomEvent data(kingdom->Descriptor());
        eEvent(kRemoved, &data).Send();
    }
    kingdoms_.clear();
    ++revision_;
}

Kingdom* Kingdoms::GetKingdom(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= kingdoms_.size())
        throw EIndexOutOfRange(index);
    return kingdoms_[static_cast<size_t>(index)].get();
}

Kingdom* Kingdoms::FindByName(const string& name) const { return FindKingdom(eTag(name)); }

Kingdom* Kingdoms::FindKingdom(const eTag& tag) const
{
    for (const auto& kingdom : kingdoms_)
        if (kingdom->Descriptor().tag == tag)
            return kingdom.get();
    return nullptr;
}

const KingdomDescriptor& Kingdoms::FindByRelation(const KingdomDescriptor& kingdom, int32_t relation) const
{
    static const KingdomDescriptor none;
    const Diplomacy* diplomacy = Diplomacy::Get();
    if (!diplomacy)
        return none;
    for (const auto& other : kingdoms_)
        if (diplomacy->FindRelation(kingdom, other->Descriptor()) == relation)
            return other->Descriptor();
    return none;
}

std::ostream& operator<<(std::ostream& stream, const Kingdoms& kingdoms)
{
    for (const auto& kingdom : kingdoms.List())
        stream << kingdom->Descriptor().Name() << '\n';
    return stream;
}

const xRix::eValueInfo Kingdoms::KingdomValueInfo = xRix::MakeSelectInfo(&GetKingdoms, nullptr);

Kingdom* GetCurrentKingdom()
{
    const PlayerManager* players = PlayerManager::SE_Find();
    const Player* player = players ? players->GetCurrentPlayer() : nullptr;
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    if (!player || !kingdoms || player->FatherLand().tag.empty())
        return nullptr;
    return kingdoms->FindKingdom(player->FatherLand().tag);
}

const KingdomDescriptor& GetCurrentPlayerKingdom()
{
    static constexpr xDebug::eWhere kWhere{"Game/Kingdoms/GetCurrentPlayerKingdom", 0};
    const PlayerManager* players = PlayerManager::SE_Find();
    if (!players || !players->GetCurrentPlayer())
        ReportError(kWhere, "Cannot find current player");
    // The fatherland reader answers the empty descriptor in the same cases.
    return CurrentPlayerFatherland();
}

void GetKingdoms(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms)
        return;
    items.items.reserve(items.items.size() + kingdoms->List().size());
    for (const auto& kingdom : kingdoms->List())
        items.items.push_back(kingdom->Descriptor().Name());
}

void GetKingdomsWithSpace(xRix::eBrowseItems& items, const void* selector, xRix::eGetItemsReason reason)
{
    items.items.push_back(" ");
    GetKingdoms(items, selector, reason);
}

}  // namespace Game
