// Render targets through the device's resets, and the shared target.
#include "render/sprite/target.h"

#include "render/sprite/internal/target_common.h"

namespace xRender {

namespace {

constexpr uint32_t kEventBeforeReset = 11016;
constexpr uint32_t kEventAfterReset = 11017;
constexpr ePoint2Generic<int> kCommonSize{512, 512};
constexpr uint32_t kCommonFlags =
    eTarget::T_COLOR | eTarget::T_DEPTH | eTarget::T_RENDER_SURFACE | eTarget::T_FILTERING | eTarget::T_BLENDED;

eTarget* common = nullptr;

}  // namespace

void eTarget::Listen()
{
    SetHandler(kEventBeforeReset);
    SetHandler(kEventAfterReset);
}

void eTarget::HandleEvent(eEvent& event)
{
    if (event == kEventBeforeReset) {
        // Direct3D 9 refuses to reset while resources of the default pool are alive, so both the
        // material with the colour surface and the depth surface go now.
        SetMaterial(nullptr);
        ReleaseDepth();
    } else if (event == kEventAfterReset) {
        const bool colorMissing = (flags_ & T_COLOR) && !Surface();
        const bool depthMissing = (flags_ & T_DEPTH) && !depth_;
        // One missing surface is enough to run Create with all of flags_, which makes the other
        // one again too.
        if (!colorMissing && !depthMissing)
            return;
        // Create changes sprite flags, so they are read before it. Enable only adds bits, hence
        // all 16 are cleared before the kept ones go back.
        const uint16_t kept = Flags();
        Create(Size(), flags_);
        Disable(0xFFFF);
        // The surfaces are new: the vertices are built again.
        Enable(uint16_t(kept & ~eSprite::F_VERTICES_VALID));
    }
}

eTarget* eTarget::Common()
{
    if (!common) {
        common = new eTarget;
        common->Create(kCommonSize, kCommonFlags);
    }
    return common;
}

namespace xInternal {

void ReleaseCommonTarget(bool final)
{
    // Without final the shared target stays for later calls of Common.
    if (final)
        ReleaseReference(common);
}

}  // namespace xInternal

}  // namespace xRender
