// The script extender: its instance, the handler table, notifications.
#include "scene/entity/entity_script_extender.h"

#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_script_executor.h"
#include "scene/entity/entity_script_values.h"
#include "scene/scene/scene_sound.h"
#include "script/stack.h"

namespace xEntity {

namespace {

// The index of the instance's function of exactly that name; -1 when none.
int FindFunction(const xScript::eInstance& instance, const string& name)
{
    const auto& table = instance.FunctionTable();
    // Empty slots of the table are skipped but still counted, so the result can be passed to
    // Execute as it is.
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].function && table[i].function->name == name)
            return int(i);
    return -1;
}

}  // namespace

eScriptExtender::eScriptExtender()
    : instance_(std::make_unique<xScript::eInstance>(&eScriptCollection::Get(), nullptr, nullptr))
{
}

eScriptExtender::~eScriptExtender()
{
    // A script of the instance may be what destroys the entity: the
    // instance then stays with the executor, and the modules its code lives
    // in with it, until that script has returned.
    eScriptExecutor::Retire(std::move(instance_), std::move(modules_));
}

const char* eScriptExtender::Name() const { return "script"; }

const char* eScriptExtender::FullName() const { return "script"; }

int eScriptExtender::FastId()
{
    static const int id = NextFastId();
    return id;
}

eResource* eScriptExtender::NewObject(unsigned long) const { return new eScriptExtender; }

void eScriptExtender::MakeInstance(const eResource* prototype, unsigned long)
{
    const auto* source = dynamic_cast<const eScriptExtender*>(prototype);
    if (!source)
        return;
    // Off its executor before the copy overwrites its threads, so that the executor never holds an
    // instance whose content was swapped beneath it.
    eScriptExecutor::Detach(instance_.get());
    *instance_ = *source->instance_;
    // Owner and executor are set anew at NOTIFY_OWNER_SET. A leftover executor would make Attach
    // return at once, and the threads would not be run.
    instance_->Owner(nullptr);
    instance_->Executor(nullptr);
    // Sharing the table works because the copied instance has the same functions at the same
    // indexes.
    handlers_ = source->handlers_;
    modules_ = source->modules_;
}

void eScriptExtender::OnNotify(eNotify& notify)
{
    if (uint32_t(notify) == NOTIFY_OWNER_SET) {
        instance_->Owner(Owner());
        // A raw owner is a prototype, whose script must not run. Outside a scene there is no
        // executor, and the instance stays unattached.
        if (Owner() && !Owner()->Raw())
            if (eScriptExecutor* executor = eScriptExecutor::Get())
                executor->Attach(instance_.get());
        NotifyScript(eNotifyScriptId{nullptr, -1}, 0);
        return;
    }
    if (Notify<NC_SetupRaw>()) {
        BuildHandlers();
    } else if (Notify<NC_Placement>()) {
        // Playing sounds follow the entity; an invalid handle means the sound is linked but not
        // playing.
        for (const eLinkedSound& linked : sounds_)
            if (linked.handle.IsValid())
                xScene::xSound::UpdatePosition(linked.handle, Owner()->Position());
    } else if (Notify<NC_Destroy>()) {
        for (const eLinkedSound& linked : sounds_)
            if (linked.handle.IsValid())
                xScene::xSound::Stop(linked.handle, false);
        sounds_.clear();
    } else if (Notify<NC_DebugInfo>()) {
    } else if (Notify<NC_Rix>()) {
    }
}

void eScriptExtender::BuildHandlers()
{
    auto handlers = std::make_shared<eHandlers>();
    // With "spawn" of id 3 as the first class handled and "@spawn" at function index 5, byKind
    // grows to four elements, byKind[3] is 0 and entries[0] is {"spawn", 5}.
    for (const eNotifyScript::eInfo& info : eNotifyScript::IR_Infos()) {
        const int function = info.key.name ? FindFunction(*instance_, string("@") + info.key.name) : -1;
        // The bit is pushed before the class can be skipped, which keeps present in step with the
        // registration order.
        handlers->present.push_back(function >= 0);
        if (function < 0 || info.key.id < 0)
            continue;
        // Ids may come in any order, so the table grows on demand and the gaps are filled with -1,
        // meaning no handler.
        if (handlers->byKind.size() <= size_t(info.key.id))
            handlers->byKind.resize(size_t(info.key.id) + 1, -1);
        handlers->byKind[size_t(info.key.id)] = int(handlers->entries.size());
        handlers->entries.emplace_back(info.key.name, function);
    }
    handlers_ = std::move(handlers);
}

void eScriptExtender::OnNotifyScript(eNotifyScript& notify, int)
{
    const eNotifyScriptId id = notify.IR_Id();
    int function = -1;
    // An id past the end of byKind has no handler, and neither has any id before the table is
    // built. A class without an id is searched by name on each notification instead, as
    // BuildHandlers leaves it out of the table.
    if (id.id >= 0) {
        if (handlers_ && size_t(id.id) < handlers_->byKind.size() && handlers_->byKind[size_t(id.id)] >= 0)
            function = handlers_->entries[size_t(handlers_->byKind[size_t(id.id)])].second;
    } else if (id.name) {
        function = FindFunction(*instance_, string("@") + id.name);
    }
    if (function >= 0)
        RunHandler(function, &notify);
}

void eScriptExtender::RunHandler(int function, eNotifyScript* notify)
{
    xScript::eStack* stack = xScript::eStack::Create(instance_.get());
    // The entity below the notification: the handler finds its entity
    // (xEntity::ScriptContextEntity) also after it waited.
    stack->ContextPush(ScriptManipulator(Owner()));
    if (notify)
        stack->ContextPush(ScriptManipulator(*notify));
    // The stack is handed over here and not touched afterwards: the handler may wait and go on
    // long after this call.
    instance_->Execute(function, stack, nullptr, false, nullptr);
}

}  // namespace xEntity
