// A piece of a structure: its fix bones and holds, declared or found by
// their names and heights, the support check along the support ray, and
// the crush.
#include <algorithm>

#include "base/text.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_structure.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/bone/bone_walk.h"
#include "scene/scene/scene_trace.h"

namespace xEntity {
namespace {

// The trace of the support ray: the land, entities, hits up to the end.
constexpr uint32_t kSupportTrace = 45;
// Of the fix bones' height range, the lowest part whose bones hold alone.
constexpr float kLowPart = 0.2f;

// Handed to the support trace as a volume filter in Check, so it is a plain function whose address
// can be stored.
bool Contact(const eVolume* volume) { return volume->Able(VA_CONTACT); }

// The comparison ignores case and looks only at the first three characters: "Fix01" and "FIX_a"
// match, while "fi" fails on the size test.
bool IsFix(const eTag& name)
{
    const string& text = name.str();
    return text.size() >= 3 && EqualNoCase(std::string_view(text).substr(0, 3), "fix");
}

}  // namespace

eStructureBone::~eStructureBone() = default;

int eStructureBone::FastId()
{
    static const int id = NextFastId();
    return id;
}

// The bone pointers stay null because the prototype's bones belong to another skeleton; Setup or
// the skeleton notification finds this piece's own. The names keep their order, since the copied
// holds refer to them by index. A prototype of another type changes nothing.
void eStructureBone::MakeInstance(const eResource* prototype, unsigned long)
{
    const auto* bone = dynamic_cast<const eStructureBone*>(prototype);
    if (!bone)
        return;
    fixBones_.clear();
    for (const eFixBone& fix : bone->fixBones_)
        fixBones_.push_back(eFixBone{fix.name, nullptr, 1});
    holds_ = bone->holds_;
}

// Entries are only appended, so indices already stored in earlier holds stay valid, and a bone
// named by two holds shares one entry.
uint32_t eStructureBone::FixBone(const eTag& name)
{
    const auto found = std::find_if(fixBones_.begin(), fixBones_.end(), [&](const eFixBone& f) { return f.name == name; });
    if (found != fixBones_.end())
        return uint32_t(found - fixBones_.begin());
    fixBones_.push_back(eFixBone{name, nullptr, 1});
    return uint32_t(fixBones_.size() - 1);
}

void eStructureBone::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("hold")) {
        xIo::xSdl::eReader& reader = item.Reader();
        // With {hold "01" "02"} and {hold "02" "03"} the fix bones become fix01, fix02, fix03 and
        // the holds {0, 1} and {1, 2}.
        eHold hold;
        while (reader.Test(xIo::xSdl::lexString))
            hold.push_back(FixBone(eTag("fix" + reader.GetString())));
        holds_.push_back(std::move(hold));
    } else if (item.IsKey("crushed")) {
        crushed_ = 1;
    }
}

void eStructureBone::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    using namespace xIo::xSdl;
    if (crushed_)
        writer << begb << ident("crushed") << endb;
}

void eStructureBone::Setup()
{
    eEntity* piece = Owner();
    eSkeleton* skeleton = piece ? piece->Skeleton() : nullptr;
    // Declared bones win: the search by name prefix runs only when no hold named a bone. After a
    // successful search a second call comes through here too, refreshing the pointers and keeping
    // the holds.
    if (!fixBones_.empty()) {
        for (eFixBone& fix : fixBones_)
            fix.bone = skeleton ? skeleton->Find(fix.name) : nullptr;
    } else if (skeleton) {
        xBone::WalkDepthFirst(skeleton, [&](xBone::eBone* bone) {
            if (IsFix(bone->Name()))
                fixBones_.push_back(eFixBone{bone->Name(), bone, 1});
        });
        if (!fixBones_.empty()) {
            float low = fixBones_.front().bone->Position().z, high = low;
            for (const eFixBone& fix : fixBones_) {
                low = std::min(low, fix.bone->Position().z);
                high = std::max(high, fix.bone->Position().z);
            }
            // Heights 0, 0.1, 2 and 3 give a threshold of 0.6, so the holds are {0}, {1} and {2,
            // 3}. When all bones are level the threshold equals their height and each one holds
            // alone.
            const float threshold = low + (high - low) * kLowPart;
            eHold upper;
            for (uint32_t i = 0; i < fixBones_.size(); ++i) {
                if (fixBones_[i].bone->Position().z <= threshold)
                    holds_.push_back(eHold{i});
                else
                    upper.push_back(i);
            }
            // A single upper bone gets no hold, so its support alone does not keep the piece
            // standing.
            if (upper.size() >= 2)
                holds_.push_back(std::move(upper));
        }
    }
    NotifyScript(eNotifyScriptId{"check_structure", -1}, -1);
}

// Casts one ray per fix bone, then looks for one hold whose bones are all supported. A crushed
// piece returns at once, so the crush event is raised here at most once, and a piece without fix
// bones is never crushed by this check.
void eStructureBone::Check()
{
    if (crushed_ || fixBones_.empty())
        return;
    eEntity* piece = Owner();
    xScene::eTraceRayFilter filter;
    filter.mode = kSupportTrace;
    filter.volumes.push_back(&Contact);
    for (eFixBone& fix : fixBones_) {
        // Cleared first, so the result of an earlier check does not linger; a bone missing from
        // the skeleton stays unsupported.
        fix.supported = 0;
        if (!fix.bone)
            continue;
        const Vec3 from = fix.bone->Position();
        for (const xScene::eTraceHit& hit : xScene::TraceRay(from, from + STRUCTURE_SUPPORT_RAY, filter, piece)) {
            const eStructureBone* other = hit.type == xScene::TH_ENTITY ? GetStructureBone(hit.entity) : nullptr;
            // Land supports any piece, another entity only when it is a piece with the same root.
            // The root must be non-null, or two pieces without a root would count as supporting
            // each other.
            if (hit.type == xScene::TH_LAND || (other && other->Root() && other->Root() == Root())) {
                fix.supported = 1;
                break;
            }
        }
    }
    for (const eHold& hold : holds_)
        if (std::all_of(hold.begin(), hold.end(),
                        [&](uint32_t i) { return i < fixBones_.size() && fixBones_[i].supported; }))
            return;
    // Set before the event, so a check started by whoever answers it returns immediately.
    crushed_ = 1;
    NS_Custom crush("crush_structure", piece);
}

// The crush from outside: no rays are cast. Waking the root gets the other pieces checked, as they
// may have rested on this one.
void eStructureBone::OnNotifyScript(eNotifyScript&, int)
{
    crushed_ = 1;
    fixBones_.clear();
    if (eStructureRoot* root = GetStructureRoot(Root()))
        root->Wake();
}

void eStructureBone::OnNotify(eNotify& notify)
{
    // A changed skeleton leaves the old bone pointers stale, so they are looked up again by name.
    // Unlike Setup, this neither collects new bones nor touches the holds.
    if (Notify<NC_Skeleton>()) {
        eSkeleton* skeleton = Owner() ? Owner()->Skeleton() : nullptr;
        for (eFixBone& fix : fixBones_)
            fix.bone = skeleton ? skeleton->Find(fix.name) : nullptr;
    }
}

}  // namespace xEntity
