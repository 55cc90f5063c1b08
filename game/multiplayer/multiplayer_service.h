#pragma once
// The multiplayer library's services, found by type. This layer offers
// none of its own; a test (or a later session layer) places one.
//
//     if (Game::Multiplayer::Service* bot = Game::Multiplayer::Service::FindService(4)) ...
//     Game::Multiplayer::Service::SetService(4, &double);   // tests
#include <cstdint>

#include "game/game_api.h"

namespace Game::Multiplayer {

using ServiceType = int32_t;

class GAME_API Service {
public:
    // The types a service may be placed under: 0 to kTypes - 1.
    static constexpr ServiceType kTypes = 8;

    virtual ~Service();

    // The service placed under the type; null for none and outside the types.
    static Service* FindService(ServiceType type);
    // Places the service (null: none) under the type; false outside the types.
    static bool SetService(ServiceType type, Service* service);
};

}  // namespace Game::Multiplayer
