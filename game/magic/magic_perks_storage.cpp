// The scene's perk instances made from the application's descriptions.
#include "game/magic/magic_perks_storage.h"

#include <array>

#include "game/gamestates/gamestates_application.h"
#include "game/magic/magic_perks_database.h"
#include "scene/scene/scene_events.h"

namespace Game {

DummyImplementation& DummyImplementation::Instance()
{
    static DummyImplementation callback;
    return callback;
}

PerksStorage::PerksStorage() = default;

PerksStorage::~PerksStorage() { Drop(); }

void PerksStorage::Init()
{
    SetHandler(xScene::EVENT_CREATED);
    SetHandler(xScene::EVENT_DESTROYING);
}

void PerksStorage::Destroy() { Drop(); }

void PerksStorage::HandleEvent(eEvent& event)
{
    if (event == xScene::EVENT_CREATED)
        Build();
    else if (event == xScene::EVENT_DESTROYING)
        Drop();
}

void PerksStorage::Build()
{
    // The scratch instance first: it points at the dummy.
    scratch_.reset();
    dummy_ = std::make_unique<PerkDescription>(eTag("dummy"), std::array<PerkEffect, PerkDescription::kEffects>(),
                                               false, true);
    scratch_ = std::make_unique<PerkInstance>(*dummy_, DummyImplementation::Instance());
}

void PerksStorage::Drop()
{
    scratch_.reset();
    dummy_.reset();
}

const PerkDescription& PerksStorage::Describe(const eTag& name)
{
    if (const PerksDatabase* perks = Application::Instance().GetPerksDB())
        if (const PerkDescription* description = perks->Find(name))
            return *description;
    // Made on demand when a perk is asked for before the scene's creation.
    if (!dummy_)
        Build();
    return *dummy_;
}

std::unique_ptr<PerkInstance> PerksStorage::CreateInstance(const eTag& name, PerkInstanceCallback& callback)
{
    return std::make_unique<PerkInstance>(Describe(name), callback);
}

PerkInstance& PerksStorage::TemporaryInstance(const eTag& name)
{
    const PerkDescription& description = Describe(name);
    scratch_->Rebuild(description, DummyImplementation::Instance());
    scratch_->StopTimers();
    return *scratch_;
}

void PerksStorage::CollectPerkNames(std::vector<eTag>& names) const
{
    if (const PerksDatabase* perks = Application::Instance().GetPerksDB())
        perks->CollectNames(names);
}

}  // namespace Game
