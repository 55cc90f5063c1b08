// The script object "app": what its handler declares, in its order.
#include "app/app_wrapper.h"

#include <typeinfo>

#include "app/app_info.h"
#include "base/event.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/value_pack.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_manager.h"
#include "ui/pages.h"

namespace xUi {

namespace {

constexpr uint32_t kEventQuit = 16;

// A text that requests only read: not stored, sets and loads ignored.
void ReadOnly(const char* name, const string& value)
{
    xRix::Param(name, &typeid(string), xRix::eValueInfo::ZERO);
    if (!xRix::eContext::current)
        return;
    xRix::eContext& context = *xRix::eContext::current;
    context.PrepareIO();
    if (context.action == xRix::eActionGet && context.value != nullptr)
        xRix::Pack(value, context.value);
}

// The result value of the call being answered; null for other requests.
xRix::eValue* CallResult()
{
    xRix::xRequest::eRequest* request = xRix::eContext::current ? xRix::eContext::current->request : nullptr;
    return request != nullptr && request->Kind() == xRix::xRequest::eKindCall
               ? static_cast<xRix::xRequest::eCall*>(request)->result
               : nullptr;
}

template <class T>
void Answer(const T& result)
{
    if (xRix::eValue* value = CallResult())
        xRix::Pack(result, value);
}

// Declares a function whose parameters the body declares; true when the
// request calls it now.
template <class Parameters>
bool Function(const char* name, const std::type_info* result, Parameters&& parameters)
{
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx(name, result, call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall:
        parameters();
        return call.PopForCall();
    default:
        return false;
    }
}

void NoParameters() {}

void CommandLine()
{
    string name;
    if (Function("KeyExist", &typeid(bool), [&name] { xRix::Param("name", name); }))
        Answer(xApp::CmdLineArg(name.c_str()) != nullptr);
    if (!xRix::SublevelBegin("keys"))
        return;
    for (int i = 0; i < xApp::CmdArgCount(); ++i) {
        if (!Function(xApp::CmdLineArgName(i), &typeid(string), NoParameters))
            continue;
        const char* value = xApp::CmdLineArg(i);
        Answer(string(value != nullptr ? value : ""));
    }
    xRix::SublevelEnd();
}

// Loads the location at once, in game mode with a first quant; the
// difficulty is read and not used.
void SceneStart(const string& location)
{
    const xScene::eLocation where(location);
    xScene::eManager manager(xScene::eManager::M_GAME_MODE);
    manager.Background(where.Resource("background"));
    manager.Prepare(where).Process();
}

}  // namespace

eAppWrapper* eAppWrapper::Get()
{
    static eAppWrapper wrapper;
    return &wrapper;
}

void eAppWrapper::RIX_Handle()
{
    ReadOnly("product", xApp::Product());
    ReadOnly("version", xApp::Version());
    xRix::eContext* context = xRix::eContext::current;
    if (context == nullptr || (context->request->kind & xRix::xRequest::eFunctionBit) == 0 ||
        (context->request->kind & xRix::xRequest::eDone) != 0)
        return;
    context->Close();
    if (xRix::SublevelBegin("cmdline")) {
        CommandLine();
        xRix::SublevelEnd();
    }
    string location;
    string difficulty = "easy";
    if (Function("SceneStart", &typeid(void), [&] {
            xRix::Param("location", location);
            xRix::Param("diff", difficulty);
        }))
        SceneStart(location);
    if (Function("Quit", &typeid(void), NoParameters))
        ::eEvent(kEventQuit).Send();
    if (xRix::SublevelBegin("page")) {
        string page;
        if (Function("Show", &typeid(void), [&page] { xRix::Param("name", page); }))
            xPage::Show(page.c_str(), false);
        if (Function("Back", &typeid(void), NoParameters))
            xPage::Back(true);
        xRix::SublevelEnd();
    }
}

}  // namespace xUi
