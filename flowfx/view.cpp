// The "particle_flow" view: its keys, its instances and its end.
#include "flowfx/view.h"

#include "flowfx/birth.h"
#include "flowfx/flow.h"
#include "flowfx/internal/library_records.h"
#include "flowfx/loading.h"
#include "flowfx/manager.h"
#include "geometry/vec_sdl.h"
#include "io/sdl_iterator.h"
#include "scene/scene/scene_state.h"

namespace xParticleFlow {

// Loads a particle flow view, copies it for instances and takes it down. LoadIt keeps the view's
// own keys and passes other items to the flow and then to the base view. Prototype and instances
// share one flow by reference, while each instance gets its own copy of the birth, whose owner
// points back at its view.
eView::eView() = default;

eView::~eView()
{
    // The particles are released while flow_ is still held, since they are found by comparing with
    // it. The match is by flow, so particles from other views sharing it go too. The pool is
    // compacted once, after the scan.
    if (Flag(F_FROM_EDITOR) && xScene::state.SceneExist() && flow_)
        if (eManager* manager = eManager::Get()) {
            eParticlePool& pool = manager->Pool();
            for (uint32_t slot = 0; slot < pool.Top(); ++slot)
                if (pool[slot].flow == flow_)
                    manager->ReleaseParticle(pool[slot]);
            pool.Compact();
        }
    if (birth_) {
        // Others may still hold the birth after this reference is gone, so its link to the dying
        // view is cut first.
        birth_->owner = nullptr;
        ReleaseReference(birth_);
    }
    ReleaseReference(flow_);
    // Never makes a manager for a scene that is going.
    if (State() != eOutside && xScene::state.SceneExist() && eManager::SE_Find())
        Leave();
}

const eViewRegInfo* eView::IR_Info() const { return &xRecords::ParticleFlowView(); }

eResource* eView::NewObject(unsigned long) const { return new eView; }

void eView::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Created as the block opens, so the flow exists before the first key is passed to it; a flow
    // already present is kept.
    if ((item.Flags() & xIo::xSdl::eReaderIterator::opening) && !flow_) {
        flow_ = new eFlow;
        loading.flow = flow_;
    }
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem) {
        xIo::xSdl::eReader& reader = item.Reader();
        // "axis_z" and "offset" are view flag names too: the base view's
        // reader would read a second boolean and set them whatever the
        // file said, so it is left out of the items taken here.
        bool taken = true;
        if (item.IsKey("axis_z")) {
            Flag(F_AXIS_Z, reader.GetBool());
        } else if (item.IsKey("offset")) {
            reader >> offset_;
            Flag(F_OFFSET, true);
        } else if (item.IsKey("birth")) {
            LoadBirth(reader);
        } else if (item.IsKey("local")) {
            Flag(F_LOCAL_CS, reader.GetBool());
        } else {
            taken = false;
            if (flow_)
                flow_->LoadIt(item);
        }
        if (taken)
            return;
    }
    // Reached by items that were not taken above, including those the flow has already been
    // offered, and by calls that are not on an item.
    LoadLocal(item);
}

void eView::LoadBirth(xIo::xSdl::eReader& reader)
{
    // A second "birth" block goes on filling the same object, and keys it leaves out keep their
    // earlier values.
    if (!birth_) {
        birth_ = new eBirth;
        birth_->owner = this;
    }
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("limit"))
            birth_->limit = reader.GetInt();
        else if (item.IsKey("speed"))
            birth_->speed = reader.GetFloat();
        else if (item.IsKey("batch"))
            birth_->batch = reader.GetInt();
        else if (item.IsKey("time_to_live"))
            birth_->timeToLive = reader.GetFloat();
        else if (item.IsKey("kill_with_owner"))
            birth_->killWithOwner = reader.GetBool();
    }
}

void eView::MakeInstance(const eResource* source, unsigned long key)
{
    const auto* prototype = static_cast<const eView*>(source);
    MakeInstanceLocal(prototype, key);
    // The check matters when both already share a flow: releasing first could destroy it before
    // the new reference is added.
    if (prototype->flow_ != flow_) {
        ReleaseReference(flow_);
        flow_ = prototype->flow_;
        if (flow_)
            flow_->AddReference();
    }
    // The copy carries the prototype's owner until it is set to this view. If the prototype has no
    // birth, the view keeps the one it has.
    if (prototype->birth_) {
        if (birth_) {
            birth_->owner = nullptr;
            ReleaseReference(birth_);
        }
        birth_ = new eBirth(*prototype->birth_);
        birth_->owner = this;
    }
    offset_ = prototype->offset_;
}

}  // namespace xParticleFlow
