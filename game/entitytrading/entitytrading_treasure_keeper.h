#pragma once
// Amounts of treasure per kind (0 "money", 1 "wood"), each with a flag
// telling whether the keeper deals in the kind. Every change a keeper's own
// compound operations make goes through the virtual Set and Add, so a derived
// keeper (a kingdom's treasury) sees each one. A keeper that others must find
// again (a trade order's payer, a castle's account) takes an id in the global
// keeper registry.
//
//     Game::Cost price;
//     price.Set(0, 120.0f);
//     if (purse.CanPay(price)) purse.Pay(price);
//     till.Transfer(purse, Game::TreasureKeeper::kKinds, -1.0f);  // everything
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
    static constexpr int kKinds = 2;  // also "every kind" where an operation takes it
    static constexpr int kUnknownKind = 2;
    static constexpr uint32_t kUnregistered = 0xFFFFFFFFu;
    static constexpr const char* kNegativeValue = "Negative value of treasures set";
    static constexpr const char* kCannotPay = "TreasureKeeper: Can't pay (not enough treasures)";

    // A negative amount reached a slot (it stays stored).
    class GAME_API ENegativeValue : public std::runtime_error {
    public:
        ENegativeValue() : std::runtime_error(kNegativeValue) {}
    };
    // A payment the payer cannot afford; other subsystems give texts of their own.
    class GAME_API ENotEnoughTreasures : public std::runtime_error {
    public:
        explicit ENotEnoughTreasures(const string& text = kCannotPay) : std::runtime_error(text) {}
    };

    // One kind's amount; SetAmount stores the value, then refuses it when negative.
    struct Treasure {
        float amount = 0.0f;
        uint32_t kind = kKinds;
        void SetAmount(float value)
        {
            amount = value;
            if (value < 0.0f) [[unlikely]]
                ThrowNegativeValue();
        }
        void AddAmount(float delta) { SetAmount(amount + delta); }
    };

    // Both amounts 0, no kind used, unregistered.
    TreasureKeeper() : treasures_{Treasure{0.0f, 0}, Treasure{0.0f, 1}} {}
    // A copy holds the amounts and flags, never the registered id.
    TreasureKeeper(const TreasureKeeper& other) : treasures_(other.treasures_), used_(other.used_) {}
    // Assignment keeps this keeper's own id.
    TreasureKeeper& operator=(const TreasureKeeper& other);
    // Leaves the registry.
    virtual ~TreasureKeeper()
    {
        if (id_ != kUnregistered)
            Unregister();
    }

    // Reads a keeper in either stored layout (a counted block or a flat list).
    virtual void Load(xIo::xSdl::eReader& reader);
    // The used kinds with their amounts, then "id" when registered.
    virtual void Store(xIo::xSdl::eWriter& writer) const;
    // Sets one kind's amount; nothing outside the table. Inline, as Add, so
    // that an override calling it costs no call of its own; a kind in the
    // table runs straight through, without a jump.
    virtual void Set(int kind, float amount)
    {
        if (Known(kind)) [[likely]]
            treasures_[size_t(kind)].SetAmount(amount);
    }
    // Adds to one kind's amount; nothing outside the table.
    virtual void Add(int kind, float delta)
    {
        if (Known(kind)) [[likely]]
            treasures_[size_t(kind)].AddAmount(delta);
    }

    // The amount of the kind, used or not; 0 outside the table.
    float Get(int kind) const { return Known(kind) ? treasures_[size_t(kind)].amount : 0.0f; }
    // Whether the keeper deals in the kind.
    bool IsUsed(int kind) const { return Known(kind) && used_[size_t(kind)]; }
    // Switches a kind on or off; nothing outside the table.
    void SetUsed(int kind, bool used)
    {
        if (Known(kind))
            used_[size_t(kind)] = used;
    }

    // For every kind the cost uses with a positive amount, this keeper uses it and holds at least that much.
    bool CanPay(const TreasureKeeper& cost) const
    {
        for (int kind = 0; kind < kKinds; ++kind)
            if (cost.IsUsed(kind) && cost.Get(kind) > 0.0f && (!IsUsed(kind) || Get(kind) < cost.Get(kind)))
                return false;
        return true;
    }
    // When payable: each kind the cost uses taken from this keeper and given to the receiver, true.
    // Otherwise nothing changes and false, or with raise ENotEnoughTreasures.
    bool Subtract(const TreasureKeeper& cost, TreasureKeeper* receiver, bool raise);
    // Subtract without receiver, raising.
    TreasureKeeper& Pay(const TreasureKeeper& cost);
    // Moves up to amount (negative: all) of the kind from the source; kKinds: every kind this keeper uses, all of it.
    void Transfer(TreasureKeeper& source, int kind, float amount);
    // The other keeper's amounts added for each kind both use.
    TreasureKeeper& Add(const TreasureKeeper& other);
    // Both amounts, used or not, multiplied by the factor.
    void Scale(float factor);
    // A scaled copy.
    TreasureKeeper operator*(float factor) const;
    // A copy whose amounts are the nearest multiples of the step (halves away from zero).
    TreasureKeeper RoundedTo(float step) const;

    // The keeper's id, registering it first.
    uint32_t RegisteredId();
    // The keeper of a registered id, or null (also for kUnregistered).
    static TreasureKeeper* Find(uint32_t id);
    // Enters the keeper under the requested id when free, else under 1 or the largest id + 1; the id given.
    static uint32_t Register(uint32_t id, TreasureKeeper* keeper);
    // Empties the registry (a new scene's kingdoms start it again); keepers
    // entered before count as unregistered from now on.
    static void UnregisterAll();

    // A shared keeper of the largest float in both kinds, rewritten at each call.
    static const TreasureKeeper& Infinite();
    // A shared keeper of 0 in both used kinds, rewritten at each call.
    static const TreasureKeeper& Zero();
    // Zero with the given money.
    static TreasureKeeper Money(float amount);

    // "money" for 0, "wood" for 1.
    static const char* KindName(int kind) { return kind == 0 ? "money" : "wood"; }
    // 0 for "money", 1 for "wood", kUnknownKind for any other text (the case counts).
    static int KindFromName(const string& name);

