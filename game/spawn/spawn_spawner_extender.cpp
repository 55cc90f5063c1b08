// The spawner extender: its lists and the executors made from them, the
// game quant, the last group at the owner's death and what the interface
// is shown.
#include "game/spawn/spawn_spawner_extender.h"

#include <cstdint>

#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_program.h"
#include "game/gamestates/gamestates_application.h"
#include "game/spawn/spawn_global_programs_db.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/spawn/spawn_program_executor.h"
#include "game/spawn/spawn_lair_executor.h"
#include "loombase/quant.h"
#include "scene/entity/entity_extenders.h"
#include "scene/scene/scene_quant_pass.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"

namespace Game {

// Runs the spawn programs named in an entity's two lists, one for the mission and one global.
// Build turns each name into an executor, and OnNotify drives the executors on each quant in game
// mode. After a quant, Idle may enter a lone lair executor in IdleSpawners and ask the entity's
// table to let this extender rest; Wake undoes both and has to come before any change to the
// lists. When the owner's health reaches zero, PostSpawn has one program release its last group.
SpawnProgramCollectionBase* MissionProgramCollection() { return SpawnProgramCollection::Get(); }

SpawnProgramCollectionBase* GlobalProgramCollection() { return &Application::Instance().GetGlobalSpawnPrograms(); }

SpawnerExtender::SpawnerExtender() = default;

SpawnerExtender::~SpawnerExtender()
{
    // The owner's table may be going: only the list is left.
    if (idle_)
        Internal::IdleSpawners::Remove(this);
}

int SpawnerExtender::FastId()
{
    // The id is drawn on the first call and shared by all instances; drawing on each call would
    // give the class a new id every time.
    static const int id = xEntity::NextFastId();
    return id;
}

void SpawnerExtender::OnNotify(xEntity::eNotify& notify)
{
    // The quant first: it comes every frame.
    if (Notify<xEntity::NC_Quant>()) {
        if (idle_) {
            // Counted at the pass's start (its idle span was taken by
            // another extender of the table, or ran out); one sent by hand
            // between passes is a quant of its own.
            if (Internal::IdleSpawners::Counted() && xScene::InQuantPass())
                return;
            Wake();
        }
        const xScene::eScene* scene = xScene::eScene::the;
        if (scene && scene->GameMode()) {
            // Quant goes first because it may build the executors, and Idle declines while a list
            // has names but no executors.
            Quant(Owner());
            Idle();
        }
    } else if (Notify<xEntity::NC_Quantable>()) {
        // In or out of the scene's quant: the pass decides again.
        Wake();
    } else if (Notify<NC_HealthZero>()) {
        PostSpawn(Owner());
    } else if (Notify<xEntity::NC_Rix>()) {
    }
}

void SpawnerExtender::MakeInstance(const eResource* prototype, unsigned long key)
{
    Wake();
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const SpawnerExtender*>(prototype);
    if (!source || source == this)
        return;
    // Only the names are copied. The source's executors were made for its own owner; Quant makes
    // this instance's executors when it finds names without any.
    spawnPrograms_ = source->spawnPrograms_;
    globalSpawnPrograms_ = source->globalSpawnPrograms_;
}

void SpawnerExtender::Build(Executors& executors, const string& names, SpawnProgramCollectionBase* collection,
                            xEntity::eEntity* owner)
{
    executors.clear();
    size_t at = 0;
    while (at < names.size()) {
        // Clamping to the size lets the last name end without a space. In "wolves  bears" with two
        // spaces, the first name spans 0 to 6, the search from 7 finds an empty piece that is
        // skipped, and the second name spans 8 to 13.
        const size_t end = std::min(names.find(' ', at), names.size());
        if (end > at) {
            const eTag id(names.substr(at, end - at));
            SpawnProgram* program = collection ? collection->Find(id.str()) : nullptr;
            // A name without a program still gets a null entry. This keeps the list from being
            // empty, which Quant would take as a reason to build it again every time.
            executors.push_back(program ? program->CreateExecutor(id, owner, collection) : nullptr);
        }
        at = end + 1;
    }
}

void SpawnerExtender::SetSpawnPrograms(const string& names)
{
    // Wake has to precede the clear: the idle entry was given a raw pointer to an executor that
    // the clear may destroy.
    Wake();
    executors_.clear();
    // Quant passes spawnPrograms_ itself as names; assigning a string to itself leaves it intact,
    // so Build can still read it.
    spawnPrograms_ = names;
    Build(executors_, names, MissionProgramCollection(), Owner());
}

void SpawnerExtender::SetGlobalSpawnPrograms(const string& names)
{
    Wake();
    globalExecutors_.clear();
    globalSpawnPrograms_ = names;
    Build(globalExecutors_, names, GlobalProgramCollection(), Owner());
}

void SpawnerExtender::GetSpawnInfo(std::vector<SpawnInfo>& out) const
{
    out.clear();
    xEntity::eEntity* owner = Owner();
    for (const Executors* list : {&executors_, &globalExecutors_})
        for (const auto& executor : *list) {
            SpawnProgram* program = executor ? executor->Program() : nullptr;
            // Programs that are gone or cannot spawn for this owner now are left out, so positions
            // in the result need not match positions in the name lists.
            if (!program || !program->CanSpawn(owner))
                continue;
            out.push_back(SpawnInfo{executor->SpawnedRawId().c_str(), executor->AliveCount(), executor->MaxCount()});
        }
}

void SpawnerExtender::Quant(xEntity::eEntity* owner)
{
    // A building with pieces still to be built and an upgrade below 1 does not spawn. From upgrade
    // 1 on, remaining pieces no longer hold it back.
    if (const Building* building = building_.Get(owner);
        building && !building->toBuildPieces.empty() && building->CurrentUpgrade() < 1)
        return;
    if (executors_.empty() && !spawnPrograms_.empty())
        SetSpawnPrograms(spawnPrograms_);
    for (const auto& executor : executors_) {
        if (!executor)
            continue;
        const SpawnProgram* program = executor->Program();
        if (!program || !(program->id == executor->ProgramId())) [[unlikely]] {
            // Deleted or renamed: the whole list again, walked next quant.
            SetSpawnPrograms(spawnPrograms_);
            // The rebuild has just cleared the vector this loop walks, so taking another step
            // would use dead iterators.
            break;
        }
        executor->Quant(owner);
    }
    if (globalExecutors_.empty() && !globalSpawnPrograms_.empty())
        SetGlobalSpawnPrograms(globalSpawnPrograms_);
    for (const auto& executor : globalExecutors_)
        if (executor)
            executor->Quant(owner);
}

void SpawnerExtender::Idle()
{
    xEntity::eEntity* owner = Owner();
    xEntity::eExtenders* table = owner ? owner->Extenders() : nullptr;
    if (idle_ || !table || !owner->UsingQuant())
        return;
    // Names without executors still need a Quant to build them, so the extender must not rest yet.
    if ((executors_.empty() && !spawnPrograms_.empty()) || (globalExecutors_.empty() && !globalSpawnPrograms_.empty()))
        return;
    // One lair's executor alone: several would have to be asked all before
    // any counts.
    LairSpawnProgramExecutor* lone = nullptr;
    int count = 0;
    bool mission = false;
    for (const Executors* list : {&executors_, &globalExecutors_})
        for (const auto& executor : *list) {
            if (!executor)
                continue;
            lone = dynamic_cast<LairSpawnProgramExecutor*>(executor.get());
            // An executor of another kind, or a second one in either list, rules resting out. Null
            // entries are not counted: one lair program beside an unknown name still qualifies.
            if (!lone || ++count > 1)
                return;
            mission = list == &executors_;
        }
    if (!lone)
        return;
    idle_ = true;
    const uint64_t stamp = xEntity::eExtenders::ChangeStamp();
    // The entry is given raw pointers to this extender and its executor, so it must be taken off
    // before either goes; Wake and the destructor do that.
    Internal::IdleSpawners::Add({this, owner, lone, xScene::eScene::the, building_.Get(owner), stamp, mission});
    table->QuantIdle(this, eQuantImpl::current, INT32_MAX);
}

void SpawnerExtender::Wake()
{
    // Callers may wake without asking first: when the extender is not idle there is no entry to
    // remove and no table to tell.
    if (!idle_)
        return;
    idle_ = false;
    Internal::IdleSpawners::Remove(this);
    if (xEntity::eEntity* owner = Owner(); owner && owner->Extenders())
        owner->Extenders()->QuantWake(this);
}

void SpawnerExtender::PostSpawn(xEntity::eEntity* owner)
{
    // The candidates are gathered before the draw, so the choice falls only on programs that have
    // a last group.
    std::vector<SpawnProgramExecutor*> posting;
    for (const Executors* list : {&executors_, &globalExecutors_})
        for (const auto& executor : *list) {
            const SpawnProgram* program = executor ? executor->Program() : nullptr;
            if (program && program->HasPostSpawn())
                posting.push_back(executor.get());
        }
    if (posting.empty())
        return;
    // The remainder selects the candidate: with three of them, a draw of 7 gives 7 % 3 = 1, the
    // second. The empty case has returned above, as a remainder by zero is undefined.
    posting[xRnd::randomizer->Next() % posting.size()]->ForceSpawn(owner);
}

}  // namespace Game
