// The record of voice replies asked for.
#include "game/sound/sound_ask_manager.h"

namespace Game::Sound {
namespace {

std::vector<AskManager::Ask>& Record()
{
    static std::vector<AskManager::Ask> asked;
    return asked;
}

}  // namespace

void AskManager::PlayAsk(const xEntity::eEntity* entity, const eTag& reply) { Record().push_back({entity, reply}); }

const std::vector<AskManager::Ask>& AskManager::Asked() { return Record(); }

void AskManager::Clear() { Record().clear(); }

}  // namespace Game::Sound
