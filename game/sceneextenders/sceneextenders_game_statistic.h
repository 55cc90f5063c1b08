#pragma once
// The match's statistic (scene extender "game_statistic"): one record per
// human player's kingdom, made when the kingdom is added or read from a
// scene and dropped when it is removed; stored as one "stat_record" block
// per record. "vhPrintGameStatistic" lists them on the console.
//
//     if (const auto* north = Game::GameStatistic::Get()->Find(eTag("north"))) north->days_count;
#include <memory>
#include <vector>

#include "game/game_api.h"
#include "game/sceneextenders/sceneextenders_kingdom_statistic.h"
#include "loombase/tag.h"
#include "scene/scene/scene_extender.h"

namespace xScript {
class eAtom;
}

namespace Game {

class GAME_API GameStatistic : public xScene::eExtender {
public:
    GameStatistic();
    ~GameStatistic() override;

    // Follows 7000178, 7000181 and 7000179.
    void Init() override;
    // Stops following them.
    void Destroy() override;
    // A human kingdom added or read gets a record unless its tag has one; a
    // removed kingdom's record goes.
    void HandleEvent(eEvent& event) override;
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    // One block "stat_record" per record, in order.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // A "stat_record" with a kingdom becomes a record; the old counts kept
    // directly in the block are passed over.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // The kingdom's record, or null.
    const KingdomStatistic* Find(const eTag& kingdom) const;
    // The kingdom's record, added when missing.
    KingdomStatistic& Record(const eTag& kingdom);
    // The records in order.
    const std::vector<std::unique_ptr<KingdomStatistic>>& Records() const { return records_; }

    // The console lines of "vhPrintGameStatistic".
    void Print() const;
    // A new atom of the console command "vhPrintGameStatistic".
    static xScript::eAtom* MakePrintCommand();

    SCENE_EXTENDER_KIND(GameStatistic);

private:
    // Records are held by pointer: each listens to events at its address.
    std::vector<std::unique_ptr<KingdomStatistic>> records_;
};

}  // namespace Game
