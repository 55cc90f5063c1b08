// The "lights_quality" option.
#include "base/named_enum.h"
#include "loombase/options_choice.h"
#include "render/light/internal/lights_quality.h"
#include "render/light/light_local.h"
#include "rix/serve_param.h"

namespace xRender {

namespace xInternal {
// Serves the option by handing ServeChoice the name table, this variable and a fallback value
// together. The variable starts at -1, the value of "full", so all lights count until another
// choice is made.
int lightsQuality = -1;
}  // namespace xInternal

namespace xLight {

namespace {

// The null name closes the table. Its 0 cannot mark the end, because "off" has the value 0 too.
const xEnumWithNames::eItem kQualities[] = {{"off", 0}, {"medium", 3}, {"full", -1}, {nullptr, 0}};

}  // namespace

void eOpLight::RIX_Handle()
{
    static const int unknown = -1;
    xOptions::ServeChoice("lights_quality", kQualities, xInternal::lightsQuality,
                          xRix::MakeSelectInfo(&xOptions::AllNames, kQualities), &unknown);
}

}  // namespace xLight
}  // namespace xRender
