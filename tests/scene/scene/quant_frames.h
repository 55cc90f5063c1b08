#pragma once
// The headless frame driver over the current scene's quant control, and a
// recorder of the scene events a test listens to.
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
#include "scene/bone/bone_deferred_updates.h"
#include "scene/scene/scene_quant_control.h"
#include "support/frame_driver.h"

namespace xTest {

// The frame's calls on the quant control the scene has, if any.
class eQuantControlFrames : public eFrameQuantControl {
public:
    void DeltaQuants(unsigned milliseconds) override { Control()->DeltaQuants(int(milliseconds)); }
    void InsideQuantPush(bool inside) override { Control()->InsideQuantPush(inside); }
    void InsideQuantPop() override { Control()->InsideQuantPop(); }
    void NextQuant() override { Control()->NextQuant(); }
    bool Paused() const override { return Control()->Paused(); }
    void Commit() override { xBone::CommitAnimation(); }

private:
    static xScene::eQuantControl* Control() { return xScene::eQuantControl::SE_Find(); }
};

class eQuantFrames {
public:
    void Quant(unsigned milliseconds) { driver_.Quant(milliseconds); }

private:
    eQuantControlFrames control_;
    eFrameDriver driver_{[this]() -> eFrameQuantControl* {
        return xScene::eQuantControl::SE_Find() ? &control_ : nullptr;
    }};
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
