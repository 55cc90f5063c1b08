// The abilities of volumes, registered in bit order.
#include "scene/entity/entity_volume_ables.h"

// Registers the thirteen volume abilities by name while static objects are initialised, and
// combines seven of them into the starting set. That set reads the registered constants, so it
// must not be requested from another file's static initialiser that may run first.
FLEXIBLE_FLAGS(SCENE_API, xEntity::eVolumeAbles);

namespace xEntity {

// The order of these definitions gives the bit indices.
const eVolumeAbles::eId2 VA_VISIBLE("visible");
const eVolumeAbles::eId2 VA_BULLET("bullet");
const eVolumeAbles::eId2 VA_OVERLAP("overlap");
const eVolumeAbles::eId2 VA_OBSTACLE("obstacle");
const eVolumeAbles::eId2 VA_CONTACT("contact");
const eVolumeAbles::eId2 VA_CONTACT_GROUND("contact_ground");
const eVolumeAbles::eId2 VA_BLAST("blast");
const eVolumeAbles::eId2 VA_SELECT("select");
const eVolumeAbles::eId2 VA_HOLE("hole");
const eVolumeAbles::eId2 VA_HOLED("holed");
const eVolumeAbles::eId2 VA_TOUCH("touch");
const eVolumeAbles::eId2 VA_FLOAT("float");
const eVolumeAbles::eId2 VA_WINDOW("window");

eVolumeAbles DefaultVolumeAbles()
{
    eVolumeAbles ables;
    // These are bits 0, 1 and 3 to 7, value 251; bit 2, overlap, stays off.
    for (int able : {int(VA_VISIBLE), int(VA_BULLET), int(VA_OBSTACLE), int(VA_CONTACT), int(VA_CONTACT_GROUND),
                     int(VA_BLAST), int(VA_SELECT)})
        ables.Flag(able, true);
    return ables;
}

}  // namespace xEntity
