// The particle quality option.
#include "emitters/fx_quality.h"

#include "base/named_enum.h"
#include "emitters/generator.h"
#include "loombase/options_choice.h"
#include "rix/serve_param.h"

namespace xParticleSystem {

namespace {

const xEnumWithNames::eItem kQualities[] = {{"low", 5}, {"medium", 2}, {"high", 1}, {nullptr, 0}};

}  // namespace

// Applies the default at once, so the generators' share agrees with the option before any change.
eOpFxQuality::eOpFxQuality() : eParameter("video") { FxQuality(value_); }

void eOpFxQuality::RIX_Handle()
{
    // An unknown name is stored as -1, which FxQuality turns into a full share, the same as
    // "high".
    static const int unknown = -1;
    if (xOptions::ServeChoice("fx_quality", kQualities, value_, xRix::MakeSelectInfo(&xOptions::AllNames, kQualities),
                              &unknown))
        FxQuality(value_);
}

}  // namespace xParticleSystem
