// The stored blocks of embedded sub-tasks.
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"

#include "game/ai/ai_task.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

// Reads and writes the one sub-task a holder was running, under a key that names it. Loading
// resets the holder's current task first and returns the loaded one without making it current,
// which is left to the caller; null means the key belongs to none of them.
Task* LoadSubTask(Task& holder, xIo::xSdl::eReaderIterator& item, std::span<const SubTaskKey> subs)
{
    for (const SubTaskKey& sub : subs) {
        if (!item.IsKey(sub.key))
            continue;
        holder.ResetCurrentTask();
        sub.task->Load(item.Reader());
        return sub.task;
    }
    return nullptr;
}

// An inactive current task is skipped silently; the warning is for one that is not listed.
void StoreSubTask(const Task& holder, xIo::xSdl::eWriter& writer, std::span<const StoredSubTask> subs,
                  const xDebug::eWhere& where)
{
    const Task* current = holder.CurrentTask();
    if (!current)
        return;
    for (const StoredSubTask& sub : subs) {
        if (current != sub.task)
            continue;
        if (sub.task->IsActive()) {
            const auto block = writer[sub.key];
            sub.task->Store(writer);
        }
        return;
    }
    xDebug::Warning(0, where, "Undefined current task.");
}

}  // namespace Game::AI
