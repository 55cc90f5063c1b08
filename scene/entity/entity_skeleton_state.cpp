// The "skeleton_base" extender in the scene's state place: per entity, the
// bones' "state" parameters that differ from the prototype's, and their
// load back onto the entity's skeleton.
#include <cmath>
#include <typeinfo>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/matrix33.h"
#include "io/sdl_iterator.h"
#include "io/sdl_parser.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/property.h"
#include "rix/request.h"
#include "rix/value_info.h"
#include "rix/value_pack.h"
#include "scene/bone/internal/bone_file_number.h"
#include "scene/bone/internal/bone_structured_params.h"
#include "scene/bone/bone_walk.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_skeleton_base.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_manager_flags.h"

namespace xEntity {
namespace {

using xBone::eBone;
using xBone::xInternal::eStructuredParamsProcessor;

// Saves and restores the bone state of a scene's entities. Store pairs an entity's skeleton with
// its prototype's, and StorePair writes the values that differ. LoadIt goes the other way:
// ReadStateId yields the entity's id, and LoadState takes each path over the skeleton's bones.
// Both directions share one pattern: a request object is made first, and the parameter walk after
// it works for that request without being handed it, so the request must be alive while the walk
// runs.
constexpr xDebug::eWhere kNotFound{"skeleton_base", 61};
constexpr xDebug::eWhere kBadId{"skeleton_base", 62};
constexpr float kStateTolerance = 0.001f;
// The external-parameter group the state place keeps.
constexpr const char* kStateGroup = "state";

// Positions and rotations within the tolerance of each other are the same
// state; other values compare as reflection compares them.
bool SameState(const xRix::eValue& a, const xRix::eValue& b)
{
    if (a.Type() != b.Type())
        return false;
    // The tolerance bounds each component, not the distance: 1.0 against 1.0005 is equal, 1.0
    // against 1.002 is not. The negated test makes a NaN count as different.
    const auto near = [](const float* x, const float* y, int n) {
        for (int i = 0; i < n; ++i)
            if (!(std::fabs(x[i] - y[i]) <= kStateTolerance))
                return false;
        return true;
    };
    if (a.Type() && *a.Type() == typeid(Vec3)) {
        Vec3 u, v;
        xRix::Unpack(&u, a);
        xRix::Unpack(&v, b);
        const float x[3] = {u.x, u.y, u.z};
        const float y[3] = {v.x, v.y, v.z};
        return near(x, y, 3);
    }
    if (a.Type() && *a.Type() == typeid(Matrix33)) {
        Matrix33 u, v;
        xRix::Unpack(&u, a);
        xRix::Unpack(&v, b);
        return near(&u.e[0], &v.e[0], 9);
    }
    return a == b;
}

// The "state" parameters of one bone (its views and materials), by paths
// under the bone's name.
xRix::eProperties StateOf(eBone* bone)
{
    xRix::eProperties list;
    // The request fills the list while it lives. The walk covers this one bone; StorePair's
    // recursion reaches the children.
    xRix::xRequest::eValueList request(list);
    eStructuredParamsProcessor walk(kStateGroup, true);
    walk(bone);
    return list;
}

void StorePair(xIo::xSdl::eWriter& writer, eBone* bone, eBone* prototype)
{
    const xRix::eProperties mine = StateOf(bone);
    const xRix::eProperties theirs = prototype ? StateOf(prototype) : xRix::eProperties();
    for (const xRix::eProperty& record : mine) {
        if (!record.value.info.Flag(xRix::eValueInfo::eStored))
            continue;
        // A parameter that the prototype lacks leaves this false and is written as well.
        bool same = false;
        for (const xRix::eProperty& other : theirs)
            if (other.name == record.name) {
                same = SameState(record.value, other.value);
                break;
            }
        if (same)
            continue;
        writer << xIo::xSdl::begb << record.name.Text();
        {
            // The second walk repeats the first under a request that writes the named parameter's
            // value. The inner block ends the request before the item is closed.
            xRix::xRequest::eStorePart request(record.name, writer, false);
            eStructuredParamsProcessor walk(kStateGroup, true);
            walk(bone);
        }
        writer << xIo::xSdl::endb << xIo::xSdl::endl;
    }
    if (!prototype)
        return;
    for (eBone* child : bone->Childs()) {
        // Partners are found by name, so the order of siblings does not matter.
        for (eBone* partner : prototype->Childs()) {
            if (partner->Name() == child->Name()) {
                StorePair(writer, child, partner);
                break;
            }
        }
    }
}

// The id of a "state" block, 16 bits, remapped as ids read while a load
// runs; none when the file holds no such id.
eEntityId ReadStateId(xIo::xSdl::eReader& reader)
{
    // A token that is not an integer becomes -1 and fails the range test below, as negative and
    // too large numbers do.
    const int32_t value = reader.Test(xIo::xSdl::lexInt) ? reader.GetInt() : -1;
    if (value < 0 || value >= int32_t(eEntityId::None)) {
        xIo::xSdl::eParser& parser = reader.Parser();
        xDebug::Warning(0, kBadId,
                        format("%1% (%2%): \"state\" holds no entity id") % parser.DbgName() % parser.Line());
        return eEntityId();
    }
    eEntityId id(static_cast<eEntityId::eValue>(value));
    xScene::ObjectIdValidate(id);
    return id;
}

// Each item of the block is a path of the skeleton whose value the bones'
// "state" parameters read.
void LoadState(xIo::xSdl::eReader& reader, eSkeleton* skeleton)
{
    // Gathered over the whole block, so that the skeleton is updated once, after the last item.
    uint32_t changes = 0;
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        // A copy, still needed for NoParameter after the request has read on in the same reader.
        const string text = it.Token().text;
        bool answered = false;
        {
            xRix::xRequest::eLoadOne request(xRix::eName(text), reader);
            eStructuredParamsProcessor walk(kStateGroup, true);
            xBone::WalkDepthFirst(skeleton, walk);
            changes |= walk.Changes();
            answered = walk.Handled();
        }
        if (!answered)
            xBone::xInternal::NoParameter(reader, text);
    }
    skeleton->UpdateChanges(changes);
}

}  // namespace

