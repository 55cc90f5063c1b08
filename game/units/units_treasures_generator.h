#pragma once
// The treasures generator ("treasuresgenerator") of a building: on every
// new day (7000190) a living, finished building pays its daily amounts
// into its kingdom's treasury. Money is scaled by the kingdom's gold
// multiplier, a percentage that is 0 unless a spell or the console set it;
// wood is paid as it is.
//
//     {"treasuresgenerator" {perday {money 100} {wood 5}}}
//     Game::Extender<Game::TreasuresGenerator>(mill)->AddPerDay(1, 2.0f);   // upgrades
#include <array>

#include "base/debug.h"
#include "base/event.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace xScript {
class eAtom;
}

namespace Game {

class GAME_API TreasuresGenerator : public eEventable, public xEntity::eExtender {
public:
    static constexpr xDebug::eWhere kWhere{"TreasuresGenerator", 0};
    static constexpr const char* kInvalid = "Invalid treasures, uses: (treasures >= 0.0f)";

    TreasuresGenerator();
    ~TreasuresGenerator() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return 0; }
    const char* Name() const override { return "treasuresgenerator"; }
    const char* FullName() const override { return "treasuresgenerator"; }
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;
    void HandleEvent(eEvent& event) override;

    // The block "perday" with a (kind, amount) item for each kind of at
    // least 0.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new TreasuresGenerator; }

    // Nothing for a kind outside the table.
    void AddPerDay(int kind, float amount);
    // The daily amount as it would be paid now: money scaled.
    float GetPerDay(int kind) const;
    // The daily payment: what a new day runs.
    void PayDay();

    // "vhCheatMoneyGenaratorMulti" (kingdom name, factor, seconds); refused
    // in a multiplayer game.
    static xScript::eAtom* MakeCheatMultiCommand();

private:
    // The gold multiplier of the owner's kingdom as a share (percent x
    // 0.01); 0 without nationality, fatherland or kingdom.
    float MoneyShare() const;

    std::array<float, TreasureKeeper::kKinds> perDay_{};
};

}  // namespace Game
