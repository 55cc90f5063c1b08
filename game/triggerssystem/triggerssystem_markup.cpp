/*
 * Cuts markup in place and searches from the start after each cut, so "<<b>>" ends as ">".
 */
#include "game/triggerssystem/triggerssystem_markup.h"

namespace Game::TriggerSystem {

void RemoveMarkup(string& text)
{
    for (size_t open = text.find('<'); open != string::npos; open = text.find('<')) {
        const size_t close = text.find('>', open);
        if (close == string::npos)
            return;
        text.erase(open, close - open + 1);
    }
}

}  // namespace Game::TriggerSystem
