// The treasure keeper's arithmetic, registry and stored form.
#include "game/entitytrading/entitytrading_treasure_keeper.h"

#include <limits>
#include <map>
#include <stdexcept>

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

struct Registry {
    std::map<int32_t, TreasureKeeper*> keepers;
    int32_t next = 0;
};

Registry& Keepers()
{
    static Registry registry;
    return registry;
}

}  // namespace

TreasureKeeper& TreasureKeeper::operator=(const TreasureKeeper& other)
{
    amounts_ = other.amounts_;
    used_ = other.used_;
    return *this;
}

void TreasureKeeper::Unregister() { Keepers().keepers.erase(id_); }

const TreasureKeeper& TreasureKeeper::Infinite()
{
    static const TreasureKeeper infinite = [] {
        TreasureKeeper made;
        for (int kind = 0; kind < kKinds; ++kind)
            made.Set(kind, std::numeric_limits<float>::max());
        return made;
    }();
    return infinite;
}

TreasureKeeper* TreasureKeeper::FindRegistered(int32_t id)
{
    const auto found = Keepers().keepers.find(id);
    return found == Keepers().keepers.end() ? nullptr : found->second;
}

int32_t TreasureKeeper::RegisteredId()
{
    if (id_ == kNoId) {
        id_ = Keepers().next++;
        Keepers().keepers[id_] = this;
    }
    return id_;
}

void TreasureKeeper::Add(int kind, float amount)
{
    if (Known(kind))
        Put(kind, amounts_[size_t(kind)] + amount);
}

void TreasureKeeper::Add(const TreasureKeeper& other)
{
    for (int kind = 0; kind < kKinds; ++kind)
        if (other.Used(kind))
            Add(kind, other.Get(kind));
}

bool TreasureKeeper::PayTo(const TreasureKeeper& cost, TreasureKeeper* receiver, bool raise)
{
    if (!CanPay(cost)) {
        if (raise)
            throw std::runtime_error(kCannotPay);
        return false;
    }
    Pay(cost);
    if (receiver)
        receiver->Add(cost);
    return true;
}

bool TreasureKeeper::CanPay(const TreasureKeeper& cost) const
{
    for (int kind = 0; kind < kKinds; ++kind)
        if (cost.Used(kind) && cost.Get(kind) > 0.0f && (!Used(kind) || Get(kind) < cost.Get(kind)))
            return false;
    return true;
}

void TreasureKeeper::Pay(const TreasureKeeper& cost)
{
    for (int kind = 0; kind < kKinds; ++kind)
        if (cost.Used(kind))
            Add(kind, -cost.Get(kind));
}

void TreasureKeeper::Store(xIo::xSdl::eWriter& writer) const
{
    for (int kind = 0; kind < kKinds; ++kind)
        if (Used(kind))
            writer[KindName(kind)] << Get(kind);
}

void TreasureKeeper::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        float amount = 0.0f;
        if (item.IsKey("money")) {
            item >> amount;
            Put(0, amount);
        } else if (item.IsKey("wood")) {
            item >> amount;
            Put(1, amount);
        } else {
            SkipItem(item);
        }
    }
}

int TreasureKeeper::KindFromName(const string& name)
{
    if (name == KindName(0))
        return 0;
    if (name == KindName(1))
        return 1;
    return kUnknownKind;
}

}  // namespace Game
