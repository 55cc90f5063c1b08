// The skeleton shape: loading and the instances.
#include "flowfx/shape_skeleton.h"

#include "base/debug.h"
#include "base/format.h"
#include "flowfx/internal/library_records.h"
#include "flowfx/operator_process_views.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_token.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/bone/bone_animator.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_api_bones.h"

namespace xParticleFlow {

namespace {
// Loads a skeleton shape and hands out the skeleton instance that draws a particle. Load settles
// the template, borrowed from a prototype entity or created and owned by the shape, then gathers
// orientation, extra views and animation. InstanceOf picks from the records: shared mode serves
// everyone with the first, while the other modes keep an instance with its particle from frame to
// frame and pass idle ones on. New instances come from NewInstance and get their extra views from
// AddViews when they are handed to a particle.
constexpr xDebug::eWhere kUndefinedAction{"shape_skeleton", 93};
constexpr xDebug::eWhere kNoAutorun{"shape_skeleton", 131};
constexpr xDebug::eWhere kNotAState{"shape_skeleton", 137};
constexpr xDebug::eWhere kNoBone{"shape_skeleton", 176};

string OwnerDump(const eSkeleton& skeleton) { return xEntity::Dump(skeleton.Owner()); }

}  // namespace

eShapeSkeleton::~eShapeSkeleton()
{
    // The records own their instances, whereas the template is deleted only if Load created it; a
    // borrowed one stays with its prototype entity.
    for (eRecord& record : records_)
        delete record.instance;
    if (ownsTemplate_)
        delete template_;
}

const eOperator::eInfo* eShapeSkeleton::IR_Info() const { return &xRecords::ShapeSkeleton(); }

void eShapeSkeleton::Load(xIo::xSdl::eReader& reader)
{
    if (reader.Test(xIo::xSdl::lexString)) {
        xEntity::xRaw::eId id;
        reader >> id;
        const xEntity::eEntity* prototype = id.Entity();
        if (!prototype || !prototype->Skeleton()) {
            // Nothing else in the block is read, so template_ stays null and no instance is made.
            reader.SkipBlock(true);
            return;
        }
        template_ = prototype->Skeleton();
    } else {
        template_ = new eSkeleton;
        ownsTemplate_ = true;
    }
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("orientation")) {
            const string word = reader.GetIdent(false);
            const char* const names[] = {"world", "origin", "billboard", "speed"};
            // The index is stored as the mode, so the names must keep the order of
            // eOrientationMode: "billboard" gives 2. An unknown word leaves the mode as it was.
            for (int32_t mode = 0; mode < 4; ++mode)
                if (word == names[mode])
                    orientation_ = mode;
        } else if (item.IsKey("add_view")) {
            // Added views stay on the instance that got them, so the shape leaves shared mode
            // here, and an instance passed to another particle is built anew instead of collecting
            // the same views twice.
            instancing_ = rebuilt;
            eViewRecord record;
            reader >> record.view;
            for (auto part = reader.begin(); part != reader.end(); ++part) {
                if (part.IsKey("link_to"))
                    record.linkTo = eTag(reader.GetString().c_str());
                else if (part.IsKey("name"))
                    record.name = eTag(reader.GetString().c_str());
                else if (part.IsKey("state"))
                    record.action = ViewActionNamed(reader.GetIdent(false), kUndefinedAction);
            }
            views_.push_back(std::move(record));
        } else if (item.IsKey("animation")) {
            LoadAnimation(reader);
        }
    }
}

