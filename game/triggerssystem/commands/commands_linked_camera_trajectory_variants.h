#pragma once
// The variants of "camera.linked_trajectory", one per way of picking the
// entity the camera flies around: by tag, by prototype ("raw") or the
// entity whose script runs; each with its parameters, keyword call and
// summary.
//
//     SC_TrajectoryTypeTag tag;
//     tag.Value<TrajectoryTag>() = "hero";   // {sc_linked_camera_trajectory_tag "hero" ""}
#include "game/css/css_trajectories.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_type_base.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

using TrajectoryTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using TrajectoryEntities = RIXTemplatedSetParam<ParamNameGenerated_Entitiesname, &Utility::GetRawUnitsAndBuildings>;
using TrajectoryName = RIXTemplatedSelectParam<ParamNameGenerated_Trajectoryname, &GetAllCameraTrajectories>;

// The first entity bearing the tag: "T: <tag>; T: <trajectory>".
class GAME_API SC_TrajectoryTypeTag : public SC_TypeBase, public TriggerParamsList<TrajectoryTag, TrajectoryName> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// The first unit, then building, of the prototypes:
// "R: <entities>; T: <trajectory>".
class GAME_API SC_TrajectoryTypeRaw : public SC_TypeBase,
                                      public TriggerParamsList<TrajectoryEntities, TrajectoryName> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// The script's own entity: "; T: <trajectory>".
class GAME_API SC_TrajectoryTypeScript : public SC_TypeBase, public TrajectoryName {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

}  // namespace Game::TriggerSystem
