// Force points: their bones by level, their counters and their stored form.
#include "game/buildings/buildings_force_points.h"

#include "base/console.h"
#include "game/buildings/internal/buildings_bone_walk.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_text.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/bone/bone.h"

namespace Game {
namespace {

constexpr xConsole::eMode kError = 3;
constexpr const char* kAttackMark = "attack_p";

}  // namespace

namespace BuildingsInternal {

bool IsLevelMark(const xBone::eBone& bone, const char* mark, int level)
{
    // The mark may stand anywhere in the name, but the level must be equal, not merely reached:
    // with level 2 wanted, a bone of level 1 is passed over.
    const string& name = bone.Name().str();
    return name.find(mark) != string::npos && GetLevelFromName(name) == level;
}

}  // namespace BuildingsInternal

void LogicPoint::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("counter"))
            item >> counter;
        else
            SkipItem(item);
    }
}

void LogicPoint::Store(xIo::xSdl::eWriter& writer) const { writer["counter"] << counter; }

ForcePoints::ForcePoints() { Clear(); }

void ForcePoints::Clear()
{
    boneList_.clear();
    logicPoints_.clear();
    boneList_.reserve(kRoom);
    logicPoints_.reserve(kRoom);
}

void ForcePoints::Load(xIo::xSdl::eReader& reader)
{
    // Without this, loaded points would be appended to the old ones. Level, bone count and init
    // flag are not reset, so a key missing from the input leaves the earlier value standing.
    Clear();
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("level"))
            item >> level_;
        else if (item.IsKey("bones"))
            item >> bones_;
        else if (item.IsKey("is_init"))
            item >> isInit_;
        else if (item.IsKey("logic_point"))
            logicPoints_.emplace_back().Load(item.Reader());
        else
            SkipItem(item);
    }
}

void ForcePoints::Store(xIo::xSdl::eWriter& writer) const
{
    writer["level"] << level_;
    writer["bones"] << bones_;
    writer["is_init"] << isInit_;
    for (const LogicPoint& point : logicPoints_) {
        xIo::xSdl::eWriter::eBlock block(writer, "logic_point");
        point.Store(writer);
    }
}

void ForcePoints::Rebuild(xBone::eBone* skeleton, int32_t wantedLevel)
{
    std::vector<eTag> found;
    found.reserve(kRoom);
    BuildingsInternal::WalkBones(skeleton, [&](const xBone::eBone& bone) {
        if (BuildingsInternal::IsLevelMark(bone, kAttackMark, wantedLevel))
            found.push_back(bone.Name());
        // Returning true would end the walk at that bone; false carries it through the whole tree,
        // so found holds every match in tree order.
        return false;
    });
    const auto count = int32_t(found.size());
    // Stored counters are matched to bones by position alone, so they are kept only if the count
    // agrees. Stored with 4 bones at level 1, they survive a rebuild that finds 4 at level 1;
    // finding 5, or asking for level 2, starts all at 0. A stored count of -1 accepts any number.
    if (isInit_ && level_ == wantedLevel && (bones_ == -1 || bones_ == count)) {
        boneList_ = std::move(found);
        bones_ = count;
        // Entries and bones must stay equal in number: missing entries are added with counter 0,
        // surplus ones dropped from the end.
        logicPoints_.resize(boneList_.size());
        return;
    }
    Clear();
    boneList_ = std::move(found);
    logicPoints_.resize(boneList_.size());
    level_ = wantedLevel;
    bones_ = count;
    isInit_ = true;
}

int32_t& ForcePoints::AddUse(int index)
{
    // The reference points into logicPoints_, so a later Load or Rebuild can leave it dangling.
    int32_t& counter = index >= 0 && size_t(index) < logicPoints_.size() ? logicPoints_[size_t(index)].counter : spare_;
    ++counter;
    return counter;
}

void ForcePoints::RemoveUse(int index)
{
    if (index < 0 || size_t(index) >= logicPoints_.size())
        return;
    int32_t& counter = logicPoints_[size_t(index)].counter;
    // A counter of 1 drops to 0 silently; one at 0 reaches -1, is put back to 0 and is reported.
    if (--counter < 0) {
        counter = 0;
        xConsole::eWriter(kError) << kBadRemove << xConsole::endl;
    }
}

Vec3 ForcePoints::GetPointPosition(xBone::eBone* skeleton, int index) const
{
    const Vec3 fallback = skeleton ? skeleton->Position() : Vec3(0.0f, 0.0f, 0.0f);
    if (index < 0) {
        ReportError(kNegativeWhere, "Invalid index. Expression failed: index >= 0");
        return fallback;
    }
    // Tested before the upper bound, since every index lies past the end of an empty list and
    // would get the other report.
    if (logicPoints_.empty()) {
        ReportError(kEmptyWhere, "Logic points empty. Expression failed: !mLogicPoints.empty()");
        return fallback;
    }
    if (size_t(index) >= logicPoints_.size()) {
        ReportError(kPastEndWhere, "Invalid index. Expression failed: index < mLogicPoints.size()");
        return fallback;
    }
    // A load leaves the bones to the next rebuild: bound the index by them too.
    const xBone::eBone* bone = size_t(index) < boneList_.size() && skeleton ? skeleton->Find(boneList_[size_t(index)]) : nullptr;
    // The bone is looked up by name on each call, so the position follows the skeleton passed in;
    // a bone not found gives the fallback without a report.
    return bone ? bone->Position() : fallback;
}

}  // namespace Game
