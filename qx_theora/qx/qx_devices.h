#pragma once
// The render-device event source: subscribers that know the host's render
// device, asked in the order they registered.
//
//     struct Player : qx::IHW3DDevice { ... } player;
//     qx::deviceSubscribers().registerObject(&player);
//     IDirect3DDevice9* device = qx::findDevice();
#include "qx_theora/qx/qx_subscriber.h"

// The platform's render device (platform/render_device.h).
class IDirect3DDevice9;

namespace qx {

class IHW3DDevice : public EventBase {
public:
    // The host's render device this subscriber draws to, or null.
    virtual IDirect3DDevice9* getDevice() = 0;
    // The notification every device subscriber gets.
    virtual void onNotify() = 0;
};

// The module's one, unnamed, device source.
SubscriberList& deviceSubscribers();
// The first non-null device a subscriber answers, or null.
IDirect3DDevice9* findDevice();
// Notifies every device subscriber in order.
void notifyDevices();

} // namespace qx
