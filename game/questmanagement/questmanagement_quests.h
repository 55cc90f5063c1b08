#pragma once
// The mission's quests ("helper/quests"): the reflected vector of quests
// that the mission editor edits and the mission stores, checked four times
// a second of game time while the game runs. The saved state keeps each
// quest's compiled state by the quest's name.
//
//     Game::Quests* quests = Game::Quests::Get();
//     if (Game::SC_Quest* quest = quests->Find("Find_the_ring"))   // any case: names are tags
//         quest->state == Game::SC_Quest::kVictory;
//     quests->Item_Turn(quest, true);                              // restarts it
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/questmanagement/questmanagement_quest.h"
#include "loombase/tag.h"
#include "rix/vector_templates.h"
#include "scene/entity/entity_script_base.h"
#include "scene/scene/scene_extender.h"

namespace Game {

struct KingdomDescriptor;

class GAME_API Quests : public xScene::eExtender, public xRix::eVector<SC_Quest> {
public:
    // Checks are this far apart in game time.
    static constexpr float kPeriod = 0.25f;

    Quests();
    ~Quests() override;

    eQuantInfo QuantInfo() const override;
    xScene::eExtenderStorePlace StorePlace() const override;
    xRix::eServer* RIX_Server() override;
    // In game mode, once the period ran out: every quest checked in order.
    void Quant() override;
    // Every quest's initialisation, in order.
    void Init() override;
    // The scene goes: the threads stop of themselves.
    void Destroy() override { destroyed_ = true; }
    // The mission: the quests through reflection; the saved state: a block
    // per quest, by name.
    void StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace place) const override;
    void LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place) override;

    void Item_GetName(string& name, const xRix::eServer* item) const override;
    // The name becomes the quest's tag.
    bool Item_Name(xRix::eServer* item, const string& name) const override;
    // On: enabled, which restarts the quest.
    void Item_Turn(xRix::eServer* item, bool on) override;
    bool Item_Turn(const xRix::eServer* item) const override;
    // The threads running the quest's code stop first.
    void Item_Delete(xRix::eServer* item) override;
    // Compared as tags: any case.
    int Item_Find(const string& name) const override;
    // "helper.quests".
    const char* CopyPasteSignature() const override;

    SC_Quest* Quest(int index) const { return static_cast<SC_Quest*>(Item(index)); }

    // The quest selected in the editor, found by name; null for none.
    void Select(const eTag& name) { selected_ = name; }
    SC_Quest* Selected() const;

    // The quest's kingdom as the quest log asks it (the empty tag for no
    // "Kingdom").
    static KingdomDescriptor KingdomOf(const SC_Quest& quest);
    // One empty entry, then every quest's name in order; the empty entry
    // alone without a scene.
    static void Browse(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason reason);

    SCENE_EXTENDER_KIND(Quests);

private:
    xScript::eQuantTimer timer_;
    eTag selected_;
    bool destroyed_ = false;
};

}  // namespace Game
