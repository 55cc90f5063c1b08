#pragma once
// A track segment of the railway network ("railway"): a few link points in
// the segment's plane (a prototype's taken from its sprite's axis point)
// and one or two paths over them, each a line (two points) or an arc
// (three points, the shorter way through the middle one).
// A segment with two paths is a switch. Placed, the paths become ground
// trajectories; trains follow the active one. The scene's segments with a
// path are listed in "railways", in spawn order.
//
//     railway { {linkpoint 0 0} {linkpoint 10 0} {linkpoint 7 3} {path 0 1} {path 0 2 1} }
//     segment->ActivePath(-1);                 // toggles, unless a wheelset stands on it
//     float d = segment->SqrDistance(p, nearest);
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/features_api.h"
#include "geometry/vec2.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene/scene_extender.h"

namespace xPather::xTrajectory {
class eBasic;
}

namespace xEntity {

class FEATURES_API eRailway : public eExtender {
public:
    static constexpr uint8_t kNone = 0xFF;
    // The definition, shared by a prototype and its instances.
    struct eShape {
        std::vector<Vec2> linkPoints;
        // Link point indices a, b, c of each path; kNone for none.
        std::array<std::array<uint8_t, 3>, 2> paths{{{kNone, kNone, kNone}, {kNone, kNone, kNone}}};
        int pathCount = 0;
    };
    // The scene's segments that have a path, in spawn order.
    class FEATURES_API eBase : public xScene::eExtender {
    public:
        const eStaticInfo& E_StaticInfo() const override { return static_info; }
        // The current scene's list, made on first use; null outside a scene.
        static eBase* Get() { return static_cast<eBase*>(SE_Get(static_info)); }
        static eBase* SE_Find() { return static_cast<eBase*>(xScene::eExtender::SE_Find(static_info.id)); }
        static const eStaticInfo& static_info;
        std::vector<eRailway*> segments;
    };

    eRailway();
    eRailway(const eRailway& other);
    eRailway& operator=(const eRailway&) = delete;
    // Leaves the scene's list.
    ~eRailway() override;

    const char* Name() const override { return "railway"; }
    const char* FullName() const override { return "railway"; }
    // "switch" ("right", "left") with two paths, then "broken".
    void RIX_Handle() override;
    void OnNotify(eNotify& notify) override;
    // "activepath", "broken", and the definition's "linkpoint" and "path".
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // "activepath" when not 0, "broken" when set.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    // The active path and the broken state; the prototype's shape is shared.
    void MakeInstance(const eResource* base, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new eRailway; }
    // The views of the broken state, or of the active path.
    virtual void OnBroken();

    // The active path's trajectory; null when broken or not built.
    const xPather::xTrajectory::eBasic* Trajectory() const;
    int ActivePath() const { return activePath_; }
    // Held while a wheelset stands on it; a negative index toggles.
    void ActivePath(int index);
    bool Broken() const { return broken_; }
    void Broken(bool on);
    bool Used() const { return users_ != 0; }
    void Used(bool on) { users_ += on ? 1 : -1; }
    // The squared distance to the active trajectory and its nearest point;
    // 1e38 when there is none.
    float SqrDistance(const Vec2& point, Vec2& closest) const;
    // Moves the entity so that a link point meets one of another segment
    // closer than 20.
    void UpdateLinkedPosition();
    // The link points and the trajectories in world coordinates.
    void UpdateTrajectories();
    // With "v_rails", the active path in stretches of 10 on the debug layer.
    void Paint() const;

    const eShape& Shape() const { return *shape_; }
    const std::vector<Vec2>& WorldPoints() const { return worldPoints_; }

private:
    // A shape of this segment's own, to be read into.
    eShape& OwnShape();
    void ReadPath(xIo::xSdl::eReader& reader);
    // The link points read since the block opened are made relative to the
    // axis point of the skeleton's first sprite view.
    void Build();
    void ShowView(const char* name, bool on);

    std::shared_ptr<eShape> shape_;
    std::vector<Vec2> worldPoints_;
    std::array<std::unique_ptr<xPather::xTrajectory::eBasic>, 2> trajectories_;
    int activePath_ = 0;
    bool broken_ = false;
    int users_ = 0;
    // The link points there were when the block being read opened.
    size_t builtPoints_ = 0;
};

}  // namespace xEntity
