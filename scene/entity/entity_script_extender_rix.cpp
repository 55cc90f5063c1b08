// The script extender's reflection: the linked sounds and the script's
// functions offered as reflected functions.
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "io/name.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_script_extender.h"
#include "scene/entity/entity_script_values.h"
#include "scene/scene/scene_sound.h"
#include "script/stack.h"

namespace xEntity {

namespace {

// Answers reflection requests about functions on two sub-levels: "sound" links, plays and stops
// named sounds, "[external]" offers the script's own functions. The same code serves listings and
// calls: each function is declared with its parameters, and its body runs only when PopForCall
// says that a call is complete. Between steps the code checks whether the request has been
// answered, so that one call does not reach a second function. A called script function gets a new
// stack with the entity as its context.
constexpr xDebug::eWhere kUnknownSound{"entity_script_extender", __LINE__};

// Whether the request being answered is about functions, and has not been
// answered yet.
bool FunctionRequest()
{
    const xRix::eContext* c = xRix::eContext::current;
    return c && c->request && !c->request->Done() && (c->request->kind & xRix::xRequest::eFunctionBit);
}

// Without a context or request there is nothing to answer, which counts as answered and ends the
// callers' work.
bool Answered()
{
    const xRix::eContext* c = xRix::eContext::current;
    return !c || !c->request || c->request->Done();
}

// The result of the call being answered; null for other requests.
xRix::eValue* CallResult()
{
    // Needs a current context with a request. The cast is valid only for a request of the call
    // kind, hence the test.
    xRix::xRequest::eRequest* request = xRix::eContext::current->request;
    return request->Kind() == xRix::xRequest::eKindCall ? static_cast<xRix::xRequest::eCall*>(request)->result
                                                        : nullptr;
}

// Declares a parameter holding its value box: read by listings, written
// by calls.
void ServeArgument(const string& name, xRix::eValue& value)
{
    // An empty box has no type of its own and is declared as a plain eValue, so it can take a
    // value of any type.
    const std::type_info* type = value.Type() ? value.Type() : &typeid(xRix::eValue);
    const xRix::eAction action = xRix::Param(name.c_str(), type, xRix::eValueInfo::ZERO);
    xRix::eContext& c = *xRix::eContext::current;
    // Without a value box the request wants the declaration alone.
    if (!c.value)
        return;
    if (action == xRix::eActionGet)
        *c.value = value;
    else if (action == xRix::eActionSet)
        value = *c.value;
}

// A text parameter of a function, with how it is offered (null: as text).
struct eTextParam {
    const char* name;
    string* value;
    const xRix::eValueInfo* info = nullptr;
};

// Declares a function with text parameters; true when it is to run now.
bool TextFunction(const char* function, std::initializer_list<eTextParam> parameters)
{
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx(function, &typeid(void), call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall:
        // The parameters are declared for listings too. In a call this is where the caller's
        // strings are filled, so it must happen before PopForCall.
        for (const eTextParam& parameter : parameters)
            xRix::Param(parameter.name, *parameter.value, parameter.info);
        return call.PopForCall();
    default:
        return false;
    }
}

// The choices of a linked-sound name: none, then every linked sound's name.
void LinkedSoundNames(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason)
{
    // The empty first entry lets an editor show that no sound is chosen.
    items.items.push_back("");
    for (const eScriptExtender::eLinkedSound& linked : static_cast<const eScriptExtender*>(data)->Sounds())
        items.items.push_back(linked.name.c_str());
}

}  // namespace

eScriptExtender::eLinkedSound* eScriptExtender::FindSound(const eTag& name)
{
    // When a name was linked more than once, the earliest link is found.
    for (eLinkedSound& linked : sounds_)
        if (linked.name == name)
            return &linked;
    return nullptr;
}

void eScriptExtender::RIX_Handle()
{
    if (!FunctionRequest())
        return;
    if (xRix::SublevelBegin("sound")) {
        HandleSounds();
        xRix::SublevelEnd();
    }
    // The sound level may have taken the request; going on would offer an answered request to the
    // script's functions.
    if (Answered())
        return;
    if (xRix::SublevelBegin("[external]")) {
        HandleExternal();
        xRix::SublevelEnd();
    }
}

void eScriptExtender::HandleSounds()
{
    string name;
    string sound;
    if (TextFunction("Link", {{"name", &name}, {"sound", &sound}})) {
        // An empty sound name links nothing, but the call still counts as handled.
        if (!sound.empty()) {
            xScene::xSound::Preload(sound);
            sounds_.push_back({eTag(name), xAudio::xSound::eHandle(), sound});
        }
        return;
    }
    const xRix::eValueInfo linkedName = xRix::MakeSelectInfo(LinkedSoundNames, this);
    // In a listing TextFunction returns false each time, so the loop declares all three. In a call
    // it stops at the function that was named.
    for (const char* function : {"Play", "Loop", "Stop"}) {
        if (!TextFunction(function, {{"name", &name, &linkedName}}))
            continue;
        eLinkedSound* linked = FindSound(eTag(name));
        if (!linked) {
            xDebug::Warning(0, kUnknownSound, format("sound/%1%: unknown linked sound %2%") % function % name);
            return;
        }
        if (string(function) == "Stop") {
            if (linked->handle.IsValid())
                xScene::xSound::Stop(linked->handle, false);
            // The handle is emptied but the link stays, so the sound can be played again by name
            // and placement changes no longer touch it.
            linked->handle = xAudio::xSound::eHandle();
        } else {
            // Play and Loop share this path and differ only in the loop argument: "Loop" gives
            // true, "Play" false.
            linked->handle = xScene::xSound::Start(xIo::eResourceName(linked->sound), Owner()->Position(),
                                                   string(function) == "Loop", Owner(), nullptr);
        }
        return;
    }
}

void eScriptExtender::HandleExternal()
{
    const auto& table = instance_->FunctionTable();
    // The index is the position in the function table, which Execute expects, so empty slots are
    // skipped without renumbering. The loop ends once a function has answered.
    for (size_t index = 0; index < table.size() && !Answered(); ++index) {
        const xScript::eFunction* function = table[index].function;
        if (!function)
            continue;
        xRix::eContext call(nullptr, true);
        const xRix::eFunctionAction action = xRix::FunctionEx(function->name.c_str(), &typeid(xRix::eValue), call);
        if (action != xRix::eFunctionArgs && action != xRix::eFunctionCall)
            continue;
        // A copy, so that the values of a call do not overwrite the function's declared defaults.
        // An argument the call does not set keeps its default: with parameters a = 1 and b = 2, a
        // call setting b to 5 runs with 1 and 5.
        std::vector<xScript::eFunction::eArg> arguments = function->parameters;
        for (xScript::eFunction::eArg& argument : arguments)
            ServeArgument(argument.name, argument.value);
        // False for a listing, which then moves on to the next function.
        if (!call.PopForCall())
            continue;
        xRix::eValue* result = CallResult();
        xScript::eStack* stack = xScript::eStack::Create(instance_.get());
        // The entity is pushed as for a notification handler, so ScriptContextEntity finds it here
        // too.
        stack->ContextPush(ScriptManipulator(Owner()));
        instance_->Execute(int(index), stack, &arguments, false, result);
    }
}

}  // namespace xEntity
