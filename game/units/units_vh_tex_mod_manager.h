#pragma once
// The tracery randomiser (entity extender "vhtexmodmanager"): when its
// entity spawns, every texture of the entity's texture modifier whose name
// holds "tracery_" wears one of its variants, chosen at random. A block
// with the key "nrandomizetracery" keeps the template's textures.
//
//     unit->ExtenderCreate("vhtexmodmanager");
//     unit->Spawn();                       // tracery textures chosen
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API VhTexModManager : public xEntity::eExtender {
public:
    VhTexModManager() = default;
    VhTexModManager(const VhTexModManager&) = delete;
    VhTexModManager& operator=(const VhTexModManager&) = delete;
    ~VhTexModManager() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "vhtexmodmanager"; }
    const char* FullName() const override { return "vhtexmodmanager"; }
    eResource* NewObject(unsigned long) const override { return new VhTexModManager; }
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void OnNotify(xEntity::eNotify& notify) override;
    // Nothing is stored.
    void Store(xIo::xSdl::eWriter&, const eResource*) const override {}
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // Chooses the tracery now.
    void Randomize();

    bool randomize = true;
};

}  // namespace Game