void eShapeSkeleton::LoadAnimation(xIo::xSdl::eReader& reader)
{
    if (reader.Test(xIo::xSdl::lexString))
        animation_ = eTag(reader.GetString().c_str());
    // The instance made to look up the animation is kept as a record. In shared mode the first
    // such record serves every particle; in the other modes its far-past used value marks it as
    // idle, so a particle can take it over.
    eRecord record;
    record.instance = NewInstance();
    records_.push_back(record);
    xBone::eAnimationSystem* anims = record.instance->Animations();
    // Without a name in the block, the first animation listed becomes the shape's. NewInstance ran
    // while the tag was still empty and so stopped nothing, which is why the stop is done here.
    if (animation_.empty() && anims && anims->Animations() && !anims->Animations()->items.empty()) {
        animation_ = anims->Animations()->items.front()->Tag();
        anims->Stop(animation_);
    }
    const xBone::eAnimation* found = anims && !animation_.empty() ? anims->Animation(animation_) : nullptr;
    if (found)
        return;
    if (animation_.empty()) {
        xDebug::Warning(0, kNoAutorun,
                        format("%1%: no autorun animation(s) found in \"%2%\"") % IR_Id() % OwnerDump(*template_));
    } else {
        xDebug::Warning(0, kNotAState,
                        format("%1%: \"%2%\" not a state animation in \"%3%\"") % IR_Id() % animation_.c_str() %
                            OwnerDump(*template_));
        // An empty tag makes NewInstance and Paint skip the animation steps, so the shape still
        // draws, only unposed.
        animation_ = eTag();
    }
}

eSkeleton* eShapeSkeleton::NewInstance() const
{
    auto* instance = static_cast<eSkeleton*>(template_->GetInstance(1));
    instance->InitViews();
    // Started and stopped at once, the animation does not run on by itself; Paint sets its frame
    // for each particle.
    if (!animation_.empty() && instance->Animations()) {
        instance->Animations()->Start(animation_, xBone::ANM_START, 1.0f, xBone::eAnimationEventId());
        instance->Animations()->Stop(animation_);
    }
    return instance;
}

void eShapeSkeleton::AddViews(eSkeleton& instance) const
{
    for (const eViewRecord& record : views_) {
        // An empty link attaches the view to the skeleton itself. A bone that is not found costs
        // only that one view, and the remaining records are still added.
        xBone::eBone* target = record.linkTo.empty() ? &instance : instance.Find(record.linkTo);
        if (!target) {
            xDebug::Warning(0, kNoBone,
                            format("%1%: bone not found in %2%") % record.linkTo.c_str() % OwnerDump(instance));
            continue;
        }
        xEntity::AddView(target, xEntity::RootBoneOf(record.view), record.name);
        // Zero is a valid action; only the default of -1 means that no state was asked for.
        if (record.action >= 0)
            xEntity::ProcessViews(target, xEntity::ePVCode(record.action), record.name);
    }
}

eSkeleton* eShapeSkeleton::InstanceOf(const eParticle& particle)
{
    // A prototype naming no entity left the shape without a skeleton.
    if (!template_)
        return nullptr;
    if (instancing_ == shared)
        return records_.empty() ? template_ : records_.front().instance;
    const int32_t frame = xRender::renderFrame;
    // A particle keeps its instance if it was painted in this frame or the one before. At frame
    // 100 a record used at 99 still belongs to its particle, while one used at 98 is idle and may
    // be taken below.
    for (eRecord& record : records_)
        if (record.particle == &particle && record.used >= frame - 1) {
            record.used = frame;
            return record.instance;
        }
    eRecord* taken = nullptr;
    for (eRecord& record : records_)
        if (record.used < frame - 1) {
            taken = &record;
            if (instancing_ == rebuilt) {
                delete record.instance;
                record.instance = NewInstance();
            }
            break;
        }
    if (!taken) {
        // The pointer is fetched after push_back, which may move the records and would leave an
        // earlier pointer dangling.
        records_.push_back(eRecord{NewInstance(), nullptr, 0});
        taken = &records_.back();
    }
    taken->particle = &particle;
    // Reached only when an instance changes hands or is new; a particle that keeps its instance
    // returned above, so its views are not added again.
    AddViews(*taken->instance);
    taken->used = frame;
    return taken->instance;
}

}  // namespace xParticleFlow
