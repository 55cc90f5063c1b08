// The view-processing operator.
#include "flowfx/operator_process_views.h"

#include "base/format.h"
#include "base/named_enum.h"
#include "base/text.h"
#include "flowfx/birth.h"
#include "flowfx/internal/library_records.h"
#include "flowfx/particle.h"
#include "flowfx/shape_skeleton.h"
#include "flowfx/view.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_api_bones.h"

namespace xParticleFlow {

namespace {
// Applies one view action to the skeleton instance that shows a particle. Load turns the action
// word into its code and keeps the name of the views; Process finds the particle's own instance
// and passes both to xEntity::ProcessViews. A particle drawn by another kind of shape only causes
// a warning.
constexpr xDebug::eWhere kUndefinedAction{"operator_process_views", 40};
constexpr xDebug::eWhere kNoSkeleton{"operator_process_views", 61};
}  // namespace

int32_t ViewActionNamed(const string& word, const xDebug::eWhere& where)
{
    // The table has no count: an entry with a null name ends it.
    for (const xEnumWithNames::eItem* item = xEnumWithNames::eDef<xEntity::ePVCode>::Get(); item->name; ++item)
        if (EqualNoCase(word, item->name))
            return item->value;
    xDebug::Error(where, format("%1%: undefined view action") % word);
    // Gives the function a defined result in case the error call returns.
    return -1;
}

const eOperator::eInfo* eOperatorProcessViews::IR_Info() const { return &xRecords::ProcessViews(); }

void eOperatorProcessViews::Load(xIo::xSdl::eReader& reader)
{
    action = ViewActionNamed(reader.GetIdent(false), kUndefinedAction);
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (item.IsKey("name"))
            view = eTag(reader.GetString().c_str());
}

void eOperatorProcessViews::Process(eParticle& particle)
{
    // The cast yields null for a particle without a shape as well as for one with another shape,
    // so one test covers both.
    auto* shape = dynamic_cast<eShapeSkeleton*>(particle.shape);
    if (!shape) {
        // The birth or its view may be missing while the particle still lives; the warning then
        // carries an empty description instead of following a null pointer.
        const eView* owner = particle.birth ? particle.birth->owner : nullptr;
        const string dump = owner ? xBone::DumpOwner(owner->Bone()) : string();
        xDebug::Warning(0, kNoSkeleton, format("%1%: particle should have shape.skeleton (%2%)") % IR_Id() % dump);
        return;
    }
    // Instancing is requested before the particle's instance is looked up. If there is still none,
    // the action is skipped without a warning, unlike with a wrong shape.
    shape->Instancing(eShapeSkeleton::rebuilt);
    if (eSkeleton* instance = shape->InstanceOf(particle))
        xEntity::ProcessViews(instance, xEntity::ePVCode(action), view);
}

}  // namespace xParticleFlow
