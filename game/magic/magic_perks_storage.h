#pragma once
// The scene's maker of perk instances (scene extender "perks_storage", never
// stored): a perk name becomes an instance of the application's
// description, or of the storage's dummy (no effects) when the database
// lacks it. A scratch instance, rebuilt in place with its timers stopped,
// lets perks be tested and previewed without a unit.
//
//     Game::PerksStorage* perks = Game::PerksStorage::SE_Find();
//     std::unique_ptr<Game::PerkInstance> haste = perks->CreateInstance(eTag("haste"), module);
//     const Game::PerkInstance& probe = perks->TemporaryInstance(eTag("stun"));   // no timer runs
#include <memory>
#include <vector>

#include "base/event.h"
#include "game/game_api.h"
#include "game/magic/magic_perk_instance.h"
#include "loombase/tag.h"
#include "scene/scene/scene_extender.h"

namespace Game {

// The callback of the scratch instance: both calls do nothing.
class GAME_API DummyImplementation : public PerkInstanceCallback {
public:
    void OnPerkExpired(PerkInstance&) override {}
    void OnPerkReactivate(PerkInstance&) override {}
    // The one instance the scratch instance uses.
    static DummyImplementation& Instance();
};

class GAME_API PerksStorage : public xScene::eExtender {
public:
    PerksStorage();
    ~PerksStorage() override;
    PerksStorage(const PerksStorage&) = delete;
    PerksStorage& operator=(const PerksStorage&) = delete;

    // Subscribes to 13056 and 13058.
    void Init() override;
    // The dummy and the scratch instance deleted.
    void Destroy() override;
    // 13056: the dummy description and the scratch instance over it;
    // 13058: both deleted.
    void HandleEvent(eEvent& event) override;

    // A new instance of the named perk (the dummy when not listed), owned
    // by the caller.
    std::unique_ptr<PerkInstance> CreateInstance(const eTag& name, PerkInstanceCallback& callback);
    // The scratch instance rebuilt for the named perk with the dummy
    // callback and both timers stopped; valid until the next call.
    PerkInstance& TemporaryInstance(const eTag& name);
    // The database's CollectNames.
    void CollectPerkNames(std::vector<eTag>& names) const;

    // The description of the name in the application's database, else the
    // dummy.
    const PerkDescription& Describe(const eTag& name);

    SCENE_EXTENDER_KIND(PerksStorage);

private:
    void Build();
    void Drop();

    std::unique_ptr<PerkDescription> dummy_;
    std::unique_ptr<PerkInstance> scratch_;
};

}  // namespace Game
