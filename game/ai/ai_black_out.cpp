// The black-out property: its block, its copy and the shared default.
#include "game/ai/ai_black_out.h"

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "scene/entity/entity.h"

namespace Game {

BlackOut::BlackOut() = default;
BlackOut::~BlackOut() = default;

const BlackOut::eIR_Info& BlackOut::Info()
{
    static const eIR_Info info("black_out", []() -> xEntity::eProperty* { return new BlackOut; });
    return info;
}

const BlackOut::eIR_Info& BlackOut::E_StaticInfo() const { return Info(); }

const BlackOut& BlackOut::Default()
{
    static const BlackOut fallback;
    return fallback;
}

const BlackOut& GetBlackOut(const xEntity::eEntity* entity)
{
    const xEntity::eProperties* properties = entity ? entity->Properties() : nullptr;
    const auto* own = properties ? dynamic_cast<const BlackOut*>(properties->E_Get(BlackOut::Info().id)) : nullptr;
    return own ? *own : BlackOut::Default();
}

void BlackOut::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("time"))
        item >> time;
    else
        SkipItem(item);
}

void BlackOut::Store(xIo::xSdl::eWriter&, const eResource*) const {}

void BlackOut::MakeInstance(const eResource* source, unsigned long key)
{
    eProperty::MakeInstance(source, key);
    if (const auto* from = dynamic_cast<const BlackOut*>(source))
        time = from->time;
}

}  // namespace Game
