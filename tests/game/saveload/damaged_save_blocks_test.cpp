// Save blocks cut short, read as a save's state file is read: under the
// game's outside-data guard, with the handler a program has when it
// installs none. Each is reported with the save's file and line, that read
// fails, and the process goes on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/ai/ai_task.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "rix/service.h"
#include "scene/entity/entity_extender.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/default_handler_child.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr xDebug::eWhere kLoad{"Test/SaveLoad", 0};

// A block of 24 bytes that ends before its blocks close, as a save cut off
// while it was written leaves it.
const std::string kCutBlock = "{base {active}\r\n\t{status";

struct BlockRow {
    const char* kind;
    // Reads the block from the reader as the save's owner of it does.
    std::function<void(ExtenderScene&, xIo::xSdl::eReader&)> read;
};

void ReadExtender(const char* name, xIo::xSdl::eReader& reader)
{
    std::unique_ptr<xEntity::eExtender> extender(xEntity::eExtender::Create(name));
    ASSERT_NE(extender, nullptr) << name;
    extender->Load(reader);
}

const BlockRow kRows[] = {
    {"task",
     [](ExtenderScene& scene, xIo::xSdl::eReader& reader) {
         std::unique_ptr<Game::AI::Task> task(Game::AI::CreateTask("AttackEntityTask"));
         task->Init(scene.Entity({}), nullptr, nullptr);
         task->Load(reader);
     }},
    {"building", [](ExtenderScene&, xIo::xSdl::eReader& reader) { ReadExtender("building", reader); }},
    {"building piece", [](ExtenderScene&, xIo::xSdl::eReader& reader) { ReadExtender("buildingpiece", reader); }},
    {"upgrades", [](ExtenderScene&, xIo::xSdl::eReader& reader) { ReadExtender("upgrades", reader); }},
    {"spawner", [](ExtenderScene&, xIo::xSdl::eReader& reader) { ReadExtender("spawner_extender", reader); }},
    {"entity spawner", [](ExtenderScene&, xIo::xSdl::eReader& reader) { ReadExtender("entityspawner", reader); }},
    {"spawn program",
     [](ExtenderScene&, xIo::xSdl::eReader& reader) {
         Game::SpawnProgramCollectionBase programs;
         xRix::xService::Load(&programs, reader);
     }},
};

TEST(DamagedSaveBlocksTest, ABlockCutShortIsReportedWithTheSaveAndTheReadFails)
{
    TempFolder folder;
    WriteFileBytes(folder / "state.sav", kCutBlock);
    ASSERT_EQ(kCutBlock.size(), 24u);
    xIo::xRepository::Mount(xIo::eFileName(folder / "state.sav"), xIo::eResourceName("/Save/Slot1/state.sav"), 0);
    for (const BlockRow& row : kRows) {
        const ChildRun child = RunUnderDefaultHandler([&] {
            ExtenderScene scene;
            ReportRecorder reports;
            const bool whole = Game::OutsideData::Run(kLoad, "/save/slot1/", [&] {
                xIo::xSdl::eReader reader(xIo::eResourceName("/save/slot1/state.sav"), 0);
                row.read(scene, reader);
            });
            std::string text = whole ? "whole" : "failed";
            for (const std::string& line : reports.lines)
                text += "|" + line;
            return text;
        });
        EXPECT_EQ(child.exitCode, 0) << row.kind;
        EXPECT_EQ(child.text.rfind("failed|Test/SaveLoad(0) : \"/save/slot1/state.sav\", ", 0), 0u)
            << row.kind << ": " << child.text;
        EXPECT_NE(child.text.find(": SDL: "), std::string::npos) << row.kind << ": " << child.text;
    }
    xIo::xRepository::Clear();
}

}  // namespace
