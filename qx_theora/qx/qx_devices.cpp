#include "qx_theora/qx/qx_devices.h"

namespace qx {

SubscriberList& deviceSubscribers()
{
    static SubscriberList devices;
    return devices;
}

IDirect3DDevice9* findDevice()
{
    SubscriberList& devices = deviceSubscribers();
    IDirect3DDevice9* found = nullptr;
    if (!devices.beginExecution())
        return nullptr;
    while (found == nullptr) {
        EventBase* subscriber = devices._getNext();
        if (subscriber == nullptr)
            break;
        found = static_cast<IHW3DDevice*>(subscriber)->getDevice();
    }
    devices.endExecution();
    return found;
}

void notifyDevices()
{
    SubscriberList& devices = deviceSubscribers();
    if (!devices.beginExecution())
        return;
    while (EventBase* subscriber = devices._getNext())
        static_cast<IHW3DDevice*>(subscriber)->onNotify();
    devices.endExecution();
}

} // namespace qx
