#pragma once
// The fuel bag of a vehicle: the kinds of fuel it takes, its capacity, what
// is left and what driving uses. Every change is announced to the owning
// chassis' entity.
//
//     {fuelbag {fuel "diesel"} {volume 100} {remain 40} {rate 2}}
//     bag.Load(reader);                 // the "fuelbag" block
//     float added = bag.Load(80.0f);    // 60: the bag is full
//     bag.Remain(-3);                   // 0
#include <vector>

#include "features/features_api.h"
#include "loombase/tag.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}

namespace xEntity {

class eChassis;

class FEATURES_API eFuelBag {
public:
    eFuelBag() = default;
    eFuelBag(const eFuelBag& other);
    eFuelBag& operator=(const eFuelBag& other);
    ~eFuelBag();

    // The "fuelbag" block: "fuel" (a tag list), "volume", "remain" and
    // "rate" (per thousand metres).
    void Load(xIo::xSdl::eReader& reader);
    // The block with "remain" when the bag is used and it differs from the
    // prototype's; nothing otherwise.
    void Store(xIo::xSdl::eWriter& writer, const eFuelBag* prototype) const;

    float Remain() const { return remain_; }
    float Maximum() const { return maximum_; }
    float Rate() const { return rate_; }
    const std::vector<eTag>& Fuel() const { return fuel_; }
    // The bag is used when it takes some kind of fuel.
    bool Using() const { return !fuel_.empty(); }
    // Sets what is left, within [0, maximum]; answers the value set.
    float Remain(float value);
    // Adds up to the free room; answers what was added.
    float Load(float amount);
    // Takes up to what is left; answers what was taken.
    float Unload(float amount);
    // The chassis whose entity hears of the changes.
    void Owner(eChassis* owner) { owner_ = owner; }
    eChassis* Owner() const { return owner_; }

private:
    void Changed() const;

    float rate_ = 0;
    float maximum_ = 1;
    float remain_ = 0;
    std::vector<eTag> fuel_;
    eChassis* owner_ = nullptr;
};

}  // namespace xEntity