xScene::eExtenderStorePlace eSkeletonBase::StorePlace() const { return xScene::ESP_State; }

void eSkeletonBase::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem) || !item.IsKey("state"))
        return;
    item.MarkHandled();
    xIo::xSdl::eReader& reader = item.Reader();
    const eEntityId id = ReadStateId(reader);
    eEntity* entity = id.IsValid() && xScene::eScene::the ? xScene::eScene::the->FindEntity(id) : nullptr;
    eSkeleton* skeleton = entity ? entity->Skeleton() : nullptr;
    if (!skeleton) {
        if (id.IsValid())
            xDebug::Warning(0, kNotFound, format("%1%: Entity not found") % int(id.Get()));
        // The block's items are passed over, so that reading goes on behind it. ReadStateId has
        // already reported an invalid id; the warning above is for a valid id without an entity or
        // a skeleton, and prints it in decimal, 42 for 0x2a.
        reader.SkipBlock(true);
        return;
    }
    LoadState(reader, skeleton);
}

void eSkeletonBase::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    if (!xScene::Storing(xScene::ESF_STATE) || !xScene::eScene::the)
        return;
    for (eEntity* entity : xScene::eScene::the->Entities()) {
        if (!entity || !entity->Flag(xFlags::stored) || entity->Flag(xFlags::dont_store_skeleton_state))
            continue;
        eSkeleton* skeleton = entity->Skeleton();
        if (!skeleton)
            continue;
        const eEntity* prototype = entity->RawId().Entity();
        eSkeleton* base = prototype ? prototype->Skeleton() : nullptr;
        // The block is opened before anything is compared, so an entity equal to its prototype
        // still gets one, holding just the id.
        writer << xIo::xSdl::begb << xIo::xSdl::ident("state") << xIo::xSdl::hex
               << static_cast<unsigned short>(entity->Id().Get()) << xIo::xSdl::endl;
        StorePair(writer, skeleton, base);
        writer << xIo::xSdl::endb << xIo::xSdl::endl;
    }
}

}  // namespace xEntity
