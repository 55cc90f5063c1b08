#pragma once
// The temporary action holder ("temporary_action_holder"): a bought action
// that its owner holds for a while. One record at a time; with a start
// count of 0 an effect stands at the owner while the record lives, shown
// again after a load.
//
//     auto* holder = static_cast<Game::TemporaryActionHolder*>(tower->ExtenderCreate("temporary_action_holder"));
//     holder->AddTemporaryAction(eTag("tower_power"), 30.0f, 0);
#include "base/string.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "game/utility/utility_entity_link.h"

namespace Game {

class GAME_API TemporaryActionHolder : public xEntity::eExtender {
public:
    struct ActionRecord {
        eTag action;
        float lifeTime = 0.0f;
        float elapsedTime = 0.0f;
        Utility::EntityLink actionOwner;
        eSoftLink<xEntity::eEntity> effect;

        bool Expired() const { return elapsedTime >= lifeTime; }
        // "action", "life_t", "elapsed_t" and "action_owner" when set.
        void Store(xIo::xSdl::eWriter& writer) const;
        void Load(xIo::xSdl::eReader& reader);
    };

    // The console variable "vhMagicTowerFx": the raw id of the effect.
    static string magicTowerFx;

    // The effects of the records go.
    ~TemporaryActionHolder() override;
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "temporary_action_holder"; }
    uint32_t Options() const override { return 16; }
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override {}

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long key) const override { return new TemporaryActionHolder; }

    // False without an owner or while a record runs; else the record, the
    // effect for a start count of 0, the action added and started as many
    // times as the count says.
    bool AddTemporaryAction(const eTag& action, float lifeTime, int startCount);
    ActionRecord* GetActiveRecord() { return count_ ? &record_ : nullptr; }

private:
    void Quant();
    void SpawnEffect(ActionRecord& record);

    ActionRecord record_;
    int count_ = 0;
    bool freshlyLoaded_ = false;
};

}  // namespace Game
