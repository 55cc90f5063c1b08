#pragma once
// Collections of spawn programs named by their ids: the kind shared by the
// mission's collection (scene extender "helper/spawn_program_collection",
// stored with the mission) and the global database. Loading the mission's
// collection sends kProgramsLoaded, on which executors look their programs
// up again.
//
//     Game::SpawnProgramCollection* programs = Game::SpawnProgramCollection::Get();
//     Game::SpawnProgram* raiders = programs->Find("raiders");
//     programs->CreateItem("wolves");              // a new program of that id
#include <cstdint>

#include "game/game_api.h"
#include "game/spawn/spawn_program.h"
#include "rix/vector_templates.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API SpawnProgramCollectionBase : public xRix::eTemplatedVector<SpawnProgram> {
public:
    // Spawn programs loaded: executors look their programs up again.
    static constexpr uint32_t kProgramsLoaded = 7000464;

    SpawnProgramCollectionBase();
    ~SpawnProgramCollectionBase() override;

    const char* RIX_Name() const override { return "helper.spawner_program_collection"; }
    // The program's id text.
    void Item_GetName(string& name, const xRix::eServer* item) const override;
    // Sets the id.
    bool Item_Name(xRix::eServer* item, const string& name) const override;
    // A new program of that id.
    xRix::eServer* Item_New(const string& name) override;
    // The first program whose id is the name's tag (ids are lower-cased).
    int Item_Find(const string& name) const override;

    // A new program of that id, appended; null when one has the id already.
    SpawnProgram* CreateItem(const string& name);
    SpawnProgram* At(int index) const { return static_cast<SpawnProgram*>(Item(index)); }
    int Count() const { return Size(); }
};

class GAME_API SpawnProgramCollection : public xScene::eExtender, public SpawnProgramCollectionBase {
public:
    xRix::eServer* RIX_Server() override { return this; }
    // On the scene's and the editor's pages, stored through reflection.
    int RixFlags() const override;
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    // The programs read, then kProgramsLoaded.
    void LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place) override;

    SCENE_EXTENDER_KIND(SpawnProgramCollection);
};

}  // namespace Game
