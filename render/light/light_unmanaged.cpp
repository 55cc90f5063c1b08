// The unmanaged mode: a caller's own lights in place of the scene's.
#include <utility>
#include <vector>

#include "render/light/light_local.h"

namespace xRender::xLight {

namespace {

bool managed = true;
std::vector<eLight*> savedLights;
eDesc savedMain;

}  // namespace

void ManagedState(bool state)
{
    // Again in force: freeing now would free lights the light views own,
    // saving now would lose the scene's list.
    if (state == managed)
        return;
    managed = state;
    if (managed) {
        std::vector<eLight*> own;
        own.swap(visibles);
        for (eLight* light : own)
            delete light;
    } else {
        savedMain = NullDesc();
    }
    std::swap(*Get(LIGHT_MAIN), savedMain);
    visibles.swap(savedLights);
}

void AddUnmanaged(const eDesc& desc)
{
    eLight* light = new eLight;
    light->desc = desc;
    visibles.push_back(light);
}

}  // namespace xRender::xLight
