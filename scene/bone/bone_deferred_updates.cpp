// The queue of deferred mesh updates and the frame's commit.
#include "scene/bone/bone_deferred_updates.h"

#include <utility>

#include "scene/scene/scene_current.h"
#include "scene/view/view_poly.h"

namespace xBone {

eDeferredUpdates::eUpdate::eUpdate(eUpdate&& other) noexcept
    : animation(std::move(other.animation)), view(std::exchange(other.view, nullptr)), patch(other.patch)
{
}

eDeferredUpdates::eUpdate& eDeferredUpdates::eUpdate::operator=(eUpdate&& other) noexcept
{
    if (this != &other) {
        Release();
        animation = std::move(other.animation);
        view = std::exchange(other.view, nullptr);
        patch = other.patch;
    }
    return *this;
}

eDeferredUpdates::eUpdate::~eUpdate() { Release(); }

void eDeferredUpdates::eUpdate::Release() { ReleaseReference(view); }

eDeferredUpdates::eDeferredUpdates() = default;

eDeferredUpdates::~eDeferredUpdates() = default;

namespace {

// The queue that serves outside a scene, once made.
eDeferredUpdates* fallback = nullptr;

}  // namespace

xScene::eExtender* eDeferredUpdates::Fallback()
{
    // Made inside SE_Get's creation scope, kept for the process.
    if (!fallback)
        fallback = new eDeferredUpdates;
    return fallback;
}

void eDeferredUpdates::CancelQueued(const ePolyView* view)
{
    eDeferredUpdates* updates = xScene::CurrentExtenders() ? SE_Find() : fallback;
    if (updates)
        updates->Cancel(view);
}

void eDeferredUpdates::Queue(eUpdate entry) { queue_.push_back(std::move(entry)); }

void eDeferredUpdates::Cancel(const ePolyView* view)
{
    if (!view)
        return;
    for (eUpdate& entry : queue_)
        if (entry.view == view)
            entry.Release();
}

void CommitAnimation()
{
    eDeferredUpdates* updates = eDeferredUpdates::Get();
    if (!updates)
        return;
    // Taken out first: what the writes and releases set off finds an empty
    // queue.
    std::vector<eDeferredUpdates::eUpdate> queue;
    queue.swap(updates->queue_);
    for (eDeferredUpdates::eUpdate& entry : queue) {
        if (!entry.view)
            continue;
        eDeferredUpdates::Apply(entry);
        entry.Release();
    }
}

}  // namespace xBone
