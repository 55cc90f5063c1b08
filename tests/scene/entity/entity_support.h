#pragma once
// What the tests of the entity's own operations share: an entity that opens
// its protected steps, a log of events and delivery signals beside the
// probes' log, the scene stage set for one test, and a land stood in for the
// land queries.
//
//     xTest::eLog log;
//     xTest::eEventLog events(&log, {xEntity::EVENT_SPAWNED});
//     xTest::eOpenEntity entity;
//     entity.Spawn();                       // log: ..., "event:13023"
#include <initializer_list>

#include "base/event.h"
#include "probe.h"
#include "scene/entity/entity_delivery.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_state.h"

namespace xTest {

class eOpenEntity : public eTestEntity {
public:
    using eEntity::MakeInstanceLocal;
    using eEntity::OnPlacementChange;
    using eEntity::SetupActor;

    // An instance (no prototype any more) with the id.
    eOpenEntity& Instance(unsigned short id)
    {
        const xEntity::eEntity prototype;
        MakeInstanceLocal(&prototype, 0);
        Id(xEntity::eEntityId(id));
        return *this;
    }
};

// "event:<id>" for every event of the ids, naming the entity in watched.
class eEventLog : public eEventable {
public:
    eEventLog(eLog* log, std::initializer_list<uint32_t> ids) : log_(log)
    {
        for (uint32_t id : ids)
            SetHandler(id);
    }
    void HandleEvent(eEvent& event) override
    {
        log_->push_back("event:" + std::to_string(static_cast<uint32_t>(event)));
        entities.push_back(static_cast<const xEntity::eEntityEventData*>(event.Data())->entity);
    }
    std::vector<xEntity::eEntity*> entities;

private:
    eLog* log_;
};

// "signal:<bits>" for every signal the entity delivers.
class eSignalLog : public xEntity::xDelivery::eReceiver {
public:
    eSignalLog(xEntity::eEntity& entity, eLog* log) : log_(log) { entity.Catch(7, this); }
    void HandleSignal(const xEntity::xDelivery::eInfo& info) override
    {
        log_->push_back("signal:" + std::to_string(info.signal));
    }

private:
    eLog* log_;
};

// The scene's stage for the life of the guard.
class eStage {
public:
    explicit eStage(xScene::eSceneStage stage) : saved_(xScene::state.Stage()) { xScene::state.Stage(stage); }
    ~eStage() { xScene::state.Stage(saved_); }
    eStage(const eStage&) = delete;
    eStage& operator=(const eStage&) = delete;

private:
    xScene::eSceneStage saved_;
};

// A land for the queries: a slope rising 0.5 per unit of x from height 2
// (normal tilted accordingly), water at 1.5, land type 1 west of x = 10 and
// 2 east of it. Stood in for the life of the object.
class eSlopedLand : public xScene::xLand::xInternal::eStandIn {
public:
    eSlopedLand() : previous_(xScene::xLand::xInternal::SetStandIn(this)) {}
    ~eSlopedLand() override { xScene::xLand::xInternal::SetStandIn(previous_); }
    eSlopedLand(const eSlopedLand&) = delete;
    eSlopedLand& operator=(const eSlopedLand&) = delete;

    float Altitude(const Vec2& p) const override { return 2 + 0.5f * p.x; }
    Vec3 Normal(const Vec2&) const override { return normal; }
    float WaterAltitude() const override { return 1.5f; }
    xScene::xLand::eType TypeByPos(const Vec2& p) const override
    {
        return xScene::xLand::eType(xScene::xLand::ePPEnum(p.x < 10 ? 1 : 2), xScene::xLand::eIIEnum(0));
    }

    // The slope's unit normal; tests may turn it.
    Vec3 normal = Vec3(-0.4472136f, 0, 0.8944272f);

private:
    const eStandIn* previous_;
};

}  // namespace xTest
