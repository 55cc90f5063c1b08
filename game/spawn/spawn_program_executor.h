#pragma once
// What runs one spawn program for one spawner entity: it counts the time,
// decides when a wave is due, has the program's spawner type make the
// entities and keeps those still alive. The kinds are made by class name
// through the executor factory ("LairSpawnProgramExecutor",
// "CitySpawnProgramExecutor"); the spawner extender owns them.
//
//     std::unique_ptr<Game::SpawnProgramExecutor> executor(
//         Game::SpawnProgramExecutor::Factory::instance->Create("LairSpawnProgramExecutor"));
//     executor->Init(eTag("wolves"), lair, collection);
//     executor->Quant(lair);                // every quant of the lair
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/spawn/spawn_program.h"
#include "game/utility/utility_cloneable.h"
#include "game/utility/utility_object_factory.h"
#include "game/utility/utility_sdl_serialized.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SpawnProgramCollectionBase;

class GAME_API SpawnProgramExecutor : public Utility::ISDLSerialized,
                                      public Utility::ICloneable<SpawnProgramExecutor> {
public:
    using Factory = Utility::ObjectFactory<SpawnProgramExecutor, string>;

    SpawnProgramExecutor() = default;
    SpawnProgramExecutor(const SpawnProgramExecutor&) = default;
    SpawnProgramExecutor& operator=(const SpawnProgramExecutor&) = delete;
    ~SpawnProgramExecutor() override;

    // The id of the program; the kinds also link the owner and the program
    // of that id in the collection.
    virtual void Init(const eTag& programId, xEntity::eEntity* owner, SpawnProgramCollectionBase* collection);
    virtual void Quant(xEntity::eEntity* owner) = 0;
    // The program's spawned kind; empty without a program.
    virtual xEntity::xRaw::eId SpawnedRawId() const = 0;
    virtual int AliveCount() = 0;
    // The program's max count; 0 without a program.
    virtual int MaxCount() const = 0;
    // The linked program; null when it went.
    SpawnProgram* Program() const { return program_.Get(); }
    // A last group at once; nothing here.
    virtual void ForceSpawn(xEntity::eEntity* owner);
    virtual const char* ClassName() const = 0;

    const eTag& ProgramId() const { return programId_; }

protected:
    eTag programId_;
    eSoftLink<SpawnProgram> program_;
};

// A new executor of the kind, initialised with the id, the owner and the
// collection its program comes from.
template <class Kind>
std::unique_ptr<SpawnProgramExecutor> MakeExecutor(const eTag& programId, xEntity::eEntity* owner,
                                                   SpawnProgramCollectionBase* collection)
{
    auto executor = std::make_unique<Kind>();
    executor->Init(programId, owner, collection);
    return executor;
}

// The two kinds under their class names.
GAME_API void RegisterSpawnProgramExecutors();

}  // namespace Game

// The executors' factory's one instance pointer (spawn_program_executor.cpp).
template <>
GAME_API Game::SpawnProgramExecutor::Factory* Game::SpawnProgramExecutor::Factory::instance;
