// The quant distributor: its clients' membership and their quant.
#include "scene/scene/scene_quant_distributor.h"

#include <algorithm>

#include "scene/scene/scene_syncer.h"

namespace xScene {

// Runs the quant of many clients held in a linked list threaded through the clients themselves.
// Join and Leave both end in Update, which moves a client between outside, waiting and active
// according to its present state. Joining goes through a queue that is emptied before and after
// each pass, while leaving unlinks at once and corrects the running cursor.
eQuantDistributor::eClient::~eClient() = default;

void eQuantDistributor::eClient::Hook() {}

void eQuantDistributor::eClient::Quant() {}

void eQuantDistributor::eClient::Sync(eSyncer&) const {}

void eQuantDistributor::eClient::Join()
{
    // Update toggles membership, so this test keeps a second Join from undoing the first.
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
        // A client that leaves while waiting never reaches the active list.
        pending_.erase(std::remove(pending_.begin(), pending_.end(), client), pending_.end());
        client->state_ = eClient::eOutside;
        break;
    case eClient::eOutside:
        pending_.push_back(client);
        client->state_ = eClient::eWaiting;
        break;
    case eClient::eActive:
        Unlink(client);
        client->state_ = eClient::eOutside;
        break;
    default:
        break;
    }
}

void eQuantDistributor::Append(eClient* client)
{
    client->previous_ = last_;
    client->next_ = nullptr;
    (last_ ? last_->next_ : first_) = client;
    last_ = client;
    ++count_;
}

void eQuantDistributor::Unlink(eClient* client)
{
    // With A, B and C active, the cursor is at B while A runs; if B leaves then, the cursor moves
    // to C.
    if (cursor_ == client)
        cursor_ = client->next_;
    (client->previous_ ? client->previous_->next_ : first_) = client->next_;
    (client->next_ ? client->next_->previous_ : last_) = client->previous_;
    client->previous_ = client->next_ = nullptr;
    --count_;
}

void eQuantDistributor::ApplyChanges()
{
    for (eClient* client : pending_) {
        Append(client);
        client->state_ = eClient::eActive;
    }
    pending_.clear();
}

void eQuantDistributor::Quant()
{
    ApplyChanges();
    // Only the clients active now: those joining meanwhile wait in the
    // queue, and any that leaves (this one or another) moves the cursor on.
    for (cursor_ = first_; cursor_;) {
        eClient* client = cursor_;
        // Advanced before the call, because the client may unlink itself in its Quant and lose its
        // next link.
        cursor_ = client->next_;
        client->Quant();
    }
    // Clients that joined during the pass count as active from here, and appear in Sync, before
    // their first quant.
    ApplyChanges();
}

void eQuantDistributor::Sync(eSyncer& syncer) const
{
    syncer << static_cast<int>(count_);
    for (const eClient* client = first_; client; client = client->next_)
        client->Sync(syncer);
}

void eQuantDistributor::Clear()
{
    pending_.clear();
    for (eClient* client = first_; client;) {
        // Read before the links are cleared, or the walk would stop at the first client.
        eClient* next = client->next_;
        client->previous_ = client->next_ = nullptr;
        client = next;
    }
    // A null cursor also ends a pass in progress when a client calls Clear from its Quant.
    first_ = last_ = cursor_ = nullptr;
    count_ = 0;
}

}  // namespace xScene
