#pragma once
// The headless frame driver, and a recorder of the scene events a test
// listens to.
//
//     xTest::eQuantFrames frames;
//     frames.Quant(16);                  // one 16 ms frame of the main loop
//     xTest::eSceneEvents events({13044, 13045});
//     events.ids;                        // the ids in the order they came
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/event.h"
#include "base/event_value.h"
#include "support/frame_driver.h"

namespace xTest {

class eQuantFrames {
public:
    void Quant(unsigned milliseconds) { driver_.Quant(milliseconds); }

private:
    eFrameDriver driver_;
};

// Records the ids of the events it listens to through the global router,
// and the bool that an event of pauseId points at.
class eSceneEvents : public ::eEventable {
public:
    static constexpr uint32_t pauseId = 13083;

    explicit eSceneEvents(std::initializer_list<uint32_t> listened)
    {
        for (uint32_t id : listened)
            SetHandler(id);
    }
    void HandleEvent(eEvent& event) override
    {
        ids.push_back(event);
        if (event == pauseId)
            pauses.push_back(*static_cast<const eEventValue<bool>*>(event.Data())->value);
    }

    std::vector<uint32_t> ids;
    std::vector<bool> pauses;
};

}  // namespace xTest
