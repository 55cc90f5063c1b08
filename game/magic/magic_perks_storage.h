#pragma once
// The scene's maker of perk instances (scene extender "perks_storage", never
// stored): a perk tag becomes an instance of the application's first
// description of it, or of the storage's fallback perk ("dummy", no
// effects, no timer) when the table lacks it. A shared instance, rebound in
// place with its timers stopped, lets perks be tested and previewed without
// a unit. The game reaches both through game/magic/magic_perk_access.h.
//
//     Game::PerksStorage* perks = Game::PerksStorage::Get();
//     std::unique_ptr<Game::PerkInstance> haste = perks->CreateInstance(eTag("haste"), module);
//     Game::PerkInstance* probe = perks->PrepareSharedInstance(eTag("stun"));   // no timer runs
#include <memory>

#include "base/event.h"
#include "game/game_api.h"
#include "game/magic/magic_perk_instance.h"
#include "loombase/tag.h"
#include "scene/scene/scene_extender.h"

namespace Game {

// The callback of the shared instance: both calls do nothing.
class GAME_API DummyImplementation : public PerkInstanceCallback {
public:
    void OnPerkExpired(PerkInstance&) override {}
    void OnPerkReactivate(PerkInstance&) override {}
    // The one object the shared instance uses.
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
    // The fallback perk and the shared instance deleted.
    void Destroy() override;
    // 13056: the fallback perk, then the shared instance over it; 13058:
    // both deleted.
    void HandleEvent(eEvent& event) override;

    // A new instance of the tag's perk, owned by the caller; its timers
    // start as the description says. Without a description of the tag it
    // is bound to the fallback perk: the storage's own between 13056 and
    // 13058, else the one the perk code keeps (FallbackPerk).
    std::unique_ptr<PerkInstance> CreateInstance(const eTag& tag, PerkInstanceCallback& callback);
    // The shared instance rebound in place to the tag's perk (or the
    // fallback) with its mask, the DummyImplementation callback and both
    // timers stopped; valid until the next call. Null while the storage
    // holds none (before 13056, after 13058).
    PerkInstance* PrepareSharedInstance(const eTag& tag);

    // The storage's fallback perk; null outside 13056..13058.
    const PerkDescription* Fallback() const { return fallback_.get(); }

    SCENE_EXTENDER_KIND(PerksStorage);

private:
    void Build();
    void Drop();

    std::unique_ptr<PerkDescription> fallback_;
    std::unique_ptr<PerkInstance> shared_;
};

}  // namespace Game
