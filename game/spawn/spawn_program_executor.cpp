// The executor base and the factory's rows of its two kinds.
#include "game/spawn/spawn_program_executor.h"

#include "game/spawn/spawn_city_executor.h"
#include "game/spawn/spawn_lair_executor.h"

// Defines the executor factory's shared pointer and registers a creator for each of the two kinds,
// so that an executor can be made from its class name. The base class itself only stores the
// program id and links no program.
template <>
Game::SpawnProgramExecutor::Factory* Game::SpawnProgramExecutor::Factory::instance = nullptr;

namespace Game {
namespace {

template <class T>
void Add()
{
    SpawnProgramExecutor::Factory::RegisterClass<T>(
        T::kClassName, new Utility::TrivialConstructorObjectCreator<T, SpawnProgramExecutor>(T::kClassName));
}

}  // namespace

SpawnProgramExecutor::~SpawnProgramExecutor() = default;

void SpawnProgramExecutor::Init(const eTag& programId, xEntity::eEntity*, SpawnProgramCollectionBase*)
{
    programId_ = programId;
}

void SpawnProgramExecutor::ForceSpawn(xEntity::eEntity*) {}

void RegisterSpawnProgramExecutors()
{
    // The static's initialiser runs once, so a second call registers nothing again.
    static const bool registered = [] {
        Add<LairSpawnProgramExecutor>();
        Add<CitySpawnProgramExecutor>();
        return true;
    }();
    (void)registered;
}

}  // namespace Game
