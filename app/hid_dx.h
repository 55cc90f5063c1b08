#pragma once
// What the keyboard and the mouse share: the one input system of the
// process (each living device holds a reference), the device's own
// interface, the buffered read of one poll and the double-press detection
// (a second press of the same code within 330 ms).
//
//     class eMyKeys : public xHid::eKeyboard, public xHid::eDxBased {
//         eMyKeys() { /* make device_ */ Init(); }
//         void ProcessData(uint32_t count, const xPlatform::xInput::eRecord* records) override;
//     };
#include <cstdint>
#include <memory>

#include "app/app_api.h"
#include "base/event.h"
#include "platform/input.h"

namespace xHid {

class APP_API eDxBased {
public:
    // Records read in one poll, and kept by the device between polls.
    static constexpr uint32_t kBufferRecords = xPlatform::xInput::kBufferRecords;
    // A second press sooner than this is a double press.
    static constexpr uint32_t kDoublePressMs = 330;
    // Immediate re-acquires while the device answers that its input was lost.
    static constexpr int kAcquireTries = 16;

    eDxBased(const eDxBased&) = delete;
    eDxBased& operator=(const eDxBased&) = delete;
    // The device interface goes, then this device's reference of the system.
    virtual ~eDxBased();

    // One poll's records turned into state and events.
    virtual void ProcessData(uint32_t count, const xPlatform::xInput::eRecord* records) = 0;
    // Non-exclusive and foreground.
    virtual uint32_t CooperativeLevel() const;

    // The system every device of the process shares; null without one.
    xPlatform::eInputSystem* DI() const { return direct_input; }

    // One buffered read; true when there were records. With reset they are
    // discarded. False without an interface or when it cannot be acquired.
    bool Update(bool reset);
    // One key (keyboard) or button event of the code; a second press within
    // 330 ms is a double press.
    void Key(bool keyboard, uint32_t code, bool down, uint32_t time);
    // Forgets a pending first press of a mouse button (true) or a key.
    void ResetDoubleClick(bool mouse);

protected:
    // Takes a reference of the shared system, making it when there is none.
    eDxBased();
    // The level and the buffer of the device interface, then acquires it.
    void Init();
    // What the window's activity (18), a display change (11016) or a
    // dialog made modal (12041) asks: on activity a reset poll, released
    // first when releaseOnActivity; otherwise ReleaseAll.
    void Follow(const eEvent& event, bool releaseOnActivity);
    // Up events of what is held, and what is pending discarded.
    virtual void ReleaseAll() = 0;

    uint32_t lastCode_ = 0;
    uint32_t lastTime_ = 0;
    // Null when its creation failed: the device stays silent.
    std::unique_ptr<xPlatform::eInputDevice> device_;
    // The window the device follows, set by Init.
    xPlatform::eWindow* window_ = nullptr;

    static xPlatform::eInputSystem* direct_input;

private:
    // Whether this object holds one of the system's references.
    bool referenced_ = false;
};

}  // namespace xHid
