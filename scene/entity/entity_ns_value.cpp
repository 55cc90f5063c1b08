// Script-notification values: the search rule, the data in structured text,
// what scripts see of each value, and creation by registered name.
#include "scene/entity/entity_ns_value.h"

#include <cstring>
#include <utility>

#include "geometry/vec_sdl.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag_value.h"
#include "rix/serve_param.h"
#include "rix/value_text.h"
#include "scene/entity/entity.h"
#include "scene/entity/internal/entity_ns_datum.h"
#include "scene/land/land_queries.h"
#include "scene/land/land_type.h"

namespace xEntity {
namespace {

// Answers searches by name and type, moves each datum to and from structured text, and shows it to
// scripts. eValueT holds the shared logic and leaves the text form to the StoreDatum and LoadDatum
// overload for its type; the named classes add what scripts see. Static registry entries at the
// end let eValue::Create turn a block's name back into a value. Names are compared as text, and a
// null name matches nothing, not even another null.
bool SameName(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

}  // namespace

namespace xInternal {

void StoreDatum(xIo::xSdl::eWriter& writer, const string& datum) { writer << datum; }
void StoreDatum(xIo::xSdl::eWriter& writer, float datum) { writer << datum; }
void StoreDatum(xIo::xSdl::eWriter& writer, bool datum) { writer << datum; }
void StoreDatum(xIo::xSdl::eWriter& writer, const eTag& datum) { writer << datum.str(); }
void StoreDatum(xIo::xSdl::eWriter& writer, const Vec3& datum) { writer << datum; }

void LoadDatum(xIo::xSdl::eReader& reader, string& datum) { reader >> datum; }
void LoadDatum(xIo::xSdl::eReader& reader, float& datum) { reader >> datum; }
void LoadDatum(xIo::xSdl::eReader& reader, bool& datum) { reader >> datum; }
void LoadDatum(xIo::xSdl::eReader& reader, eTag& datum)
{
    string text;
    reader >> text;
    datum = eTag(text);
}
void LoadDatum(xIo::xSdl::eReader& reader, Vec3& datum) { reader >> datum; }
// An event id by its registered name.
void StoreDatum(xIo::xSdl::eWriter& writer, const xBone::eAnimationEventId& datum) { writer << datum; }
void LoadDatum(xIo::xSdl::eReader& reader, xBone::eAnimationEventId& datum) { reader >> datum; }
// A volume by its name; the volume itself is found after the load.
void StoreDatum(xIo::xSdl::eWriter& writer, const NSV_volume_data& datum) { StoreDatum(writer, datum.name); }
// Clears the old pointer so that it cannot disagree with the newly read name; NSV_volume::Update
// sets it again once the owner is loaded.
void LoadDatum(xIo::xSdl::eReader& reader, NSV_volume_data& datum)
{
    datum.volume = nullptr;
    LoadDatum(reader, datum.name);
}

}  // namespace xInternal

eNotifyScript::eValue::~eValue() = default;

// Walks the registry in order and takes the first class whose key matches; the caller owns the new
// object.
std::unique_ptr<eNotifyScript::eValue> eNotifyScript::eValue::Create(const char* name)
{
    for (const eInfo& info : eInfo::Instances())
        if (SameName(info.key, name))
            return std::unique_ptr<eValue>(info.creator());
    return nullptr;
}

template <class T>
bool eValueT<T>::Search(eNotifyScript::eSearch& search)
{
    // The type must be exactly T, because CopyOut writes a T through an untyped pointer.
    if (!search.type || *search.type != typeid(T) || !SameName(search.name, name))
        return false;
    // A destination takes precedence over a value box, and with neither the search just reports
    // that the value exists. The box must hold the type that search.type states, as only
    // search.type is compared; SetMember's NSV_Simple<T> meets this.
    if (search.destination)
        CopyOut(search.destination);
    else if (search.value)
        search.value->CopyOut(&data);
    return true;
}

template <class T>
void eValueT<T>::CopyOut(void* destination) const
{
    *static_cast<T*>(destination) = data;
}

template <class T>
void eValueT<T>::Store(xIo::xSdl::eWriter& writer, const eNotifyScript&) const
{
    // The block's name is the key by which NS_Custom::LoadMember later creates the value.
    xIo::xSdl::eWriter::eBlock block(writer, name);
    xInternal::StoreDatum(writer, data);
}

template <class T>
void eValueT<T>::Load(xIo::xSdl::eReader& reader)
{
    xInternal::LoadDatum(reader, data);
}

// The base is constructed before own_, so it first gets a null name, which is then pointed at the
// kept text. The caller's string need not outlive the value, and a null name becomes the empty
// one.
template <class T>
NSV_Simple<T>::NSV_Simple(const char* name, const T& data) : eValueT<T>(nullptr, data), own_(name ? name : "")
{
    this->name = own_.c_str();
}

template <class T>
NSV_Simple<T>::NSV_Simple(const NSV_Simple& other) : eValueT<T>(other), own_(other.own_)
{
    // The copied base still points at the other object's text, which would dangle once that object
    // is gone.
    this->name = own_.c_str();
}

template <class T>
void NSV_Simple<T>::RIX_Handle()
{
    xRix::Param(this->name, this->data);
}

template <class T>
std::unique_ptr<eNotifyScript::eValue> NSV_Simple<T>::Clone() const
{
    return std::make_unique<NSV_Simple>(*this);
}

// The template bodies are in this file alone, so another datum type needs its own line here as
// well as its extern line in the header.
template class eValueT<string>;
template class eValueT<float>;
template class eValueT<bool>;
template class eValueT<eTag>;
template class eValueT<Vec3>;
template class eValueT<eEntity*>;
template class eValueT<NSV_volume_data>;
template class eValueT<xBone::eAnimationEventId>;
template class NSV_Simple<string>;
template class NSV_Simple<float>;
template class NSV_Simple<bool>;
template class NSV_Simple<eTag>;
template class NSV_Simple<Vec3>;

void NSV_name::RIX_Handle() { xRix::Param(name, data); }

void NSV_effector::RIX_Handle()
{
    // SublevelEnd is called only for a level that was opened; a null entity still shows as an
    // empty level.
    if (!xRix::SublevelBegin("effector"))
        return;
    if (data)
        data->RIX_Handle();
    xRix::SublevelEnd();
}

// The inverse of the factor from kilometres per hour to metres per second.
float NSV_speed::Kph() const { return data / 0.27777779f; }

void NSV_speed::RIX_Handle()
{
    // A local copy, so a change made by a script does not reach data. A speed of 10 shows as about
    // 36.
    const float kph = Kph();
    xRix::Param("speed_kph", kph);
}

void NSV_position::RIX_Handle()
{
    using namespace xScene::xLand;
    const eType medium = MilieuType(data);
    const xRix::eValue* effect = medium.ParamII(eParamId("effect"));
    // Null both when the medium has no "effect" parameter and when its value yields no text;
    // either way the medium's own II() text is used.
    const char* effectText = effect ? xRix::ValueToString(*effect) : nullptr;
    const string terrain = effectText ? string(effectText) : string(medium.II().c_str());
    const bool underWater = medium.UnderWater();
    xRix::Param("terrain", terrain);
    xRix::Param("under_water", underWater);
}

void NSV_component::RIX_Handle() { xRix::Param(name, data); }
void NSV_anievent::RIX_Handle()
{
    // Scripts edit the name as text, and the id is looked up again only when Param reports a
    // change. Clearing the text resets the event to the default id.
    string text = data.Name() ? data.Name() : "";
    if (xRix::Param(name, text) & xRix::eServeChanged)
        data = text.empty() ? xBone::eAnimationEventId() : xBone::eAnimationEventId::Find(text.c_str());
}
void NSV_direction::RIX_Handle() { xRix::Param(name, data); }
void NSV_normal::RIX_Handle() { xRix::Param(name, data); }
void NSV_on::RIX_Handle() { xRix::Param(name, data); }

// The value classes made by name, in registration order.
namespace {

template <class T>
eNotifyScript::eValue* MakeValue()
{
    return new T;
}

// Each key must equal the name its class passes to eValueT, since Store writes that name and
// Create searches for the key.
const eNotifyScript::eValue::eInfo nameInfo("name", &MakeValue<NSV_name>);
const eNotifyScript::eValue::eInfo effectorInfo("effector", &MakeValue<NSV_effector>);
const eNotifyScript::eValue::eInfo speedInfo("speed", &MakeValue<NSV_speed>);
const eNotifyScript::eValue::eInfo positionInfo("position", &MakeValue<NSV_position>);
const eNotifyScript::eValue::eInfo componentInfo("component", &MakeValue<NSV_component>);
const eNotifyScript::eValue::eInfo volumeInfo("volume", &MakeValue<NSV_volume>);

}  // namespace

}  // namespace xEntity
