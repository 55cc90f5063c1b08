// The quest threads: their script base, the runs of quest code and the
// threads in saved games.
#include "game/questmanagement/questmanagement_quest_threads.h"

#include <algorithm>

#include "game/questmanagement/questmanagement_quests.h"
#include "game/stdlib/stdlib_report.h"
#include "scene/entity/entity_script_base.h"
#include "scene/scene/scene_events.h"
#include "script/base.h"
#include "script/error_marker.h"
#include "script/load.h"
#include "script/stack.h"

namespace Game {
namespace {

// Runs compiled quest code as threads of one script instance and keeps the ids of those that have
// not ended. Compile turns text into an atom that the caller owns, Run executes it and lists the
// thread if one remains, and Quant advances the threads and drops the ended ids. Threads refer to
// atoms they do not own, so an owner calls Stop with its atom before freeing it. The quests are
// initialised from here too, by the game mode event or by Load.
constexpr xDebug::eWhere kNotCompiled{"QuestManagement/QuestThreads", 0};

}  // namespace

namespace QuestInternal {
namespace {

xScript::eTimer* MakeQuantTimer() { return new xScript::eQuantTimer; }

}  // namespace

// The base is built on the first call and shared by every later one. Both the script collection
// and the instance keep to this same object.
xScript::eBase& QuestScriptBase()
{
    static xScript::eBase base(&xEntity::StaticBase(), &MakeQuantTimer);
    return base;
}

QuestScripts::QuestScripts() : scripts(&QuestScriptBase(), true) {}

}  // namespace QuestInternal

// QuestScripts is the first base class, so its scripts member is already constructed when its
// address goes to eInstance. Moving that base further down the list would break this.
QuestThreads::QuestThreads() : xScript::eInstance(&scripts, nullptr, &QuestInternal::QuestScriptBase())
{
    SetHandler(xScene::EVENT_GAME_MODE_AFTER);
}

QuestThreads::~QuestThreads() { StopAll(); }

xScene::eExtender::eQuantInfo QuestThreads::QuantInfo() const { return {xScene::ESQO_BeforeEntities, 0}; }

xScene::eExtenderStorePlace QuestThreads::StorePlace() const { return xScene::ESP_State; }

void QuestThreads::Quant()
{
    Checkup();
    if (running_.empty())
        return;
    // Mostly none ended: then the ids stand, in their order, among the
    // threads', found in one walk.
    size_t found = 0;
    // Ids 3, 5, 8 against threads 3, 5, 8 give found = 3, and nothing is erased. If 5 has ended, 3
    // matches, 8 does not match 5, and found stays 1, so the slower pass below runs and leaves 3,
    // 8.
    for (const eThread& thread : Threads())
        if (found < running_.size() && thread.id == running_[found])
            ++found;
    if (found == running_.size())
        return;
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [this](int32_t id) { return !Executing(id); }),
                   running_.end());
}

void QuestThreads::Destroy()
{
    StopAll();
    running_.clear();
}

void QuestThreads::HandleEvent(eEvent& event)
{
    if (static_cast<uint32_t>(event) != xScene::EVENT_GAME_MODE_AFTER)
        return;
    if (Quests* quests = Quests::Get())
        quests->Init();
}

void QuestThreads::Load(xIo::xSdl::eReader& reader)
{
    if (Quests* quests = Quests::Get())
        quests->Init();
    // The quests have just been initialised, so the event is no longer heard; otherwise it would
    // initialise them again over the loaded state.
    SetHandler(xScene::EVENT_GAME_MODE_AFTER, false);
    running_.clear();
    eInstance::Load(reader);
    // The list is not stored itself. It is rebuilt in the order of Threads(), which the walk in
    // Quant relies on.
    for (const eThread& thread : Threads())
        running_.push_back(thread.id);
}

void QuestThreads::Store(xIo::xSdl::eWriter& writer, const eResource*) const { eInstance::Store(writer); }

void QuestThreads::Stop(const xScript::eAtom* code)
{
    if (!code)
        return;
    // The ids are gathered first, because stopping a thread while walking Threads() would change
    // the list under the loop.
    std::vector<eExecId> stopping;
    for (const eThread& thread : Threads())
        if (!thread.stack->Frames().empty() && thread.stack->Frames().front().atom == code)
            stopping.push_back(thread.id);
    for (eExecId& id : stopping) {
        // The id is copied before the call, so the erase does not depend on what Stop leaves in
        // it.
        const int32_t stopped = id;
        Stop(id);
        running_.erase(std::remove(running_.begin(), running_.end(), stopped), running_.end());
    }
}

std::unique_ptr<xScript::eAtom> QuestThreads::Compile(const string& text)
{
    // This object stays in force until the function returns, so LoadAtom works with this
    // instance's collection and base.
    const xScript::eChangeCollection compiling(Collection(), Base());
    string error;
    std::unique_ptr<xScript::eAtom> code(xScript::LoadAtom(text, &error));
    if (!code)
        ReportError(kNotCompiled, "Quest script: compilation failed (" + error + ")");
    return code;
}

void QuestThreads::Run(const xScript::eAtom* code, xRix::eValue* result)
{
    if (!code)
        return;
    const eExecId id = ExecuteCode(code, result);
    // A negative id means there is no thread to follow, so it is not listed.
    if (id >= 0)
        running_.push_back(id);
}

}  // namespace Game
