#pragma once
// The process-wide object behind EnvironmentInit and EnvironmentStore: the
// environment's file name, and the receiver of the quit event.
#include "advanced/advanced_api.h"
#include "base/event.h"
#include "base/string.h"

namespace xAdvanced::xInternal {

class ADVANCED_LOCAL eSerializableEnvironment : public eEventable {
public:
    // The one object, made on first use.
    static eSerializableEnvironment& The();

    void HandleEvent(eEvent& event) override;
    // Starts handling the quit event.
    void StoreOnQuit() { SetHandler(quitEvent, true); }

    static constexpr uint32_t quitEvent = 16;
    static constexpr uint32_t loadedEvent = 25;

    string file;
};

}  // namespace xAdvanced::xInternal
