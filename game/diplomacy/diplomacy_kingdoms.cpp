// The kingdoms' list and their gold multipliers.
#include "game/diplomacy/diplomacy_kingdoms.h"

#include "game/world/world_vh_fogmap.h"
#include "loombase/quant.h"

namespace Game {

Kingdom::Kingdom(const KingdomDescriptor& descriptor)
    : descriptor_(descriptor), fogmap_(std::make_unique<VhFogmap>())
{
    fogmap_->SetDescriptor(descriptor);
}

Kingdom::~Kingdom() = default;

void Kingdom::SetGoldMultiplier(float factor, float seconds)
{
    goldFactor_ = factor;
    goldUntil_ = eQuantImpl::current + static_cast<uint32_t>(seconds > 0.0f ? seconds * 1000.0f : 0.0f);
}

float Kingdom::GetGoldMultiplier() const
{
    // Unsigned difference: the quant clock wraps.
    const int32_t left = static_cast<int32_t>(goldUntil_ - eQuantImpl::current);
    return left > 0 ? goldFactor_ : 0.0f;
}

Kingdom* Kingdoms::Create(const KingdomDescriptor& descriptor)
{
    kingdoms_.push_back(std::make_unique<Kingdom>(descriptor));
    ++revision_;
    Kingdom* made = kingdoms_.back().get();
    const KingdomEvent data(descriptor);
    eEvent(kCreated, &data).Send();
    return made;
}

bool Kingdoms::Remove(const KingdomDescriptor& descriptor)
{
    for (auto it = kingdoms_.begin(); it != kingdoms_.end(); ++it)
        if ((*it)->Descriptor() == descriptor) {
            const KingdomEvent data((*it)->Descriptor());
            kingdoms_.erase(it);
            ++revision_;
            eEvent(kRemoved, &data).Send();
            return true;
        }
    return false;
}

Kingdom* Kingdoms::FindByName(const string& name) const
{
    for (const auto& kingdom : kingdoms_)
        if (kingdom->Descriptor().Name() == name)
            return kingdom.get();
    return nullptr;
}

Kingdom* Kingdoms::FindKingdom(const eTag& tag) const
{
    for (const auto& kingdom : kingdoms_)
        if (kingdom->Descriptor().tag == tag)
            return kingdom.get();
    return nullptr;
}

Kingdom* GetCurrentKingdom()
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms || kingdoms->Current().tag.empty())
        return nullptr;
    return kingdoms->FindKingdom(kingdoms->Current().tag);
}

void BrowseKingdomNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms)
        return;
    items.items.reserve(items.items.size() + kingdoms->List().size());
    for (const auto& kingdom : kingdoms->List())
        items.items.push_back(kingdom->Descriptor().Name());
}

}  // namespace Game
