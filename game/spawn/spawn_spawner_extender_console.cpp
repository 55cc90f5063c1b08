// "vhDumpSpawnerExtender": for each entity of the raw that spawns, its two
// lists and its executors on the console.
#include "base/console.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_program_executor.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "game/utility/utility_describe.h"
#include "rix/value_pack.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "script/atom.h"
#include "script/conversion.h"

namespace Game {
namespace {

// Looks through the scene for entities whose raw id equals the first argument and which have a
// spawner extender, and prints one framed block of text for each. DumpAtom::Eval makes the walk,
// Dump writes the block of one entity and DumpExecutors the lines of one executor list. Both lists
// go through the same DumpExecutors, told apart only by the head text in front of each line.
constexpr xConsole::eMode kDump = 0;

void DumpExecutors(const char* head, const SpawnerExtender::Executors& executors)
{
    // A list may hold null entries, one for each name without a program, so fewer lines than names
    // can appear here.
    for (const auto& executor : executors)
        if (executor)
            xConsole::eWriter(kDump) << head << "{program id = " << executor->ProgramId().str()
                                     << ", name = " << executor->ClassName() << "}" << xConsole::endl;
}

void Dump(const xEntity::eEntity* entity, const SpawnerExtender& spawner)
{
    xConsole::eWriter(kDump) << "Spawner extender dump for entity: " << Utility::DescribeEntity(entity)
                             << xConsole::endl;
    xConsole::eWriter(kDump) << "Spawn progs names: " << spawner.SpawnPrograms() << xConsole::endl;
    xConsole::eWriter(kDump) << "Global Spawn progs: " << spawner.GlobalSpawnPrograms() << xConsole::endl;
    DumpExecutors("sp_executor", spawner.GetExecutors());
    DumpExecutors("global sp_executor", spawner.GetGlobalExecutors());
    xConsole::eWriter(kDump) << string(82, '=') << xConsole::endl;
}

class DumpAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // The result is packed before the scene is checked, so a caller that asked for one gets 0
        // even when there is no scene to walk.
        if (result)
            xRix::Pack(int32_t(0), result);
        string raw;
        // The argument may be left out: begin is read only when the range is not empty.
        if (begin != end)
            xScript::ArgGet(&raw, *begin, *this, "1");
        if (!xScene::eScene::the)
            return nullptr;
        const xEntity::xRaw::eId wanted(raw.c_str());
        for (const xEntity::eEntity* entity : xScene::eScene::the->Entities())
            if (const SpawnerExtender* spawner = Extender<SpawnerExtender>(entity);
                spawner && entity->RawId() == wanted)
                Dump(entity, *spawner);
        return nullptr;
    }
};

}  // namespace

// Each call allocates a new atom and hands it out as a plain pointer; nothing is kept here to free
// it.
xScript::eAtom* SpawnerExtender::MakeDumpCommand() { return new DumpAtom; }

}  // namespace Game
