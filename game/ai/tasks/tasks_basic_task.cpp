// The shared part of the game's task classes.
#include "game/ai/tasks/tasks_basic_task.h"

#include "game/ai/ai_behaviour.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

void BasicTask::SetDynamicParams(DynamicParams*) {}

TaskStatus BasicTask::Update()
{
    if (answers_ && answers_->update)
        Status(*answers_->update);
    if (Status() != TaskStatus::Working && ForcesThinkAtEnd())
        if (Behaviour* behaviour = Extender<Behaviour>(Owner()))
            behaviour->ForceThink();
    return Status();
}

bool BasicTask::CanInterrupt() { return answers_ && answers_->canInterrupt ? *answers_->canInterrupt : true; }

void BasicTask::OnNotify(xEntity::eNotify&) {}
void BasicTask::OnStop() {}
void BasicTask::OnInit() {}
void BasicTask::OnStart() { Status(TaskStatus::Working); }
void BasicTask::OnAbort() {}

void BasicTask::CollectCandidates(CandidateList& candidates, StaticParams*)
{
    if (answers_)
        candidates.insert(candidates.end(), answers_->candidates.begin(), answers_->candidates.end());
}

Success* BasicTask::MakeSuccess(PathsFinder&, float allure, xEntity::eEntity* candidate)
{
    if (!answers_ || !answers_->accepted.count(candidate))
        return nullptr;
    return NewSuccess(allure, candidate);
}

bool BasicTask::ForcesThinkAtEnd() const { return false; }

bool BasicTask::LoadKey(xIo::xSdl::eReaderIterator&) { return false; }
void BasicTask::StoreKeys(xIo::xSdl::eWriter&) const {}

void BasicTask::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("base"))
            Task::Load(reader);
        else if (!LoadKey(it))
            SkipItem(it);
    }
}

void BasicTask::Store(xIo::xSdl::eWriter& writer) const
{
    {
        const auto block = writer["base"];
        Task::Store(writer);
    }
    StoreKeys(writer);
}

}  // namespace Game::AI
