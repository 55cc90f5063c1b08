// The live wands' quant and paint.
#include "game/magic/magic_wands.h"

#include "game/magic/magic_wand.h"

namespace Game::Magic {

Wands::Wands() = default;
Wands::~Wands() = default;

std::vector<Wand*>& Wands::Live()
{
    static std::vector<Wand*> live;
    return live;
}

void Wands::Quant()
{
    // A wand's step may release another: by index, over the list as it is.
    for (size_t i = 0; i < Live().size(); ++i)
        Live()[i]->Quant();
}

void Wands::Paint()
{
    for (size_t i = 0; i < Live().size(); ++i)
        Live()[i]->Paint();
}

}  // namespace Game::Magic
