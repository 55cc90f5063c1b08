// The device list, the kind registry's head and the lookups by class.
#include "app/hid_devices.h"

#include "app/hid_gamepad.h"
#include "app/hid_keyboard.h"
#include "app/hid_mouse.h"
#include "base/intrusive_registrator_head.h"
#include "ui/desktop.h"

INTRUSIVE_REGISTRY(APP_API, eIntrusiveRegInfo<xHid::eDevice, const char*>, xHid::eDevice);

namespace xHid {

namespace {

constexpr uint32_t kEventEmergencyClose = 24;

// Counts the changes of what the look-ups by class can find (a device
// added, the list emptied, made or gone), so that each class's last answer
// holds until the next one.
uint64_t listChanges = 1;

// The desktop's pointer comes from the last mouse found: it asks again.
void ListChanged()
{
    ++listChanges;
    xUi::MouseMoved();
}

}  // namespace

eDevice::~eDevice() = default;

int eDevicesX::id = -1;

eDevicesX* eDevicesX::Get() { return static_cast<eDevicesX*>(GM_Get(id)); }

eDevicesX* eDevicesX::Find() { return static_cast<eDevicesX*>(GM_Find(id)); }

eGlobalModule* eDevicesX::Make() { return new eDevicesX; }

eDevicesX::eDevicesX()
{
    SetHandler(kEventEmergencyClose);
    ListChanged();
}

eDevicesX::~eDevicesX()
{
    Clear();
    RemoveHandlers();
    ListChanged();
}

void eDevicesX::HandleEvent(eEvent& event)
{
    if (static_cast<uint32_t>(event) == kEventEmergencyClose)
        Clear();
}

void eDevicesX::Clear()
{
    // A device going may not see the list still holding it.
    std::vector<eDevice*> devices;
    devices.swap(*this);
    ListChanged();
    for (eDevice* device : devices)
        delete device;
}

// Before the first device and after the emergency close (which puts every
// global module out of reach) the list is empty; a device added after the
// close is let go at once.
const std::vector<eDevice*>& Devices()
{
    static const std::vector<eDevice*> none;
    const eDevicesX* devices = eDevicesX::Find();
    return devices != nullptr ? *devices : none;
}

void Add(eDevice* device)
{
    if (device == nullptr)
        return;
    if (eDevicesX* devices = eDevicesX::Get()) {
        devices->push_back(device);
        ListChanged();
    } else
        delete device;
}

void Add(const char* kind) { Add(eDevice::IR_Create(kind)); }

void Update()
{
    // By index: a device's events may add another.
    const std::vector<eDevice*>& devices = Devices();
    for (size_t i = 0; i < devices.size(); ++i)
        devices[i]->Update(false);
}

bool Reset()
{
    const std::vector<eDevice*>& devices = Devices();
    bool input = false;
    for (size_t i = 0; i < devices.size(); ++i)
        input = devices[i]->Update(true) || input;
    return input;
}

namespace {

// The class bit of each class looked up.
template <class T>
constexpr uint32_t kClassOf = 0;
template <>
constexpr uint32_t kClassOf<eKeyboard> = eDevice::kKeyboard;
template <>
constexpr uint32_t kClassOf<eMouse> = eDevice::kMouse;
template <>
constexpr uint32_t kClassOf<eGamepad> = eDevice::kGamepad;

// The last answer of each class and the count of changes it was found at.
template <class T>
struct eFound {
    uint64_t changes = 0;
    T* device = nullptr;
};
template <class T>
eFound<T> found;

}  // namespace

// By the class bits each class's constructor stamps. The input queries ask
// this several times an event: the search runs again only once the list
// has changed. (The emergency close also puts the list out of reach, but
// the list empties itself on it too, and an empty list finds nothing as
// well.)
template <class T>
T* FindDevice()
{
    eFound<T>& last = found<T>;
    if (last.changes == listChanges)
        return last.device;
    last.device = nullptr;
    const std::vector<eDevice*>& devices = Devices();
    for (auto it = devices.rbegin(); it != devices.rend(); ++it)
        if (((*it)->Classes() & kClassOf<T>) != 0) {
            last.device = static_cast<T*>(*it);
            break;
        }
    last.changes = listChanges;
    return last.device;
}

template APP_API eKeyboard* FindDevice<eKeyboard>();
template APP_API eMouse* FindDevice<eMouse>();
template APP_API eGamepad* FindDevice<eGamepad>();

}  // namespace xHid
