#include "game/triggerssystem/terms/terms_random.h"

#include "game/spawn/spawn_program_prerequisites.h"
#include "loombase/randomizer.h"

namespace Game::TriggerSystem {

void ST_RandomParams::Export(string& text, const xRix::eValueInfo&) const
{
    text = "R: " + std::to_string(Value<RandomLargest>()) + "; O: " + Value<Operation>() + "; V: " +
           std::to_string(Value<RandomValue>());
}

uint32_t ST_Random::Draw(int32_t largest)
{
    // Unsigned, so that the largest int gives 2^31 and -1 gives 0.
    const uint32_t bound = uint32_t(largest) + 1u;
    return bound == 0 ? 0 : xRnd::randomizer->Next() % bound;
}

bool ST_Random::Holds(const int& largest, const string& operation, const int& value)
{
    // The draw has 24 bits, so it is an int whatever the bound.
    return CompareValues(operation, value, int32_t(Draw(largest)));
}

}  // namespace Game::TriggerSystem
