#pragma once
// Keyboard and mouse as buffered devices of one shared input system. A
// device is acquired only while its window has the input focus; each change
// of a key, an axis or a button arrives as a record in the device's buffer
// (at most 512 of them between two reads), and the immediate state (the
// 256-byte key table, the 16-byte mouse state) follows the same events.
//
//     int32_t result = 0;
//     xPlatform::eInputSystem* input = xPlatform::eInputSystem::Create(&result);
//     std::unique_ptr<xPlatform::eInputDevice> keys;
//     input->CreateDevice(xPlatform::xInput::eKind::keyboard, &keys);
//     keys->SetCooperativeLevel(window, xPlatform::xInput::kNonExclusive | xPlatform::xInput::kForeground);
//     keys->SetBufferSize(512);
//     if (keys->Acquire() >= 0) { uint32_t n = 512; keys->GetDeviceData(records, &n); }
//     input->Release();
#include <cstdint>
#include <memory>

#include "platform/platform_api.h"

namespace xPlatform {

class eWindow;

namespace xInput {

// Results: negative ones are failures.
constexpr int32_t kOk = 0;
// The buffer was full and records were lost since the last read.
constexpr int32_t kBufferOverflow = 1;
constexpr int32_t kFail = static_cast<int32_t>(0x80004005u);
constexpr int32_t kInvalidArgument = static_cast<int32_t>(0x80070057u);
// Acquire: the window does not have the input focus.
constexpr int32_t kOtherHasPriority = static_cast<int32_t>(0x80070005u);
// Reads of a device that is not acquired.
constexpr int32_t kNotAcquired = static_cast<int32_t>(0x8007000Cu);
// The device was taken away (its window lost the focus) since it was
// acquired.
constexpr int32_t kInputLost = static_cast<int32_t>(0x8007001Eu);

// Cooperative level flags.
constexpr uint32_t kNonExclusive = 0x2;
constexpr uint32_t kForeground = 0x4;

// The most records a device buffers.
constexpr uint32_t kBufferRecords = 512;

// Where a mouse record's offset points: the axes, then the buttons 0 to 3.
constexpr uint32_t kMouseX = 0;
constexpr uint32_t kMouseY = 4;
constexpr uint32_t kMouseZ = 8;
constexpr uint32_t kMouseButton0 = 12;
// One wheel notch on the z axis.
constexpr int32_t kWheelDelta = 120;
// A key's or a button's data while it is down.
constexpr uint32_t kDown = 0x80;

enum class eKind : uint8_t { keyboard, mouse };

// One buffered change: which key, axis or button (a key's code, a mouse
// offset above), its data (0x80 down, 0 up; the axis motion), when it came
// (milliseconds) and its place among all records of the process.
struct eRecord {
    uint32_t offset;
    uint32_t data;
    uint32_t timeStamp;
    uint32_t sequence;
};

// The mouse's immediate state: the motion since the last read, then four
// button bytes (0x80 down).
struct eMouseState {
    int32_t x;
    int32_t y;
    int32_t z;
    uint8_t buttons[4];
};

}  // namespace xInput

// A keyboard or a mouse of the input system.
class PLATFORM_API eInputDevice {
public:
    ~eInputDevice();
    eInputDevice(const eInputDevice&) = delete;
    eInputDevice& operator=(const eInputDevice&) = delete;

    xInput::eKind Kind() const;
    // The window whose focus it follows, and the level flags.
    int32_t SetCooperativeLevel(eWindow* window, uint32_t flags);
    // Records kept between reads: 1 to 512.
    int32_t SetBufferSize(uint32_t records);
    // kOtherHasPriority while the window does not have the focus.
    int32_t Acquire();
    // Drops what is buffered.
    int32_t Unacquire();
    // The immediate state: 256 bytes (keyboard) or an eMouseState (mouse);
    // zeros when it fails.
    int32_t GetDeviceState(uint32_t size, void* data);
    // Moves at most *count buffered records, oldest first, into records
    // (null: drops them) and sets *count to how many there were.
    int32_t GetDeviceData(xInput::eRecord* records, uint32_t* count);

    struct eState;

private:
    friend class eInputSystem;
    explicit eInputDevice(std::unique_ptr<eState> state);
    std::unique_ptr<eState> state_;
};

// What devices are made from; counted references, gone with the last one.
class PLATFORM_API eInputSystem {
public:
    // A system with one reference; null with the failure in *result.
    static eInputSystem* Create(int32_t* result);
    uint32_t AddRef();
    // Deletes it with the last reference; the references left.
    uint32_t Release();
    // A new device of the kind in *device.
    int32_t CreateDevice(xInput::eKind kind, std::unique_ptr<eInputDevice>* device);

private:
    eInputSystem() = default;
    ~eInputSystem();
    uint32_t references_ = 1;
};

// The pointer's last position in the window's client area, as its events
// told it; false when none told it yet.
PLATFORM_API bool CursorPosition(const eWindow* window, int32_t* x, int32_t* y);
// Moves the pointer to that client position of the window; the move is no
// motion of the mouse.
PLATFORM_API void SetCursorPos(eWindow* window, int32_t x, int32_t y);

}  // namespace xPlatform
