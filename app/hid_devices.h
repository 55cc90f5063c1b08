#pragma once
// The devices in use, in the order they were added: polled together, reset
// together, found by class (the one added last wins). The list owns them
// and lets them all go on the emergency close (event 24). It changes only
// through Add and Clear, which the look-ups by class count on.
//
//     xHid::Add("dx_mouse");
//     xHid::Add("dx_keyboard");
//     xHid::Reset();                                  // once, after start-up
//     xHid::Update();                                 // every frame
//     if (xHid::eKeyboard* keys = xHid::FindDevice<xHid::eKeyboard>()) ...
#include <vector>

#include "app/app_api.h"
#include "app/hid_device.h"
#include "base/global_module.h"

namespace xHid {

class eKeyboard;
class eMouse;
class eGamepad;

class APP_API eDevicesX : public std::vector<eDevice*>, public eGlobalModule, public eEventable {
public:
    // The module's id, set by its registration.
    static int id;
    // The list, made on first use.
    static eDevicesX* Get();
    // The list when it was made; null before (a poll need not make it).
    static eDevicesX* Find();
    static eGlobalModule* Make();

    ~eDevicesX() override;
    int GM_Id() const override { return id; }
    // Event 24: every device goes.
    void HandleEvent(eEvent& event) override;
    // Destroys each device, front to back, and empties the list.
    void Clear();

private:
    eDevicesX();
};

APP_API const std::vector<eDevice*>& Devices();
// Appends the device; the list owns it from then on.
APP_API void Add(eDevice* device);
// A new device of the kind registered under exactly that name; an unknown
// name adds nothing.
APP_API void Add(const char* kind);
// Update(false) of every device, in list order.
APP_API void Update();
// Update(true) of every device; true when any of them had input.
APP_API bool Reset();

// The device of the class added last; null when there is none.
template <class T>
T* FindDevice();
extern template APP_API eKeyboard* FindDevice<eKeyboard>();
extern template APP_API eMouse* FindDevice<eMouse>();
extern template APP_API eGamepad* FindDevice<eGamepad>();

}  // namespace xHid
