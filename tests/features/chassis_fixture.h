#pragma once
// An entity in a scene with a chassis of a test kind, and a log of the
// script notifications it receives.
//
//     ChassisFixture f;               // (a test fixture)
//     chassis->AddMotion(xEntity::eChassis::AS_Move);
//     xEntity::NC_Quant().Send(&entity);
//     EXPECT_EQ(log, "chassis_move=1 ");
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "features/chassis.h"
#include "features/chassis_kinds.h"
#include "features/chassis_track.h"
#include "features/chassis_wheel.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clippers.h"
#include "scene/entity/entity_placer.h"
#include "support/sdl_text.h"
#include "support/start_modules.h"
#include "support/throwing_handler.h"

namespace xFeaturesTest {

inline void StartModulesOnce()
{
    static const bool started = (xTest::CreateStartModules(), true);
    (void)started;
}

// The scene's map: 200 by 200 about the origin, for the planned paths.
inline void MapAboutTheOrigin()
{
    auto* clippers = xScene::eClipperManager::Get();
    static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Init(Vec2(200, 200));
    clippers->Update();
}

// A chassis whose path costs the test sets, by the path's first piece length.
class eCostedChassis : public xEntity::eChassisKind<eCostedChassis> {
public:
    static constexpr const char* kSubname = "costed";
    float GetLocomotionCost(const xPather::xLocomotion::eEvaluator& evaluator) const override
    {
        const auto found = costs.find(int(evaluator.path->Length(0) + 0.5f));
        return found != costs.end() ? found->second : 0;
    }
    std::map<int, float> costs;
};

// Writes "<name>=<on> " for each script notification of the entity.
class eMotionLog : public xEntity::eExtender {
public:
    explicit eMotionLog(std::string* log) : log_(log) {}
    const char* Name() const override { return "motion_log"; }
    // And "move:<status> " for each move announcement.
    void OnNotify(xEntity::eNotify& notify) override
    {
        if (Notify<xEntity::NC_OrderMove>())
            *log_ += "move:" + std::to_string(int(static_cast<xEntity::NC_OrderMove&>(notify).status)) + " ";
    }
    void OnNotifyScript(xEntity::eNotifyScript& notify, int) override
    {
        bool on = false;
        notify.GetMember("on", on);
        *log_ += std::string(notify.IR_Id().name) + "=" + std::to_string(int(on)) + " ";
    }

private:
    std::string* log_;
};

// A new bone of the name hung under parent.
inline xBone::eBone* NamedBone(const char* name, xBone::eBone* parent)
{
    auto* bone = new xBone::eBone;
    bone->Name(eTag(name));
    bone->LinkTo(parent);
    return bone;
}

// An entity that attaches extenders of the test's making.
class eOpenEntity : public xEntity::eEntity {
public:
    using eEntity::ExtenderAdd;
};

class ChassisFixture : public ::testing::Test {
protected:
    ChassisFixture()
    {
        StartModulesOnce();
        scene.Create();
        chassis = new eCostedChassis;
        entity.ExtenderAdd(chassis);
        auto* motion = new eMotionLog(&log);
        entity.ExtenderAdd(motion);
        motion->NotifyScript({nullptr, -1}, 0);
    }

    // The entity's placer, read from the text.
    xEntity::xLinkage::ePlacer* LoadPlacer(const char* text);

    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
    eOpenEntity entity;
    eCostedChassis* chassis = nullptr;
    std::string log;
};

inline xEntity::xLinkage::ePlacer* ChassisFixture::LoadPlacer(const char* text)
{
    auto* placer = static_cast<xEntity::xLinkage::ePlacer*>(entity.ExtenderCreate("placer"));
    xTest::eTextReader in(text);
    placer->Load(in.reader);
    placer->UpdateBones();
    return placer;
}

}  // namespace xFeaturesTest
