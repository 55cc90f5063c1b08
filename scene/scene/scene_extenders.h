#pragma once
// The scene's collection of scene extenders: at most one per kind, at the
// kind's id. It creates the create-at-start kinds with the scene, runs the
// three quant orders around the entities' quant, forwards painting, the
// synchronisation check, destruction and debug information in id order, and
// stores and loads the extender blocks of the scene's places.
//
//     xScene::eExtenders extenders;
//     xScene::SetCurrent(&extenders, &router);   // the scene, when it starts
//     extenders.Init();
//     extenders.Quant(xScene::ESQO_BeforeEntities);
//     extenders.Store(writer, xScene::ESP_Map | xScene::ESP_BeforeEntities);
//
// The collection owns its extenders and is not copied: each scene has one.
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "io/sdl_fwd.h"
#include "scene/class_with_extenders.h"
#include "scene/scene/scene_extender.h"

namespace xScene {

class SCENE_API eExtenders : public eClassWithExtenders<eExtender> {
public:
    eExtenders();
    // Deletes every extender (Delete).
    ~eExtenders() override;

    // Creates every create-at-start kind, in registration order, then calls
    // Init on every present extender in id order.
    void Init();
    // Quants the extenders of one order, highest priority first. The pass
    // makes as many calls as the order's list held when it began.
    void Quant(eExtenderQuantOrder order);
    // These call the same operation on every present extender, in id order.
    void PaintPrepare();
    void Paint();
    void Destroy();
    void Sync(eSyncer& syncer) const;
    void GetDebugInfo(xDebug::eProcess* process);
    // Serves to the current reflection request the servers of the extenders
    // whose flags hold flag and whose store place shares a bit with places.
    void RIX_Handle(eExtenderRIXFlag flag, int places);
    // Hands one extender block to the kind of that name (any case), made
    // when the scene has none; an unknown name is warned about and its
    // block skipped.
    void Load(xIo::xSdl::eReader& reader, const string& name, eExtenderStorePlace place);
    // Writes, sorted by name, a block for every extender whose store place
    // is ESP_All or exactly place.
    void Store(xIo::xSdl::eWriter& writer, int place) const;
    // Writes the extender's block for the place, as Store writes each.
    static void StoreBlock(xIo::xSdl::eWriter& writer, const eExtender& extender, int place);
    // Marks the collection deleting and destroys every extender.
    void Delete();

    // The extender of the kind, made by name, announced and added when the
    // collection has none (SE_Get inside a scene).
    eExtender* Demand(const eExtender::eStaticInfo& info);
    // The extenders of one order in the sequence they are quanted.
    const std::vector<eExtender*>& Quantables(eExtenderQuantOrder order) const;
    // A stamp that moves on whenever the extenders of any collection change
    // (one added, removed or put in another's place, a collection deleted),
    // so that whoever keeps an extender found in a collection can tell it
    // may be stale: while it reads as when it was found, it still holds.
    // Never 0.
    static uint64_t ChangeStamp() { return changeStamp_; }

protected:
    // Rebuilds the quant lists after every addition and removal.
    void E_OnChange(eE_ChangeReason reason) override;
    // Reports a creation while the collection is deleting.
    void E_OnAdd(eExtender* extender) override;
    void UpdateQuantables();

private:
    // See ChangeStamp.
    static uint64_t changeStamp_;
    std::vector<eExtender*> quantables_[3];
    uint8_t deleting_ = 0;
};

}  // namespace xScene
