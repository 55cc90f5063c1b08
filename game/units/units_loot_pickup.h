#pragma once
// A lootable object ("lootpickup") that a hero opens: it stops being loot
// (7000447), plays its animation "open" and its opening sound, waits its
// "wanishtime", then fades out over about a second and is deleted.
//
//     {"lootpickup" {wanishtime 5} {openningfxname "fx_sparkle"}}
//     loot->SpawnOpeningFx();
//     loot->Open();
#include <cstdint>

#include "game/game_api.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {

class GAME_API LootPickup : public xEntity::eExtender {
public:
    static constexpr xDebug::eWhere kWhere{"LootPickup", 0};
    static constexpr const char* kOpened = "Can't LootPickup::Open: it's already opened";
    // The sound event of an opening loot.
    static constexpr int kOpenSound = 13;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return 0; }
    const char* Name() const override { return "lootpickup"; }
    const char* FullName() const override { return "lootpickup"; }
    void OnNotify(xEntity::eNotify& notify) override;

    // "opened" when it differs from the prototype's (set, without one), and
    // "wanishtimer" when opened.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new LootPickup; }

    // Opens the loot once; a second call only warns.
    void Open();
    // The opening effect at the loot's place, when its prototype exists.
    void SpawnOpeningFx();

    bool Opened() const { return opened_; }
    // The quant-clock time (ms) at which the fading starts; 0 not armed.
    uint32_t WanishTimer() const { return wanishTimer_; }
    float WanishTime() const { return wanishTime_; }

private:
    void OnQuant();

    float wanishTime_ = 7.5f;
    uint32_t wanishTimer_ = 0;
    xEntity::xRaw::eId openingFx_;
    bool opened_ = false;
};

}  // namespace Game
