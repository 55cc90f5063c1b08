#pragma once
// The game's whole state tree over a small map: the tree started and at the
// main menu, frames sent one by one, the flow's events with their data,
// and counts of the events the tree sends out.
//
//     class MyTest : public LevelFlowFixture {};
//     Send(GameStates::evSingleGame);
//     SendLocation(kMissionChosen, "Map1:Mis");
//     Frame();
//     EXPECT_EQ(Active(), ".\\GameStateMain\\GameStateSingleGame\\GameStateLoadLevel");
#include <cstdint>
#include <map>
#include <string>

#include "base/event.h"
#include "game/gamestates/gamestates_state_container.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "support/scene_map_fixture.h"
#include "support/setting_guard.h"
#include "tests/game/support/state_tree_run.h"

// Counts the events of its ids.
class EventCounter : public eEventable {
public:
    explicit EventCounter(std::initializer_list<uint32_t> ids)
    {
        for (uint32_t id : ids)
            SetHandler(id);
    }
    ~EventCounter() override { RemoveHandlers(); }
    void HandleEvent(eEvent& event) override { ++counts[uint32_t(event)]; }
    int Count(uint32_t id) const
    {
        const auto found = counts.find(id);
        return found == counts.end() ? 0 : found->second;
    }

private:
    std::map<uint32_t, int> counts;
};

class LevelFlowFixture : public xTest::eMapFixture {
protected:
    LevelFlowFixture();

    // One game frame.
    static void Frame();
    static void Send(uint32_t id);
    // The id with a location made of the text ("Map1:Mis").
    static void SendLocation(uint32_t id, const char* location);
    // The id with a pointer to the 32-bit value.
    static void SendValue(uint32_t id, int32_t value);
    // The deepest active state's full name.
    std::string Active();
    // The tree's item of the full name; null when there is none.
    GameStates::IStateTreeItem* Find(const std::string& fullName) const;

    // The start-up makes its screen on the device without a window.
    xTest::eSetting<string> device{"v_device", "headless"};
    xTest::eSetting<bool> cursor{"vhprogramCursor", false};
    StateTreeRun tree;
    GameStates::StateManager& manager = tree.manager;
    GameStates::StateContainer*& root = tree.root;
};
