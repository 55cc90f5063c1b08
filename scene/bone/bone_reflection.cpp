// The bone's reflected properties and its dump.
#include "geometry/matrix33.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"
#include "rix/value_info.h"
#include "scene/bone/bone.h"

namespace xBone {

uint32_t eBone::RIX_Handle()
{
    // Copies served: what a set or a load gives goes through the setters.
    if (externalParams_.Flag(EP_COLOR)) {
        static const xRix::eValueInfo colorInfo = xRix::BrowserInfo("color_browser");
        eRGBAColor color = color_;
        if (xRix::ServeCopy("color", color, colorInfo) && !(color == color_)) {
            color_ = color;
            OnColor();
        }
    }
    if (externalParams_.Flag(EP_STATE)) {
        bool visible = (bits_ & eB_Visible) != 0;
        if (xRix::ServeCopy("visible", visible))
            Visible(visible);
        bool enabled = Enabled();
        if (xRix::ServeCopy("enabled", enabled))
            Bit(eB_Enabled, enabled);
        // Through MatrixBase: the world matrices below and the skeleton's
        // view volume follow the new position or rotation.
        Matrix34 base = base_;
        if (xRix::ServeCopy("position", base.Position()))
            MatrixBase(base);
        if (xRix::ServeCopy("orientation", base.Rotation()))
            MatrixBase(base);
    }
    return 0;
}

string eBone::GetDump() const { return name_.str(); }

}  // namespace xBone
