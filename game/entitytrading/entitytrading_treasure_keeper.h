#pragma once
// Amounts of treasure per kind (0 money, 1 wood), each with a flag telling
// whether the kind is used.
#include <array>

#include "game/game_api.h"

namespace Game {

class GAME_API TreasureKeeper {
public:
    static constexpr int kKinds = 2;

    // 0 for a kind outside the table.
    int Get(int kind) const { return Known(kind) ? amounts_[kind] : 0; }
    // The amount, and the kind counts as used; nothing outside the table.
    void Set(int kind, int amount)
    {
        if (!Known(kind))
            return;
        amounts_[kind] = amount;
        used_[kind] = true;
    }
    bool Used(int kind) const { return Known(kind) && used_[kind]; }
    // Whether the kind counts in the keeper; nothing outside the table.
    void SetUsed(int kind, bool used)
    {
        if (Known(kind))
            used_[kind] = used;
    }

private:
    static bool Known(int kind) { return kind >= 0 && kind < kKinds; }

    std::array<int, kKinds> amounts_{};
    std::array<bool, kKinds> used_{};
};

}  // namespace Game