protected:
    // Sets a slot directly, bypassing the virtual Set.
    void SetSlot(int kind, float amount);
    // Takes a loaded id: registered under it when free (the earlier id released), else the id stays.
    void TakeLoadedId(uint32_t id);
    // Whether the keeper holds an id present in the registry.
    bool Registered() const;
    // The id as held, registered or not.
    uint32_t StoredId() const { return id_; }

private:
    // Out of line, so that the inline arithmetic stays small.
    [[noreturn]] static void ThrowNegativeValue();
    void Unregister();
    static bool Known(int kind) { return kind >= 0 && kind < kKinds; }

    std::array<Treasure, kKinds> treasures_;
    std::array<bool, kKinds> used_{};
    uint32_t id_ = kUnregistered;
};

// A price: both kinds in use from the start, stored with a line per kind.
class GAME_API Cost : public TreasureKeeper {
public:
    // Both kinds used at 0.
    Cost()
    {
        SetUsed(0, true);
        SetUsed(1, true);
    }
    // Both kinds used at the amounts.
    Cost(float money, float wood) : Cost()
    {
        Set(0, money);
        Set(1, wood);
    }
    // A list of kind names with amounts and an id block, up to the block's end.
    void Load(xIo::xSdl::eReader& reader) override;
    // Both kinds with their amounts, then an id block when registered.
    void Store(xIo::xSdl::eWriter& writer) const override;
};

// Declares the keeper under the sub-level name to the current reflection request.
GAME_API void ServeTreasureKeeper(const char* name, TreasureKeeper& keeper);

}  // namespace Game
