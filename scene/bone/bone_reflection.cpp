// The bone's reflected properties and its dump.
#include "geometry/matrix33.h"
#include "rix/serve_param.h"
#include "rix/value_info.h"
#include "scene/bone/bone.h"

namespace xBone {
namespace {

xRix::eValueInfo ColorInfo()
{
    xRix::eValueInfo info;
    info.itemsKind = xRix::eValueInfo::eItemsBrowser;
    info.source = "color_browser";
    info.SetFlag(xRix::eValueInfo::eBrowse, true);
    info.mask |= xRix::eValueInfo::eMaskSource;
    return info;
}

}  // namespace

uint32_t eBone::RIX_Handle()
{
    if (externalParams_.Flag(EP_COLOR)) {
        static const xRix::eValueInfo colorInfo = ColorInfo();
        eRGBAColor color = color_;
        if ((xRix::Param("color", color, &colorInfo) & xRix::eServeChanged) && !(color == color_)) {
            color_ = color;
            OnColor();
        }
    }
    if (externalParams_.Flag(EP_STATE)) {
        bool visible = (bits_ & eB_Visible) != 0;
        if (xRix::Param("visible", visible) & xRix::eServeChanged)
            Visible(visible);
        bool enabled = Enabled();
        if (xRix::Param("enabled", enabled) & xRix::eServeChanged)
            Bit(eB_Enabled, enabled);
        // Through MatrixBase: the world matrices below and the skeleton's
        // view volume follow the new position or rotation.
        Matrix34 base = base_;
        if (xRix::Param("position", base.Position()) & xRix::eServeChanged)
            MatrixBase(base);
        if (xRix::Param("orientation", base.Rotation()) & xRix::eServeChanged)
            MatrixBase(base);
    }
    return 0;
}

string eBone::GetDump() const { return name_.str(); }

}  // namespace xBone
