// The audible property: its block, its copy and the shared default.
#include "game/extenders/extenders_audible_property.h"

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game {

AudibleProperty::AudibleProperty() = default;
AudibleProperty::~AudibleProperty() = default;

// The record is built on the first call and shared from then on; its id is the key Own looks up,
// and its lambda makes a property with the default flag.
const AudibleProperty::eIR_Info& AudibleProperty::Info()
{
    static const eIR_Info info("audible", []() -> xEntity::eProperty* { return new AudibleProperty; });
    return info;
}

const AudibleProperty::eIR_Info& AudibleProperty::E_StaticInfo() const { return Info(); }

const AudibleProperty& AudibleProperty::Default()
{
    static const AudibleProperty fallback;
    return fallback;
}

// A null entity, one without properties and one without this property all give null, which
// SetAudible and IsAudible both test for.
AudibleProperty* AudibleProperty::Own(const xEntity::eEntity* entity)
{
    const xEntity::eProperties* properties = entity ? entity->Properties() : nullptr;
    return properties ? dynamic_cast<AudibleProperty*>(properties->E_Get(Info().id)) : nullptr;
}

void AudibleProperty::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    // The key's presence alone is the value: with a default of true it gives false, which is why
    // Store must write it only when the flag differs.
    if (item.IsKey("val"))
        audible = !Default().audible;
    else
        SkipItem(item);
}

void AudibleProperty::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    if (audible != Default().audible)
        writer["val"];
}

// The base does its part first; a null source or one of another class leaves audible as it was.
void AudibleProperty::MakeInstance(const eResource* source, unsigned long key)
{
    eProperty::MakeInstance(source, key);
    if (const auto* from = dynamic_cast<const AudibleProperty*>(source))
        audible = from->audible;
}

void SetAudible(xEntity::eEntity* entity, bool audible)
{
    if (AudibleProperty* own = AudibleProperty::Own(entity))
        own->audible = audible;
}

bool IsAudible(const xEntity::eEntity* entity)
{
    const AudibleProperty* own = AudibleProperty::Own(entity);
    return own ? own->audible : AudibleProperty::Default().audible;
}

}  // namespace Game
