// Relations between kingdoms.
#include "game/diplomacy/diplomacy_diplomacy.h"

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"

namespace Game {
namespace {

void Known(const KingdomDescriptor& kingdom)
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms || !kingdoms->FindKingdom(kingdom.tag))
        throw Diplomacy::KingdomNotFound(kingdom.Name());
}

}  // namespace

Diplomacy::Key Diplomacy::KeyOf(const KingdomDescriptor& a, const KingdomDescriptor& b)
{
    return b.tag < a.tag ? Key(b.tag, a.tag) : Key(a.tag, b.tag);
}

Diplomacy::WarRelation Diplomacy::GetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b) const
{
    Known(a);
    Known(b);
    if (a == b)
        return same;
    for (const Asked& pair : asked_)
        if ((pair.a == a.tag && pair.b == b.tag) || (pair.a == b.tag && pair.b == a.tag))
            return pair.relation;
    const auto found = relations_.find(KeyOf(a, b));
    const WarRelation relation = found == relations_.end() ? neutral : found->second;
    // Past its room (kingdoms made and dropped) the table starts again.
    if (asked_.size() >= kAskedRoom)
        asked_.clear();
    asked_.push_back({a.tag, b.tag, relation});
    return relation;
}

void Diplomacy::SetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b, WarRelation relation)
{
    if (a != b)
        relations_[KeyOf(a, b)] = relation;
    asked_.clear();
    ++revision_;
}

bool Diplomacy::EntitiesHaveRelation(const xEntity::eEntity* a, const xEntity::eEntity* b, WarRelation relation)
{
    const EntityNationality* first = Extender<EntityNationality>(a);
    const EntityNationality* second = Extender<EntityNationality>(b);
    const Diplomacy* diplomacy = Get();
    if (!first || !second || !diplomacy)
        return false;
    try {
        return diplomacy->GetRelation(first->descriptor, second->descriptor) == relation;
    } catch (const KingdomNotFound&) {
        return false;
    }
}

}  // namespace Game
