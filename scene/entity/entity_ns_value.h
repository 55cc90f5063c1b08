#pragma once
// The named, typed values that script notifications carry, and member access
// by name. A value answers a search of its name and type: it copies its
// datum out to the search's destination, or takes the datum of the search's
// value box. Values with a registered name can be made from that name
// (a custom notification reads them back so).
//
//     float speed = 0;
//     notify.GetMember("speed", speed);               // false and a warning if missing
//     notify.SetMember("bone", eTag("turret"));       // a custom one adopts it
//     auto value = xEntity::eNotifyScript::eValue::Create("position");  // zero vector
#include <memory>
#include <typeinfo>

#include "base/string.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"
#include "scene/bone/bone_animation_flags.h"
#include "io/sdl_fwd.h"
#include "scene/entity/entity_ns.h"
#include "scene/scene_api.h"

// The registry of value classes by name, defined in scene/library.cpp.
INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xEntity::eNotifyScript::eValue, const char*>,
                           xEntity::eNotifyScript::eValue);

namespace xEntity {

class eVolume;

class SCENE_API eNotifyScript::eValue {
public:
    using eInfo = eIntrusiveRegInfo<eValue, const char*>;

    explicit eValue(const char* name) : name(name) {}
    eValue(const eValue&) = default;
    eValue& operator=(const eValue&) = delete;
    virtual ~eValue();

    // True when the search's type is the datum's and its name this value's
    // name: the datum is copied to the destination, or without one taken
    // from the search's value box.
    virtual bool Search(eSearch& search) = 0;
    // What scripts see of the value.
    virtual void RIX_Handle() = 0;
    // Copies the datum to a destination of the datum's type.
    virtual void CopyOut(void* destination) const = 0;
    // A block named by the value's name holding the datum.
    virtual void Store(xIo::xSdl::eWriter& writer, const eNotifyScript& owner) const = 0;
    // Reads the datum of the current block.
    virtual void Load(xIo::xSdl::eReader& reader) = 0;
    // After the owner was loaded.
    virtual void Update(eNotifyScript& owner) {}
    virtual std::unique_ptr<eValue> Clone() const = 0;
    virtual const std::type_info& Type() const = 0;

    // A new value of the class registered under name, with an empty datum;
    // null when none is.
    static std::unique_ptr<eValue> Create(const char* name);

    const char* name;
};

struct eNotifyScript::eSearch {
    const char* name;
    const std::type_info* type;
    // Where a found datum is copied; may be null.
    void* destination = nullptr;
    // The datum a found value takes, or the value a custom notification
    // adopts; may be null.
    std::unique_ptr<eValue> value;
};

// A value holding a datum of type T. Instanced for string, float, bool,
// eTag, Vec3, entity pointers and volumes; the simple values for all but
// entities and volumes.
template <class T>
class SCENE_API eValueT : public eNotifyScript::eValue {
public:
    explicit eValueT(const char* name, const T& data = T()) : eValue(name), data(data) {}

    bool Search(eNotifyScript::eSearch& search) override;
    void CopyOut(void* destination) const override;
    void Store(xIo::xSdl::eWriter& writer, const eNotifyScript& owner) const override;
    void Load(xIo::xSdl::eReader& reader) override;
    const std::type_info& Type() const override { return typeid(T); }

    T data;
};

// A value of any name, which it keeps: the box a member is set from.
template <class T>
class SCENE_API NSV_Simple final : public eValueT<T> {
public:
    NSV_Simple(const char* name, const T& data);
    NSV_Simple(const NSV_Simple& other);

    // One parameter named by the value's name.
    void RIX_Handle() override;
    std::unique_ptr<eNotifyScript::eValue> Clone() const override;

private:
    string own_;
};

// The datum of "volume": a volume of the notification's entity and its
// name, the empty tag for none.
struct SCENE_API NSV_volume_data {
    NSV_volume_data() = default;
    // The volume and its name.
    explicit NSV_volume_data(eVolume* volume);

    friend bool operator==(const NSV_volume_data&, const NSV_volume_data&) = default;

