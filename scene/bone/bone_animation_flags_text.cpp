// Animation flags in structured text: one string per flag name.
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/bone/bone_animation_flags.h"

namespace xBone {

xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& writer, const eAnimationFlags& flags)
{
    // Ends at bit 30, so the operation mark in bit 31 is never written; 0x41 gives the names for
    // bits 0 and 6.
    for (uint32_t bit = 0; bit < 31; ++bit) {
        const uint32_t id = 1u << bit;
        if (!(flags.word & id))
            continue;
        for (const eAnimationFlag& flag : eAnimationFlag::Instances())
            if ((flag.word & eAnimationFlags::kFlagBits) == id) {
                writer << string(flag.Name());
                break;
            }
    }
    return writer;
}

xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& reader, eAnimationFlags& flags)
{
    while (reader.Test(xIo::xSdl::lexString)) {
        const eAnimationFlag* flag = eAnimationFlag::Find(reader.GetString().c_str());
        if (!flag) {
            // GetString has consumed the string, so it is put back for the caller's next read.
            reader.Back();
            break;
        }
        // Adds to what flags already held and, unlike operator|, carries over the flag's bit 31.
        flags.word |= flag->word;
    }
    return reader;
}

}  // namespace xBone
