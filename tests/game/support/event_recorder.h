#pragma once
// Records the game events of one id with their {entity, number} records
// while it lives.
//
//     EventRecorder<Game::eValueChanged> changes(Game::EVENT_HEALTH_CHANGED);
//     ...
//     EXPECT_EQ(changes.records.front().difference, 100.0f);
#include <cstdint>
#include <vector>

#include "base/event.h"

template <class Record>
class EventRecorder : public eEventable {
public:
    explicit EventRecorder(uint32_t id) { SetHandler(id); }
    void HandleEvent(eEvent& event) override
    {
        if (const auto* record = dynamic_cast<const Record*>(event.Data()))
            records.push_back(*record);
    }
    std::vector<Record> records;
};
