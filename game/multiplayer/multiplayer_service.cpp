// The services placed by type.
#include "game/multiplayer/multiplayer_service.h"

#include <array>
#include <cstddef>

namespace Game::Multiplayer {
namespace {

// The layer's current services; none unless placed.
std::array<Service*, Service::kTypes> services{};

bool Known(ServiceType type) { return type >= 0 && type < Service::kTypes; }

}  // namespace

Service::~Service()
{
    for (Service*& placed : services)
        if (placed == this)
            placed = nullptr;
}

Service* Service::FindService(ServiceType type) { return Known(type) ? services[std::size_t(type)] : nullptr; }

bool Service::SetService(ServiceType type, Service* service)
{
    if (!Known(type))
        return false;
    services[std::size_t(type)] = service;
    return true;
}

}  // namespace Game::Multiplayer
