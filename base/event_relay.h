#pragma once
// A receiver that hands the events it was set to hear to a function: for an
// owner that is no eventable itself (a dialog), which keeps one as a field.
//
//     eEventRelay relay_{{13062, 13046}, [this](eEvent& event) { Refresh(); }};
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "base/event.h"

class eEventRelay : public eEventable {
public:
    eEventRelay(std::initializer_list<uint32_t> events, std::function<void(eEvent&)> handle)
        : handle_(std::move(handle))
    {
        for (const uint32_t id : events)
            SetHandler(id);
    }
    void HandleEvent(eEvent& event) override { handle_(event); }

private:
    std::function<void(eEvent&)> handle_;
};
