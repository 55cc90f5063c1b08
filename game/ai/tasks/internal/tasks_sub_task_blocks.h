#pragma once
// The stored blocks of the sub-tasks that a task embeds: the running one
// is stored under its key, and a block read back loads that sub-task,
// which the caller makes current again without starting it.
//
//     const Game::AI::SubTaskKey subs[] = {{"pursuetask", &pursuit}, {"rotatetask", &turn}};
//     if (Task* loaded = LoadSubTask(*this, item, subs)) currentTask_ = loaded;
//     const Game::AI::StoredSubTask stored[] = {{"pursuetask", &pursuit}, {"rotatetask", &turn}};
//     StoreSubTask(*this, writer, stored, kStoreWhere);   // a stranger current: warned, not stored
#include <span>

#include "base/debug.h"
#include "game/game_api.h"

namespace xIo::xSdl {
class eReaderIterator;
class eWriter;
}  // namespace xIo::xSdl

namespace Game::AI {

class Task;

struct SubTaskKey {
    const char* key;
    Task* task;
};
struct StoredSubTask {
    const char* key;
    const Task* task;
};

// The item's sub-task loaded after the holder's current one was stopped;
// null (nothing read) when the item is no sub-task's key.
GAME_LOCAL Task* LoadSubTask(Task& holder, xIo::xSdl::eReaderIterator& item, std::span<const SubTaskKey> subs);
// The holder's current sub-task under its key while it is active; a
// current task that is none of them is a level-0 warning "Undefined
// current task." and nothing is written for it.
GAME_LOCAL void StoreSubTask(const Task& holder, xIo::xSdl::eWriter& writer, std::span<const StoredSubTask> subs,
                             const xDebug::eWhere& where);

}  // namespace Game::AI
