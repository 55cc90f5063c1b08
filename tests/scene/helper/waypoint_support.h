#pragma once
// What the waypoint and route tests share: a scene with its waypoint set, a
// filter kind "test.filter" whose answer and weight a test sets, the
// generator set to give a known pick, and a handler that records errors.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "base/color.h"
#include "base/debug.h"
#include "loombase/randomizer.h"
#include "scene/helper/helper_waypoint.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/scene/scene.h"
#include "support/throwing_handler.h"

namespace xTest {

inline constexpr const char* kFilterKind = "test.filter";

class eTestFilter : public xHelper::xWaypoint::eFilter {
public:
    const eIntrusiveRegInfo<xHelper::xWaypoint::eFilter, const char*>* IR_Info() const override;
    const char* IR_Id() const override { return kFilterKind; }
    bool Suitable(const xEntity::eEntity*) override { return accept; }
    bool accept = true;
};

inline xHelper::xWaypoint::eFilter* MakeTestFilter() { return new eTestFilter; }
inline const eIntrusiveRegInfo<xHelper::xWaypoint::eFilter, const char*> testFilterKind(kFilterKind, &MakeTestFilter);
inline const eIntrusiveRegInfo<xHelper::xWaypoint::eFilter, const char*>* eTestFilter::IR_Info() const
{
    return &testFilterKind;
}

// The generator in force draws pick (below total) next.
inline void SetPick(uint32_t pick, uint32_t total)
{
    for (uint32_t state = 0;; ++state) {
        if (((state * 2147001325u + 715136305u) >> 8) % total == pick) {
            xRnd::randomizer->state = state;
            return;
        }
    }
}

inline uint32_t Argb(const eRGBAColor& c)
{
    return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// Records each error's text, then throws as the throwing handler does.
class eRecordingHandler : public eThrowingHandler {
public:
    eRecordingHandler() { xDebug::InitHandler(this); }
    ~eRecordingHandler() override { xDebug::DoneHandler(); }
    eRecordingHandler(const eRecordingHandler&) = delete;
    eRecordingHandler& operator=(const eRecordingHandler&) = delete;
    void Error(const string& text) override
    {
        texts.push_back(text);
        eThrowingHandler::Error(text);
    }
    std::vector<string> texts;
};

class eWaypointTest : public testing::Test {
protected:
    eWaypointTest() { scene.Create(); }
    ~eWaypointTest() override { scene.Destroy(); }

    xHelper::xWaypoint::eWaypoints& Set() { return *xHelper::xWaypoint::eWaypoints::Get(); }
    // A waypoint of that id with transitions to the ids, in the set.
    xHelper::xWaypoint::eWaypoint* Add(const char* id, std::initializer_list<const char*> to)
    {
        auto* waypoint = new xHelper::xWaypoint::eWaypoint;
        waypoint->Id(xHelper::eRemapableId(id));
        for (const char* target : to)
            waypoint->Transitions().emplace_back(xHelper::eRemapableId(target));
        Set().Insert(waypoint);
        return waypoint;
    }
    // The transition's new test filter, of that weight.
    eTestFilter* Filter(xHelper::xWaypoint::eWaypoint* waypoint, size_t index, int32_t weight)
    {
        xHelper::xWaypoint::eTransition& transition = waypoint->Transitions()[index];
        transition.CreateFilter(kFilterKind);
        transition.Filter()->Weight(weight);
        return static_cast<eTestFilter*>(transition.Filter());
    }

    xScene::eScene scene;
};

}  // namespace xTest
