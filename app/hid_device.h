#pragma once
// An input device: polled once a frame, it keeps what it holds for code
// that asks and hands every change to the ui desktop as an input event.
// Kinds are registered by name and created by name.
//
//     static xHid::eDeviceInfo info("my_pad", []() -> xHid::eDevice* { return new eMyPad; });
//     xHid::Add("my_pad");
#include "app/app_api.h"
#include "base/event.h"
#include "base/intrusive_registrator.h"

namespace xHid {
class eDevice;
}

INTRUSIVE_REGISTRY_DECLARE(APP_API, eIntrusiveRegInfo<xHid::eDevice, const char*>, xHid::eDevice);

namespace xHid {

// A kind's registration record: its name and its creation function.
using eDeviceInfo = eIntrusiveRegInfo<eDevice, const char*>;

class APP_API eDevice : public eEventable, public eIR_Item<eDevice, const char*> {
public:
    ~eDevice() override;
    // One poll; reset forgets what is pending or stored and reports what is
    // held anew. True when there was input.
    virtual bool Update(bool reset) = 0;

    // The device classes it is (bits below), for the lookups by class.
    enum : uint32_t { kKeyboard = 1, kMouse = 2, kGamepad = 4 };
    uint32_t Classes() const { return classes_; }

protected:
    eDevice() = default;
    explicit eDevice(uint32_t classes) : classes_(classes) {}

private:
    uint32_t classes_ = 0;
};

}  // namespace xHid
