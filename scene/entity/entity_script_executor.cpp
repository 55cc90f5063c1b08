// The scene's script executor and the collection of entity script classes.
#include "scene/entity/entity_script_executor.h"

#include <algorithm>

#include "base/format.h"
#include "io/name.h"
#include "scene/entity/entity_script_base.h"
#include "script/stack.h"

namespace xEntity {

eScriptExecutor::eScriptExecutor() = default;

eScriptExecutor::~eScriptExecutor()
{
    Bury();
    for (xScript::eInstance* instance : attached_) {
        Remove(instance);
        instance->Executor(nullptr);
    }
}

void eScriptExecutor::Quant()
{
    // No instance to run and none retired: the pass would change nothing.
    if (Items().empty() && retired_.empty())
        return;
    Bury();
    Execute();
    Bury();
}

xScene::eExtender::eQuantInfo eScriptExecutor::QuantInfo() const { return {xScene::ESQO_AfterEntities, -1}; }

string eScriptExecutor::GetDump() const { return format("threads: %1%") % ThreadsCount(); }

void eScriptExecutor::Attach(xScript::eInstance* instance)
{
    if (!instance || instance->Executor() == this)
        return;
    Detach(instance);
    instance->Executor(this);
    attached_.push_back(instance);
    if (instance->ThreadsCount() > 0)
        Add(instance);
}

eScriptExecutor* eScriptExecutor::Of(const xScript::eInstance* instance)
{
    // An executor of this kind makes the executor of what it attached null
    // when it goes: the one it can be is the current scene's.
    eScriptExecutor* current = instance ? SE_Find() : nullptr;
    return current && instance->Executor() == current ? current : nullptr;
}

void eScriptExecutor::Detach(xScript::eInstance* instance)
{
    xScript::eExecutor* executor = instance ? instance->Executor() : nullptr;
    if (!executor)
        return;
    executor->Remove(instance);
    if (eScriptExecutor* scripts = Of(instance))
        std::erase(scripts->attached_, instance);
    instance->Executor(nullptr);
}

void eScriptExecutor::Retire(std::unique_ptr<xScript::eInstance> instance, std::shared_ptr<const void> keep)
{
    if (!instance)
        return;
    eScriptExecutor* executor = Of(instance.get());
    Detach(instance.get());
    instance->Owner(nullptr);
    // A stack of the instance may be running further up: it must find the
    // instance there until it returns.
    if (executor && xScript::stack)
        executor->retired_.push_back({std::move(instance), std::move(keep)});
}

void eScriptExecutor::Bury()
{
    std::vector<eRetired> retired;
    retired.swap(retired_);
}

int eScriptExecutor::ThreadsCount() const
{
    int count = 0;
    for (const xScript::eInstance* instance : attached_)
        count += instance->ThreadsCount();
    return count;
}

int eScriptCollection::id = -1;

eScriptCollection::eScriptCollection() : xScript::eCollection(&StaticBase(), true) {}

eScriptCollection::~eScriptCollection() = default;

void eScriptCollection::GM_Create() { LoadCollection(xIo::eName<xIo::eResourceNameTag>("/set/script/"), ".es"); }

eScriptCollection& eScriptCollection::Get() { return *static_cast<eScriptCollection*>(GM_Get(id)); }

}  // namespace xEntity
