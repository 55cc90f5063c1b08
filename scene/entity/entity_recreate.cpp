// Making an attached extender anew in its own slot.
#include "scene/entity/entity_recreate.h"

#include <memory>

#include "base/string.h"
#include "base/text.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extenders.h"

namespace xEntity {

eExtender* Recreate(eEntity* entity, const char* name)
{
    if (!entity || !name)
        return nullptr;
    string lower = name;
    AsciiLower(&lower);
    const string base = lower.substr(0, lower.find('.'));
    eExtender* attached = nullptr;
    if (const eExtenders* table = entity->Extenders())
        for (eExtender* extender : table->Attached())
            if (extender && EqualNoCase(extender->Name(), base)) {
                attached = extender;
                break;
            }
    if (!attached)
        return entity->ExtenderCreate(lower.c_str());
    std::unique_ptr<eExtender> made(eExtender::Create(lower.c_str()));
    if (!made) {
        entity->Extenders()->Remove(attached);
        return nullptr;
    }
    // The table owns it from here on, also when the owner's notice fails.
    eExtender* placed = made.release();
    entity->Extenders()->Substitute(attached, placed);
    placed->SetOwner(entity);
    if (entity->Spawned())
        placed->UpdateQuantUse();
    return placed;
}

}  // namespace xEntity
