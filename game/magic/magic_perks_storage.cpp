// The scene's perk instances made from the application's descriptions.
#include "game/magic/magic_perks_storage.h"

#include "game/magic/magic_perks_database.h"
#include "scene/scene/scene_events.h"

namespace Game {

// Binds perk tags to descriptions for one scene. The created event builds a fallback perk and a
// shared instance over it, and the destroying event releases them. CreateInstance gives the caller
// a new instance, while PrepareSharedInstance reuses the single shared one with a callback object
// that lives in a function-local static.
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
    // The shared instance goes first: it points at the fallback.
    shared_.reset();
    fallback_ = MakeFallbackPerk();
    shared_ = std::make_unique<PerkInstance>(*fallback_, DummyImplementation::Instance());
}

// Reached from the destroying event, Destroy and the destructor; a repeated call finds null
// pointers and does nothing. The instance goes before the perk it refers to.
void PerksStorage::Drop()
{
    shared_.reset();
    fallback_.reset();
}

std::unique_ptr<PerkInstance> PerksStorage::CreateInstance(const eTag& tag, PerkInstanceCallback& callback)
{
    const PerkDescription* description = FindPerk(tag);
    if (!description)
        description = fallback_ ? fallback_.get() : &FallbackPerk();
    return std::make_unique<PerkInstance>(*description, callback);
}

PerkInstance* PerksStorage::PrepareSharedInstance(const eTag& tag)
{
    if (!shared_ || !fallback_)
        return nullptr;
    const PerkDescription* description = FindPerk(tag);
    // Rebinding changes the one shared object, so a pointer from an earlier call now shows this
    // perk.
    shared_->RebindStopped(description ? *description : *fallback_, DummyImplementation::Instance());
    return shared_.get();
}

}  // namespace Game
