#pragma once
// The tree extender ("tree_extender"): a tree that topples as a physics
// body when felled, lies "fallen" once it lands, raises its dust effect on
// the land where it stands and is deleted when its fade time has run out.
// The woodcutter fells the trees of its building area; scripts call
// "Vh_Fall".
//
//     if (auto* tree = Game::Extender<Game::Nature::Tree>(entity))
//         tree->FallDown();                    // away from the notification's "position"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw_id.h"

namespace Game::Nature {

class GAME_API Tree : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "tree_extender"; }
    eResource* NewObject(unsigned long) const override { return new Tree; }

    // Subscribes to NC_Rix and to the script notification "fallen".
    void OnNotify(xEntity::eNotify& notify) override;
    // "fallen": the effect, the deletion after the fade time; the quant
    // is asked for after every notification.
    void OnNotifyScript(xEntity::eNotifyScript& notify, int parameter) override;
    // The function "Vh_Fall".
    void RIX_Handle() override;

    // "fallen" when it differs from the prototype's.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    // "fallen", "fadetime", "fx" (a prototype name); "elapsedtime" is read
    // and dropped.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // Starts the fall: the deletion is scheduled (once), then the pillar
    // simulator, when there is one, topples away from the current script
    // notification's "position" or in a direction drawn from
    // xRnd::randomizer.
    void FallDown();

    // The script notification the pillar sends when the tree has landed.
    static constexpr const char* kFallen = "fallen";

    bool fallen = false;
    // Seconds the fallen tree stays.
    float fadeTime = 0.0f;
    // The effect spawned where the tree lands.
    xEntity::xRaw::eId effect;
};

}  // namespace Game::Nature
