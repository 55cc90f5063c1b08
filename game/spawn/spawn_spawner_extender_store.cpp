// The spawner extender's stored block: its two lists and one block per
// executor with its program id and class; the older keys of one executor
// each.
#include <exception>

#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_lair_executor.h"
#include "game/spawn/spawn_program.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

// Writes the two program lists as texts and each executor as a block of its own, and reads them
// back key by key. LoadIt chooses by key: LoadExecutor makes an executor of the class named in the
// block, while LoadOlderExecutor is given one already made. Loaded executors are appended, so
// their order is that of the blocks read. A null executor writes no block and therefore leaves no
// place in the list after a load.
void StoreExecutors(xIo::xSdl::eWriter& writer, const char* key, const SpawnerExtender::Executors& executors)
{
    for (const auto& executor : executors) {
        if (!executor)
            continue;
        const xIo::xSdl::eWriter::eBlock block(writer, key);
        // The id and the class must stay first and in this order: LoadExecutor reads both before
        // it can make the object that reads the rest.
        writer << executor->ProgramId().str() << string(executor->ClassName());
        executor->Store(writer);
    }
}

}  // namespace

void SpawnerExtender::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    writer["spawn_progs"] << spawnPrograms_;
    writer["global_spawn_progs"] << globalSpawnPrograms_;
    StoreExecutors(writer, "sp_executor", executors_);
    StoreExecutors(writer, "sp_global_executor", globalExecutors_);
}

void SpawnerExtender::LoadExecutor(xIo::xSdl::eReader& reader, Executors& executors,
                                   SpawnProgramCollectionBase* collection)
{
    string id;
    string className;
    reader >> id >> className;
    std::unique_ptr<SpawnProgramExecutor> executor;
    try {
        // A missing factory is raised as an unknown class, so both cases end in the same handler,
        // which reports, skips the block and appends nothing.
        if (!SpawnProgramExecutor::Factory::instance)
            throw SpawnProgramExecutor::Factory::EClassNotFound(className);
        executor.reset(SpawnProgramExecutor::Factory::instance->Create(className));
    } catch (const std::exception& e) {
        // The block of a class no one knows is passed over.
        ReportError(kWhere, e.what());
        reader.SkipBlock(true);
        return;
    }
    // Init goes before Load, so the executor has its id, owner and collection by the time it reads
    // its own keys.
    executor->Init(eTag(id), Owner(), collection);
    executor->Load(reader);
    executors.push_back(std::move(executor));
}

void SpawnerExtender::LoadOlderExecutor(xIo::xSdl::eReader& reader, Executors& executors,
                                        std::unique_ptr<SpawnProgramExecutor> executor)
{
    if (!executor) {
        reader.SkipBlock(true);
        return;
    }
    // The caller has initialised this executor, and no id or class is read first: the block holds
    // only the executor's own keys.
    executor->Load(reader);
    executors.push_back(std::move(executor));
}

void SpawnerExtender::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // What is read may be anything: the next pass runs it.
    Wake();
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("spawn_progs")) {
        item >> spawnPrograms_;
    } else if (item.IsKey("global_spawn_progs")) {
        item >> globalSpawnPrograms_;
    } else if (item.IsKey("sp_executor")) {
        // This key and the next differ only in the list they fill and the collection they bind to.
        LoadExecutor(item.Reader(), executors_, MissionProgramCollection());
    } else if (item.IsKey("sp_global_executor")) {
        LoadExecutor(item.Reader(), globalExecutors_, GlobalProgramCollection());
    } else if (item.IsKey("executor")) {
        // No class name is read for this key, so the executor is a lair's, initialised with a
        // default tag as its program id.
        auto lair = std::make_unique<LairSpawnProgramExecutor>();
        lair->Init(eTag(), Owner(), MissionProgramCollection());
        LoadOlderExecutor(item.Reader(), executors_, std::move(lair));
    } else if (item.IsKey("global_executor")) {
        SpawnProgramCollectionBase* global = GlobalProgramCollection();
        // Here the program decides the class of the executor. When the collection or the program
        // is missing, or CreateExecutor gives null, LoadOlderExecutor skips the block.
        SpawnProgram* program = global ? global->Find(string()) : nullptr;
        LoadOlderExecutor(item.Reader(), globalExecutors_,
                          program ? program->CreateExecutor(eTag(), Owner(), global) : nullptr);
    } else if (item.IsKey("prog_id")) {
        item.Reader().SkipBlock(true);
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
