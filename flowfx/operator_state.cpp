// The state operators.
#include "flowfx/operator_state.h"

#include "base/debug.h"
#include "base/format.h"
#include "flowfx/birth.h"
#include "flowfx/flow.h"
#include "flowfx/internal/library_records.h"
#include "flowfx/loading.h"
#include "flowfx/particle.h"
#include "flowfx/random.h"
#include "flowfx/view.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_token.h"
#include "scene/bone/bone.h"

namespace xParticleFlow {

namespace {
// Changes a particle's state: its life, seeds, flow, stage or tags. Stage and tag names are
// registered in loading.flow during Load and become an index or a bit mask, so Load relies on that
// pointer being set to the flow being read. Process then works with these numbers on the particle,
// and a tag or untag operator runs its nested list only when the particle's tags really changed.
constexpr xDebug::eWhere kInvalidStage{"operator_std", 96};

// The first particle-flow view of the name at the bone or below it: the
// bone's views in order, then each child's tree.
const eView* FindFlowView(const xBone::eBone& bone, const eTag& name)
{
    // The type is compared before the cast, which is valid only for particle-flow views.
    for (const ::eView* view : bone.Views())
        if (view && view->Type() == eView::particle_type && view->Name() == name)
            return static_cast<const eView*>(view);
    // The first match wins, so a view deep below the first child is found before one directly on
    // the second child.
    for (const xBone::eBone* child : bone.Childs())
        if (child)
            if (const eView* found = FindFlowView(*child, name))
                return found;
    return nullptr;
}
}  // namespace

const eOperator::eInfo* eOperatorDelete::IR_Info() const { return &xRecords::Delete(); }

void eOperatorDelete::Process(eParticle& particle) { particle.Kill(); }

const eOperator::eInfo* eOperatorRandomize::IR_Info() const { return &xRecords::Randomize(); }

void eOperatorRandomize::Process(eParticle& particle) { DrawSeeds(particle); }

const eOperator::eInfo* eOperatorChangeFlow::IR_Info() const { return &xRecords::ChangeFlow(); }

void eOperatorChangeFlow::Load(xIo::xSdl::eReader& reader) { view = eTag(reader.GetString().c_str()); }

void eOperatorChangeFlow::Process(eParticle& particle)
{
    const eView* owner = particle.birth ? particle.birth->owner : nullptr;
    const xBone::eBone* bone = owner ? owner->Bone() : nullptr;
    const eView* found = bone ? FindFlowView(*bone, view) : nullptr;
    // A missing emitter, bone, view or flow all end here, since each earlier lookup passes its
    // null on.
    if (!found || !found->Flow()) {
        particle.Kill();
        return;
    }
    // Only the flow pointer changes; the particle's stage and tags keep their numbers.
    particle.flow = found->Flow();
}

const eOperator::eInfo* eOperatorStage::IR_Info() const { return &xRecords::Stage(); }

void eOperatorStage::Load(xIo::xSdl::eReader& reader)
{
    if (!reader.Test(xIo::xSdl::lexString))
        return;
    name = reader.GetString();
    // Without a flow the index is 0, the same as for an operator without a name.
    index = loading.flow ? loading.flow->RegisterStage(name.c_str()) : 0;
}

void eOperatorStage::Process(eParticle& particle)
{
    // The index was registered in the flow being read, but the particle may have changed flow
    // since, so its present flow is checked on each call.
    if (index != 0 && (!particle.flow || !particle.flow->Stage(index))) {
        particle.stage = 0;
        xDebug::Warning(0, kInvalidStage, format("%1%: Invalid stage") % name);
        return;
    }
    // Index 0 enters the current stage again: a particle in stage 2 gets EnterStage(2).
    particle.EnterStage(index != 0 ? index : particle.stage);
}

const eOperator::eInfo* eOperatorTag::IR_Info() const { return &xRecords::Tag(); }

void eOperatorTag::Load(xIo::xSdl::eReader& reader)
{
    const string tag = reader.GetString();
    mask = loading.flow ? loading.flow->RegisterTag(tag.c_str()) : 0;
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (item.IsKey("on_changed(once)"))
            LoadOperatorList(reader, onChanged);
}

void eOperatorTag::Process(eParticle& particle)
{
    if (particle.tags & mask)
        return;
    // The bit is set before the list runs, so operators in the list see the new tags. Tags 01 with
    // mask 10 become 11 and the list runs; the next call returns early.
    particle.tags = uint8_t(particle.tags | mask);
    onChanged.Run(particle);
}

const eOperator::eInfo* eOperatorUntag::IR_Info() const { return &xRecords::Untag(); }

void eOperatorUntag::Process(eParticle& particle)
{
    // Load is inherited, so the mask and list are read as for "tag", but the test is reversed:
    // tags 11 with mask 10 become 01 and the list runs, while a particle without the tag is left
    // alone.
    if (!(particle.tags & mask))
        return;
    particle.tags = uint8_t(particle.tags & ~mask);
    onChanged.Run(particle);
}

}  // namespace xParticleFlow
