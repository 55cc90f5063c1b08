/*
 * Construction subscribes the object to the listed ids, HandleEvent fills the public records as
 * events arrive, and a test reads them once its commands have run.
 */
#pragma once
// Counts the events of the ids a test names, and keeps the text of each
// evBack heard.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include "base/event.h"
#include "base/event_value.h"
#include "base/string.h"
#include "game/gamestates/gamestates_events.h"

class CommandEvents : public eEventable {
public:
    CommandEvents(std::initializer_list<uint32_t> ids)
    {
        for (uint32_t id : ids)
            SetHandler(id);
    }
    void HandleEvent(eEvent& event) override
    {
        const uint32_t id = event;
        order.push_back(id);
        ++counts[id];
        // A payload of another type makes the cast null: the event is counted but adds no text.
        if (id == GameStates::evBack)
            if (const auto* text = dynamic_cast<const eEventValue<string>*>(event.Data()))
                backTexts.push_back(*text->value);
    }
    // The const method cannot use operator[], which would insert missing ids.
    int Count(uint32_t id) const { return counts.count(id) ? counts.at(id) : 0; }

    std::map<uint32_t, int> counts;
    std::vector<uint32_t> order;
    std::vector<string> backTexts;
};
