// The count of the NC_Quant passes and the hooks run as each begins.
#include "scene/scene/scene_quant_pass.h"

#include <algorithm>
#include <vector>

namespace xScene {
namespace {

template <class Hook>
void AddOnce(std::vector<Hook>& hooks, Hook hook)
{
    if (hook && std::find(hooks.begin(), hooks.end(), hook) == hooks.end())
        hooks.push_back(hook);
}

struct ePasses {
    std::vector<eQuantPassHook> hooks;
    std::vector<eSceneGoneHook> gone;
    uint64_t count = 0;
    // Passes begun and not ended: a handler may run another.
    int running = 0;
};

ePasses& Passes()
{
    static ePasses passes;
    return passes;
}

}  // namespace

void AddQuantPassHook(eQuantPassHook hook) { AddOnce(Passes().hooks, hook); }

void AddSceneGoneHook(eSceneGoneHook hook) { AddOnce(Passes().gone, hook); }

void xInternal::SceneGone(const eScene* scene)
{
    const std::vector<eSceneGoneHook>& gone = Passes().gone;
    for (size_t i = 0; i < gone.size(); ++i)
        gone[i](scene);
}

uint64_t QuantPass() { return Passes().count; }

bool InQuantPass() { return Passes().running > 0; }

void xInternal::EndQuantPass() { --Passes().running; }

void xInternal::BeginQuantPass(bool current)
{
    ePasses& passes = Passes();
    ++passes.count;
    ++passes.running;
    if (!current)
        return;
    // By index: a hook may add another.
    for (size_t i = 0; i < passes.hooks.size(); ++i)
        passes.hooks[i]();
}

}  // namespace xScene
