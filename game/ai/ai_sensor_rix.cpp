// The sensor in reflection: its radius and three functions over its visors.
#include <exception>
#include <type_traits>

#include "base/console.h"
#include "game/ai/ai_sensor.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/value_pack.h"

namespace Game::AI::Vision {
namespace {

constexpr xConsole::eMode kPlain = 0;

// Declares the function with one text argument "VisorName" when given
// one; when the request calls it now, runs it with the argument read, its
// answer packed while the call's context lives.
template <class Run>
void Serve(const char* function, const std::type_info* result, bool named, Run run)
{
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx(function, result, call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall: {
        string visorName;
        if (named)
            xRix::Param("VisorName", visorName);
        if (!call.PopForCall())
            break;
        if constexpr (std::is_same_v<decltype(run(visorName)), bool>) {
            const bool answer = run(visorName);
            auto* request = static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request);
            if (request && request->result)
                xRix::Pack(answer, request->result);
        } else {
            run(visorName);
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace

void Sensor::RIX_Handle()
{
    eExtender::RIX_Handle();
    if (xRix::SublevelBegin("Sensor")) {
        xRix::Param("ViewRadius", viewRadius);
        xRix::SublevelEnd();
    }
    // The functions answer function requests not yet done alone.
    const xRix::eContext* context = xRix::eContext::current;
    const uint32_t kind = context && context->request ? context->request->kind : 0;
    if (!(kind & xRix::xRequest::eFunctionBit) || (kind & xRix::xRequest::eDone))
        return;
    try {
        Serve("CreateVisor", &typeid(bool), true, [&](const string& name) {
            if (FindVisor(name)) {
                xDebug::Warning(0, kWarnWhere, "Visor " + name + " already exist");
                return false;
            }
            AddVisor(name);
            return true;
        });
        Serve("DestroyVisor", &typeid(void), true, [&](const string& name) { RemoveVisor(name); });
        Serve("EnumAllVisors", &typeid(void), false, [&](const string&) {
            for (size_t i = 0; i < visors_.size(); ++i)
                xConsole::eWriter(kPlain) << "Visor #" << unsigned(i + 1) << " : " << visors_[i]->GetName()
                                          << xConsole::endl;
        });
    } catch (const std::exception& error) {
        xDebug::Warning(0, kWarnWhere, error.what());
    }
}

}  // namespace Game::AI::Vision
