// The sky and thunder parameters: their keys and how they reach the
// scene's sky and thunder.
#include "scene/env/env_parameter_sky.h"

#include "base/text.h"
#include "rix/serve_param.h"
#include "scene/env/env_sky.h"
#include "scene/env/env_thunder.h"

namespace xScene::xEnvironment {

// Both parameters work alike: RIX_Handle gives each field to xRix::Param under its key, and Apply
// passes the values to the scene's sky or thunder.
void eParameterSky::RIX_Handle()
{
    const xRix::eValueInfo textureInfo = BrowserInfo("texture_browser");
    xRix::Param("enable", enable);
    xRix::Param("globalEnvironment", globalEnvironment, &textureInfo);
    AsciiLower(&globalEnvironment);
    xRix::Param("luminosity", luminosity);
    xRix::Param("space", space);
}

void eParameterSky::Apply() const
{
    // A disabled parameter is handed over too: Setup clears the sky's enabled state itself and
    // still replaces the global environment map.
    if (eSky* sky = eSky::Get())
        sky->Setup(*this);
}

void eParameterThunder::RIX_Handle()
{
    const xRix::eValueInfo colorInfo = BrowserInfo("color_browser");
    const xRix::eValueInfo soundInfo = BrowserInfo("sound_browser");
    xRix::Param("enable", enable);
    xRix::Param("interval", interval);
    xRix::Param("color", color, &colorInfo);
    xRix::Param("sound", sound, &soundInfo);
}

void eParameterThunder::Apply() const
{
    eThunder* thunder = eThunder::Get();
    if (!thunder)
        return;
    // Reset comes before the test of enable, so a disabled parameter also ends a running flash.
    thunder->Reset();
    if (!enable)
        return;
    thunder->Setup(interval, color, sound);
    // Init follows Setup because it computes the first strike from the stored interval.
    thunder->Init();
}

}  // namespace xScene::xEnvironment
