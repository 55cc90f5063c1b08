#pragma once
// Deferred mesh updates: the vertex patches that animations pass in the
// scene's quants wait in the scene extender "deffered_updates" and are
// written once per rendered frame by CommitAnimation, in the order they were
// queued, after the frame's quants and before the scene is drawn. A view
// that changes bones drops its waiting patches.
//
//     xBone::eDeferredUpdates::Get()->Queue({tag, view, patch});   // view: a reference taken for the queue
//     ...
//     xBone::CommitAnimation();                                      // once per rendered frame
//
// A patch is a sequence of records: first vertex (32 bits), count (16),
// flags (16; bit 0: a box follows), count * stride bytes of vertices, and
// with bit 0 six floats, the mesh's new box (min, then max); a header with
// first vertex and count 0 ends it.
#include <vector>

#include "loombase/tag.h"
#include "scene/bone/bone_binary_animation.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"

class ePolyView;

namespace xBone {

class SCENE_API eDeferredUpdates : public xScene::eExtender {
public:
    // One queued patch. It owns one reference of its view (null once
    // cancelled); the patch belongs to its binary animation.
    struct SCENE_API eUpdate {
        eUpdate(const eTag& animation, ePolyView* view, eMeshPatch patch)
            : animation(animation), view(view), patch(patch)
        {
        }
        eUpdate(eUpdate&& other) noexcept;
        eUpdate& operator=(eUpdate&& other) noexcept;
        ~eUpdate();
        // Lets go of the view.
        void Release();

        eTag animation;
        ePolyView* view;
        eMeshPatch patch;
    };

    eDeferredUpdates();
    // Releases what is still queued, applying nothing.
    ~eDeferredUpdates() override;

    // Appends the entry; the view reference it holds passes to the queue.
    void Queue(eUpdate entry);
    // Releases the view of every entry for it: its patches are not written.
    void Cancel(const ePolyView* view);
    // Cancel on the queue in use: the scene's, when it has one, or outside
    // a scene the fallback, when one was made. Creates none.
    static void CancelQueued(const ePolyView* view);
    const std::vector<eUpdate>& Entries() const { return queue_; }

    // Writes the patch into the view's mesh, record by record, each range
    // locked once; a record outside the mesh or past the patch's own end
    // stops it with the warning "Invalid mesh animation: %1% (%2%)!" (the
    // records before stay written). The view takes the entry's tag in any
    // case.
    static void Apply(const eUpdate& entry);

    // The extender that answers outside a scene.
    static xScene::eExtender* Fallback();

    SCENE_EXTENDER_KIND(eDeferredUpdates);

private:
    friend SCENE_API void CommitAnimation();
    std::vector<eUpdate> queue_;
};

// Applies every queued patch in queue order and empties the queue; called
// once per rendered frame.
SCENE_API void CommitAnimation();

}  // namespace xBone