    eVolume* volume = nullptr;
    eTag name;
};

// The instances this library holds, exported by name: the engine's text
// type is not, which would otherwise keep its instances inside the library.
extern template class SCENE_API eValueT<string>;
extern template class SCENE_API eValueT<float>;
extern template class SCENE_API eValueT<bool>;
extern template class SCENE_API eValueT<eTag>;
extern template class SCENE_API eValueT<Vec3>;
extern template class SCENE_API eValueT<eEntity*>;
extern template class SCENE_API eValueT<NSV_volume_data>;
extern template class SCENE_API eValueT<xBone::eAnimationEventId>;
extern template class SCENE_API NSV_Simple<string>;
extern template class SCENE_API NSV_Simple<float>;
extern template class SCENE_API NSV_Simple<bool>;
extern template class SCENE_API NSV_Simple<eTag>;
extern template class SCENE_API NSV_Simple<Vec3>;

// Registered as "name": a tag.
class SCENE_API NSV_name final : public eValueT<eTag> {
public:
    explicit NSV_name(const eTag& tag = eTag()) : eValueT("name", tag) {}
    void RIX_Handle() override;
    std::unique_ptr<eValue> Clone() const override { return std::make_unique<NSV_name>(*this); }
};

// Registered as "effector": the other entity of an event.
class SCENE_API NSV_effector final : public eValueT<eEntity*> {
public:
    explicit NSV_effector(eEntity* entity = nullptr) : eValueT("effector", entity) {}
    // A level "effector" showing the entity's own reflection.
    void RIX_Handle() override;
    std::unique_ptr<eValue> Clone() const override { return std::make_unique<NSV_effector>(*this); }
};

// Registered as "speed": metres per second.
class SCENE_API NSV_speed final : public eValueT<float> {
public:
    explicit NSV_speed(float speed = 0) : eValueT("speed", speed) {}
    // The read-only "speed_kph".
    void RIX_Handle() override;
    std::unique_ptr<eValue> Clone() const override { return std::make_unique<NSV_speed>(*this); }
    float Kph() const;
};

// Registered as "position".
class SCENE_API NSV_position final : public eValueT<Vec3> {
public:
    explicit NSV_position(const Vec3& position = Vec3(0, 0, 0)) : eValueT("position", position) {}
    // The read-only "terrain" (the footstep effect of the medium at the
    // position, else the name of its interaction class) and "under_water".
    void RIX_Handle() override;
    std::unique_ptr<eValue> Clone() const override { return std::make_unique<NSV_position>(*this); }
};

// Registered as "component": a component's name.
class SCENE_API NSV_component final : public eValueT<eTag> {
public:
    explicit NSV_component(const eTag& component = eTag()) : eValueT("component", component) {}
    void RIX_Handle() override;
    std::unique_ptr<eValue> Clone() const override { return std::make_unique<NSV_component>(*this); }
};

// Registered as "volume": a volume of the entity. Only its name is stored;
// after loading the name finds the volume on the notification's entity
// again.
class SCENE_API NSV_volume final : public eValueT<NSV_volume_data> {
public:
    explicit NSV_volume(eVolume* volume = nullptr) : eValueT("volume", NSV_volume_data(volume)) {}
    // While a volume is set, a level "volume" with the read-only "name",
    // "material" and "tags" (joined by spaces).
    void RIX_Handle() override;
    // The volume of the name on the owner's entity; none for the empty name.
    void Update(eNotifyScript& owner) override;
    std::unique_ptr<eValue> Clone() const override { return std::make_unique<NSV_volume>(*this); }
};

// Values without a registered name.
// "event": the event id an animation was started with, kept and shown by
// its registered name.
class SCENE_API NSV_anievent final : public eValueT<xBone::eAnimationEventId> {
public:
    explicit NSV_anievent(const xBone::eAnimationEventId& event = xBone::eAnimationEventId()) : eValueT("event", event) {}
    // A string parameter: the name, empty for none.
    void RIX_Handle() override;
    std::unique_ptr<eValue> Clone() const override { return std::make_unique<NSV_anievent>(*this); }
};

class SCENE_API NSV_direction final : public eValueT<Vec3> {
public:
    explicit NSV_direction(const Vec3& direction = Vec3(0, 0, 0)) : eValueT("direction", direction) {}
    void RIX_Handle() override;
    std::unique_ptr<eValue> Clone() const override { return std::make_unique<NSV_direction>(*this); }
};

class SCENE_API NSV_normal final : public eValueT<Vec3> {
public:
    explicit NSV_normal(const Vec3& normal = Vec3(0, 0, 0)) : eValueT("normal", normal) {}
    void RIX_Handle() override;
    std::unique_ptr<eValue> Clone() const override { return std::make_unique<NSV_normal>(*this); }
};

class SCENE_API NSV_on final : public eValueT<bool> {
public:
    explicit NSV_on(bool on = false) : eValueT("on", on) {}
    void RIX_Handle() override;
    std::unique_ptr<eValue> Clone() const override { return std::make_unique<NSV_on>(*this); }
};

template <class T>
bool eNotifyScript::GetMember(const char* name, T& value)
{
    eSearch search{name, &typeid(T), &value, nullptr};
    return Access(search);
}

template <class T>
bool eNotifyScript::SetMember(const char* name, const T& value)
{
    return SetMember(std::make_unique<NSV_Simple<T>>(name, value));
}

}  // namespace xEntity
