#pragma once
// Amounts of treasure per kind (0 "money", 1 "wood"), each with a flag
// telling whether the kind is used. A keeper that others must find again
// (a trade order's payer) takes an id in the global keeper registry.
//
//     Game::Cost price;
//     price.Set(0, 120.0f);
//     if (purse.CanPay(price)) purse.Pay(price);
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "base/string.h"
#include "game/game_api.h"
#include "io/sdl_fwd.h"

namespace Game {

class GAME_API TreasureKeeper {
public:
    static constexpr int kKinds = 2;
    static constexpr int kUnknownKind = 2;
    static constexpr int32_t kNoId = -1;

    // Set's refusal of a negative amount.
    class GAME_API ENegativeValue : public std::runtime_error {
    public:
        ENegativeValue() : std::runtime_error(kNegativeValue) {}
    };
    static constexpr const char* kNegativeValue = "Negative value of treasures set";

    TreasureKeeper() = default;
    // A copy holds the amounts, not the registered id.
    TreasureKeeper(const TreasureKeeper& other) : amounts_(other.amounts_), used_(other.used_) {}
    TreasureKeeper& operator=(const TreasureKeeper& other);
    // Leaves the registry. Inline, as prices are copied by the hundred.
    ~TreasureKeeper()
    {
        if (id_ != kNoId)
            Unregister();
    }

    // The largest float of every kind: it pays any price, and as a cost no
    // real treasury pays it.
    static const TreasureKeeper& Infinite();
    // The keeper of a registered id, or null.
    static TreasureKeeper* FindRegistered(int32_t id);
    // The keeper's id in the registry, registering it first.
    int32_t RegisteredId();

    // 0 for a kind outside the table.
    float Get(int kind) const { return Known(kind) ? amounts_[size_t(kind)] : 0.0f; }
    // The amount, and the kind counts as used; nothing outside the table.
    // A negative amount throws ENegativeValue and changes nothing.
    void Set(int kind, float amount)
    {
        if (amount < 0.0f)
            throw ENegativeValue();
        Put(kind, amount);
    }
    bool Used(int kind) const { return Known(kind) && used_[size_t(kind)]; }
    // Whether the kind counts in the keeper; nothing outside the table.
    void SetUsed(int kind, bool used)
    {
        if (Known(kind))
            used_[size_t(kind)] = used;
    }
    // The amount added to the kind, which becomes used.
    void Add(int kind, float amount);
    // The other keeper's used amounts added kind by kind.
    void Add(const TreasureKeeper& other);
    // For every kind the cost uses with a positive amount, this keeper uses
    // it and holds at least that much.
    bool CanPay(const TreasureKeeper& cost) const;
    // The cost's used amounts taken away.
    void Pay(const TreasureKeeper& cost);
    // When this keeper can pay: the cost taken away and given to the
    // receiver (when there is one), true. Otherwise false, or with
    // raise the exception "TreasureKeeper: Can't pay (not enough treasures)".
    bool PayTo(const TreasureKeeper& cost, TreasureKeeper* receiver, bool raise);
    static constexpr const char* kCannotPay = "TreasureKeeper: Can't pay (not enough treasures)";

    // "money" and "wood" with their amounts, for the used kinds.
    void Store(xIo::xSdl::eWriter& writer) const;
    void Load(xIo::xSdl::eReader& reader);

    static const char* KindName(int kind) { return kind == 0 ? "money" : "wood"; }
    // 0 for "money", 1 for "wood", kUnknownKind for any other text (the
    // case counts).
    static int KindFromName(const string& name);

private:
    // Set without the sign's check: sums and stored amounts as they come.
    void Put(int kind, float amount)
    {
        if (!Known(kind))
            return;
        amounts_[size_t(kind)] = amount;
        used_[size_t(kind)] = true;
    }
    void Unregister();
    static bool Known(int kind) { return kind >= 0 && kind < kKinds; }

    std::array<float, kKinds> amounts_{};
    std::array<bool, kKinds> used_{};
    int32_t id_ = kNoId;
};

// A price: both kinds in use.
class GAME_API Cost : public TreasureKeeper {
public:
    Cost()
    {
        SetUsed(0, true);
        SetUsed(1, true);
    }
    Cost(float money, float wood)
    {
        Set(0, money);
        Set(1, wood);
    }
};

}  // namespace Game
