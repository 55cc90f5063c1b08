// The motivator: its fast id, the motives' names and its instance copy.
#include "game/ai/ai_motivator.h"

namespace Game::AI {

int Motivator::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

const char* Motivator::MotiveName(int32_t motive)
{
    switch (motive) {
    case kWork:
        return "work";
    case kRelaxation:
        return "relaxation";
    default:
        return "undefined";
    }
}

void Motivator::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    if (const auto* source = dynamic_cast<const Motivator*>(prototype)) {
        current_ = source->current_;
        values_ = source->values_;
    }
}

}  // namespace Game::AI
