// Fuzz target for the stored blocks of the task classes: every class is
// made by its name and loads the input as its block, inside a scene with
// one unit, so that an entity id in the block ("target") is looked up. A
// block must end read or in an error on the error channel, never in a
// crash, a hang or a leak; an unknown target leaves the link empty with a
// warning. What a loaded task stores reads back to the same text, and its
// status is one of the four.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/global_module.h"
#include "game/ai/ai_task.h"
#include "game/engine_control/engine_control_registration.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "tests/game/support/fuzz_blocks.h"
#include "tests/game/support/fuzz_checks.h"
#include "tests/support/fuzz_input.h"

using gameFuzz::Check;
using gameFuzz::StoredText;

namespace {

// Reads the block into the task; false when the input was refused.
bool Reads(const uint8_t* data, size_t size, Game::AI::Task& task)
{
    return gameFuzz::Reads(data, size, [&](xIo::xSdl::eReader& reader) { task.Load(reader); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return -1;
    {
        xScene::eScene scene;
        scene.Create();
        // The unit the tasks work for, and an entity a block may name.
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* unit = new xEntity::eEntity;
        unit->MakeInstance(prototype, 0);
        scene.RegisterEntity(unit, true);
        unit->Spawn();
        for (const string& name : Game::AI::TaskFactory::instance->Names()) {
            std::unique_ptr<Game::AI::Task> task(Game::AI::CreateTask(name));
            task->Init(unit, nullptr, nullptr);
            if (!Reads(data, size, *task))
                continue;
            const auto status = int32_t(task->Status());
            Check(status >= 0 && status <= 3);
            const std::string text = StoredText(*task);
            std::unique_ptr<Game::AI::Task> again(Game::AI::CreateTask(name));
            again->Init(unit, nullptr, nullptr);
            if (Reads(reinterpret_cast<const uint8_t*>(text.data()), text.size(), *again))
                Check(StoredText(*again) == text);
            // Loaded current sub-tasks are let go before the unit goes.
            again->Stop();
            task->Stop();
        }
        gameFuzz::OnceAsSaved([&] {
            for (const string& name : Game::AI::TaskFactory::instance->Names()) {
                std::unique_ptr<Game::AI::Task> task(Game::AI::CreateTask(name));
                task->Init(unit, nullptr, nullptr);
                gameFuzz::ReadsAsSaved(data, size, [&](xIo::xSdl::eReader& reader) { task->Load(reader); });
                task->Stop();
            }
        });
        scene.Destroy();
    }
    GlobalDestroy("mod");
    GlobalDestroy("scene");
    eTagCache::The().Optimize();
    return 0;
}

#endif
