// The splash-hit property: its block, its copy and the shared default.
#include "game/extenders/extenders_splash_hit_property.h"

#include "io/sdl_iterator.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"

namespace Game {

// Gives an entity the effect and place tags for a hit, starting from built-in defaults that a
// loaded block may override one by one. Info, E_StaticInfo and Of share one static record, whose
// id is the key Of looks up.
SplashHitProperty::SplashHitProperty() : name("blood_splash"), place("chest_fx_point") {}

SplashHitProperty::~SplashHitProperty() = default;

const SplashHitProperty::eIR_Info& SplashHitProperty::Info()
{
    static const eIR_Info info("splash_hit", []() -> xEntity::eProperty* { return new SplashHitProperty; });
    return info;
}

const SplashHitProperty::eIR_Info& SplashHitProperty::E_StaticInfo() const { return Info(); }

// Never fails: a null entity, one without properties, or one lacking this property all give the
// static fallback. Otherwise the reference points into the entity's own property and must not
// outlive it.
const SplashHitProperty& SplashHitProperty::Of(const xEntity::eEntity* entity)
{
    static const SplashHitProperty fallback;
    const xEntity::eProperties* properties = entity ? entity->Properties() : nullptr;
    const auto* own = properties ? dynamic_cast<const SplashHitProperty*>(properties->E_Get(Info().id)) : nullptr;
    return own ? *own : fallback;
}

void SplashHitProperty::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    string text;
    if (item.IsKey("name")) {
        item >> text;
        name = eTag(text.c_str());
    } else if (item.IsKey("place")) {
        item >> text;
        place = eTag(text.c_str());
    } else {
        SkipItem(item);
    }
}

void SplashHitProperty::Store(xIo::xSdl::eWriter&, const eResource*) const {}

// A source of another type leaves both tags as they were.
void SplashHitProperty::MakeInstance(const eResource* source, unsigned long key)
{
    eProperty::MakeInstance(source, key);
    if (const auto* from = dynamic_cast<const SplashHitProperty*>(source)) {
        name = from->name;
        place = from->place;
    }
}

}  // namespace Game
