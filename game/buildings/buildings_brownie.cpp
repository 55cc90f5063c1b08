// The brownie's mood: its fall with the building's health, its resets and
// its stored form.
#include "game/buildings/buildings_brownie.h"

#include <cmath>

#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"

// Lowers a mood by the health the building lacks, scaled by the factor, and puts it back to 100
// once the building is whole. The owner link leads to the building extender, whose state and
// health share feed the inline Update. The header writes the none state as a plain 5, and this
// check holds it to the building's value.
static_assert(Game::Utils::Brownie::kNoState == Game::Building::kNone);

namespace Game::Utils {

// A divisor, so it must not be zero; at half health and factor 1 the mood loses 100 / 60 * 0.5,
// about 0.83 a second.
float Brownie::unhappyTime = 60.0f;

Brownie& Brownie::operator=(const Brownie& other)
{
    // The owner stays, so the assigned brownie goes on following its own building.
    mood = other.mood;
    factor = other.factor;
    return *this;
}

void Brownie::Load(xIo::xSdl::eReader& reader)
{
    // A key that is absent leaves its field as it was.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("mood"))
            mood.Load(item.Reader());
        else if (item.IsKey("factor"))
            item >> factor;
        else
            SkipItem(item);  // "changefactors" and anything else
    }
}

void Brownie::Store(xIo::xSdl::eWriter& writer) const
{
    {
        xIo::xSdl::eWriter::eBlock block(writer, "mood");
        mood.Store(writer);
    }
    writer["factor"] << factor;
}

void Brownie::Update()
{
    const xEntity::eEntity* building = owner.Get();
    if (const Building* extender = Extender<Building>(building))
        Update(extender->lastState, Building::HealthShare(building));
}

void Brownie::ResetHighMood()
{
    if (mood.current > kHighMood)
        mood.Set(kHighMood);
}

void Brownie::SnapFactor()
{
    // Clears the rounding left by multiplying and later dividing by the same number: 0.995 becomes
    // 1.0, while 1.02 stays.
    if (std::fabs(factor - 1.0f) <= 0.01f)
        factor = 1.0f;
}

void Brownie::MultiplyFactor(float x)
{
    factor *= x;
    SnapFactor();
}

void Brownie::DivideFactor(float x)
{
    factor /= x;
    SnapFactor();
}

}  // namespace Game::Utils
