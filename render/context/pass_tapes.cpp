// The first pass's states after the block, set from a tape where the same
// inputs set them before in the layer's draw.
#include "render/context/internal/pass_tapes.h"

#include <bit>

#include "render/context/internal/tape_slots.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material.h"

namespace xRender::xInternal {

// The slots' tapes are not cleared: a slot is read only once made.
ePassTapes::ePassTapes() : slots_(new eSlot[kSlots]) { ForgetTapes(slots_.get(), kSlots); }

void ePassTapes::Begin() { BeginTapes(begun_, slots_.get(), kSlots); }

void ePassTapes::Set(xMaterial::eMaterial& material, const ePrimitive& primitive)
{
    const eKey key{primitive.EffectiveLights(),
                   primitive.layer.Description(),
                   primitive.params,
                   primitive.globalLight,
                   std::bit_cast<uint32_t>(primitive.colorFactor),
                   material.Flags(),
                   material.AlphaWord(),
                   primitive.passCount};
    // The render flags and the material's words tell most passes apart.
    const auto first = static_cast<uint32_t>(
        (key.params ^ (uint64_t{key.materialFlags} << 32) ^ (uint64_t{key.alphaWord} << 48)) * 0x9E3779B97F4A7C15ull >>
        58);
    eSlot* taken = nullptr;
    if (eSlot* found = FindTape(slots_.get(), kSlots, kProbes, first, begun_, key, taken)) {
        if (dev->Play(found->tape)) {
            ++played_;
            return;
        }
        taken = found;
    }
    dev->Record(&taken->tape);
    material.PassStates(0, primitive);
    dev->Record(nullptr);
    taken->key = key;
    // A spoiled tape is not kept.
    taken->made = taken->tape.spoiled ? 0 : begun_;
}

}  // namespace xRender::xInternal
