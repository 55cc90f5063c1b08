#pragma once
// The spells' cool-downs of a scene (scene extender "culldown_manager"):
// when each spell was last cast and how long it rests, the special spells
// sharing one cool-down of their own; stored with the mission as the
// seconds left, so that a load restarts each running one in full.
//
//     Game::Magic::CulldownManager* culldowns = Game::Magic::CulldownManager::Get();
//     culldowns->StartCooldown(eTag("fireball"));
//     float left = culldowns->GetRemaining(eTag("fireball"));   // 1 falling to 0
#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "loombase/tag.h"
#include "scene/scene/scene_extender.h"

namespace Game::Magic {

class GAME_API CulldownManager : public xScene::eExtender {
public:
    static constexpr size_t kEntries = 50;

    struct Entry {
        eTag tag;
        // Game seconds.
        float start = 0.0f;
        float duration = 0.0f;
    };

    CulldownManager();
    ~CulldownManager() override;

    // For a spell of the table with a cool-down: a special spell restarts
    // the shared one (for the longer of its own and the one running), any
    // other its own. Nothing for other tags.
    void StartCooldown(const eTag& spell);
    // The part of the spell's cool-down left, 0 to 1; the empty tag asks
    // for the shared one. A spell asked for gets its entry.
    float GetRemaining(const eTag& spell);
    // The spell's entry, appended (start now, no duration) when missing; a
    // 51st is reported and refused, and the shared scratch entry answers.
    Entry& GetEntry(const eTag& spell);
    bool IsGlobalActive() const;
    bool IsAnyActive() const;

    // The shared cool-down ends.
    void Init() override;
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    // "culldown" with the shared seconds left, then one "spell_culldown"
    // (name, seconds left) per running entry.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    SCENE_EXTENDER_KIND(CulldownManager);

    float globalStart = 0.0f;
    float globalDuration = 0.0f;
    StackArray<Entry, kEntries> entries;

private:
    Entry overflow_;
};

}  // namespace Game::Magic
