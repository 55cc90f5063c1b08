// The items-attachment extender: one item per bone.
#include "game/units/units_items_attachment.h"

#include "base/format.h"
#include "game/stdlib/stdlib_report.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kNoBone{"Game/Units/ItemsAttachment", 0};

}  // namespace

int ItemsAttachment::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void ItemsAttachment::Attach(const xEntity::xRaw::eId& item, const eTag& bone, bool force)
{
    xEntity::eEntity* owner = Owner();
    if (!owner || !owner->Skeleton() || !owner->Skeleton()->Find(bone)) {
        ReportError(kNoBone, format("Entity %1% has no %2%") % xEntity::Name(owner) % bone.str());
        return;
    }
    for (Attached& at : attached)
        if (at.bone == bone) {
            if (force || at.item != item)
                at.item = item;
            return;
        }
    attached.push_back({item, bone});
}

}  // namespace Game
