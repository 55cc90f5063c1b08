// The items-attachment extender's record of attachments.
#include "game/units/units_items_attachment.h"

namespace Game {

int ItemsAttachment::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void ItemsAttachment::Attach(const xEntity::xRaw::eId& item, const eTag& bone, bool)
{
    attached.push_back({item, bone});
}

}  // namespace Game
