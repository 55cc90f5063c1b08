#pragma once
// The events the keyboard and the mouse follow, and what each means to them.
#include <cstdint>

#include "base/event.h"
#include "ui/modal_event.h"

namespace xHid::xInternal {

constexpr uint32_t kEventActivity = 18;
constexpr uint32_t kEventDisplayChange = 11016;
constexpr uint32_t kEventModalChanged = xUi::kEventModalChanged;

enum class eMeaning : uint8_t {
    none,
    // The main window was activated or deactivated.
    activity,
    // What is held is to be released: a display change ahead, or a dialog
    // made modal (both of its flags set).
    release,
};

inline eMeaning Meaning(const eEvent& event)
{
    switch (static_cast<uint32_t>(event)) {
    case kEventActivity:
        return eMeaning::activity;
    case kEventDisplayChange:
        return eMeaning::release;
    case kEventModalChanged: {
        const auto* data = static_cast<const xUi::eModalChanged*>(event.Data());
        return data != nullptr && data->modal && data->foreground ? eMeaning::release : eMeaning::none;
    }
    default:
        return eMeaning::none;
    }
}

}  // namespace xHid::xInternal
