// The scene's active lights: the pool of animated light views, their
// quant, the frame's light list, its debugging drawing and the checksum.
#include "scene/view/view_active_lights.h"

#include <algorithm>

#include "render/context/operation_id.h"
#include "render/draw/line.h"
#include "render/light/light_local.h"
#include "scene/bone/bone.h"
#include "scene/scene/scene_syncer.h"
#include "scene/view/internal/view_lights.h"
#include "scene/view/view_light.h"

namespace xView {

namespace {

constexpr int kFirstSize = 1024;
constexpr int kGrowStep = 512;

}  // namespace

eActiveLights::eActiveLights() : eLinearPool(kFirstSize, kGrowStep) {}

eActiveLights::~eActiveLights()
{
    Quant();
    // The lights still here count as outside from now on.
    const unsigned long top = Count();
    for (unsigned long i = 0; i < top; ++i)
        if (xRender::xLight::eLight* light = (*this)[i].light)
            light->index = -1;
}

eActiveLight* eActiveLights::Enter(eLightView* view)
{
    eActiveLight* record = Alloc();
    if (!record)
        return nullptr;
    record->light = &view->Light();
    record->view = view;
    view->Light().index = int32_t(IndexOf(record));
    return record;
}

void eActiveLights::Leave(eActiveLight* record)
{
    Free(record);
    record->light = nullptr;
}

void eActiveLights::Optimize()
{
    eLinearPool::Optimize([](eActiveLight& record, unsigned long index) {
        if (record.light)
            record.light->index = int32_t(index);
    });
}

void eActiveLights::Quant()
{
    std::vector<xRender::xLight::eLight*>& list = xRender::xLight::visibles;
    list.clear();
    xRender::xLight::active_count = int(Size());
    // A light may leave the pool during its own update; slots stay put.
    const unsigned long top = Count();
    constexpr unsigned long kAhead = 4;
    for (unsigned long i = 0; i < top; ++i) {
        // The views lie where they were made, not in slot order: the one a
        // few slots on is asked for while this one updates.
        if (i + kAhead < top)
            __builtin_prefetch((*this)[i + kAhead].view);
        eActiveLight& record = (*this)[i];
        if (!record.light || !record.view->Update())
            continue;
        record.view->BlindTest(record.view->Bone()->MatrixWorld());
        list.push_back(record.light);
    }
    std::sort(list.begin(), list.end(), [](const xRender::xLight::eLight* a, const xRender::xLight::eLight* b) {
        if (a->priority != b->priority)
            return a->priority > b->priority;
        return a->cameraDistanceSquared < b->cameraDistanceSquared;
    });
}

void eActiveLights::Paint()
{
    if (!xInternal::showLights)
        return;
    const xRender::xLine::eLiner liner(xRender::L_GROUND, false);
    for (const xRender::xLight::eLight* light : xRender::xLight::visibles)
        light->DebugPaint(liner);
}

void eActiveLights::Sync(eSyncer& syncer) const
{
    syncer << static_cast<unsigned>(Live());
    const unsigned long top = Count();
    for (unsigned long i = 0; i < top; ++i)
        if (const xRender::xLight::eLight* light = (*this)[i].light)
            syncer << light->desc.position;
}

}  // namespace xView
