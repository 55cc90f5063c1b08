// The quant distributor: its clients' membership and their quant.
#include "scene/scene/scene_quant_distributor.h"

#include <algorithm>

#include "scene/scene/scene_syncer.h"

namespace xScene {

eQuantDistributor::eClient::~eClient() = default;

void eQuantDistributor::eClient::Hook() {}

void eQuantDistributor::eClient::Quant() {}

void eQuantDistributor::eClient::Sync(eSyncer&) const {}

void eQuantDistributor::eClient::Join()
{
    if (state_ == eOutside)
        if (eQuantDistributor* distributor = Distributor())
            distributor->Update(this);
}

void eQuantDistributor::eClient::Leave()
{
    if (state_ != eOutside)
        if (eQuantDistributor* distributor = Distributor())
            distributor->Update(this);
}

eQuantDistributor::eQuantDistributor(int, int) {}

eQuantDistributor::~eQuantDistributor() = default;

void eQuantDistributor::Update(eClient* client)
{
    switch (client->state_) {
    case eClient::eWaiting:
        pending_.erase(std::remove(pending_.begin(), pending_.end(), client), pending_.end());
        client->state_ = eClient::eOutside;
        break;
    case eClient::eOutside:
        pending_.push_back(client);
        client->state_ = eClient::eWaiting;
        break;
    case eClient::eActive:
        active_.erase(client->position_);
        client->state_ = eClient::eOutside;
        client->position_ = active_.end();
        break;
    default:
        break;
    }
}

void eQuantDistributor::ApplyChanges()
{
    for (eClient* client : pending_) {
        client->position_ = active_.insert(active_.end(), client);
        client->state_ = eClient::eActive;
    }
    pending_.clear();
}

void eQuantDistributor::Quant()
{
    ApplyChanges();
    for (auto it = active_.begin(); it != active_.end();) {
        // Taken first: the client may leave during its quant.
        eClient* client = *it++;
        client->Quant();
    }
    ApplyChanges();
}

void eQuantDistributor::Sync(eSyncer& syncer) const
{
    syncer << static_cast<int>(active_.size());
    for (const eClient* client : active_)
        client->Sync(syncer);
}

void eQuantDistributor::Clear()
{
    pending_.clear();
    active_.clear();
}

}  // namespace xScene
