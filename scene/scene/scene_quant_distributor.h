#pragma once
// A scene extender that quants many small clients (animation systems,
// particle flows): clients join and leave at any time, and their changes
// take effect only between quants, so a client may leave during its own
// quant and one that joins during a quant is first quanted in the next.
//
//     class eFlows : public xScene::eQuantDistributor { ... };
//     class eFlow : public xScene::eQuantDistributor::eClient {
//         eQuantDistributor* Distributor() const override { return flows; }
//         void Quant() override { ... }
//     };
//     flow.Join();            // waiting; active from the next quant
//     flow.Leave();           // out, at once or before the next quant
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/scene/scene_extender.h"

namespace xScene {

class SCENE_API eQuantDistributor : public eExtender {
public:
    class SCENE_API eClient {
    public:
        // Membership of a client.
        enum eState : int32_t {
            eOutside = -1,
            eWaiting = -2,  // joins before the next quant
            eActive = 1,
        };

        virtual ~eClient();
        // The distributor the client belongs to.
        virtual eQuantDistributor* Distributor() const = 0;
        // A hook the base leaves empty.
        virtual void Hook();
        virtual void Quant();
        virtual void Sync(eSyncer& syncer) const;

        int32_t State() const { return state_; }
        // Update on the client's distributor: joins from outside, leaves
        // otherwise.
        void Join();
        void Leave();

    private:
        friend class eQuantDistributor;
        // Neighbours in the active list: the client is its own link, so
        // joining and leaving allocate nothing.
        eClient* previous_ = nullptr;
        eClient* next_ = nullptr;
        int32_t state_ = eOutside;
    };

    // The two numbers have no effect.
    eQuantDistributor(int = 0, int = 0);
    ~eQuantDistributor() override;

    // Applies the changes, quants every active client in list order, and
    // applies the changes made meanwhile.
    void Quant() override;
    // The number of active clients, then each active client's Sync.
    void Sync(eSyncer& syncer) const override;
    // Forgets every client at once; the clients' states stay as they were,
    // so none of them may call Update on this distributor again.
    void Clear();
    // The number of active clients.
    size_t Count() const { return count_; }

protected:
    friend class eClient;
    // Waiting: leaves the queue. Outside: queued to join. Active: leaves at
    // once.
    void Update(eClient* client);
    // Every waiting client becomes active, in the order it asked.
    void ApplyChanges();

private:
    void Append(eClient* client);
    void Unlink(eClient* client);

    // The active clients in the order they joined.
    eClient* first_ = nullptr;
    eClient* last_ = nullptr;
    size_t count_ = 0;
    // The client the running quant comes to next: one that leaves meanwhile
    // hands its place on.
    eClient* cursor_ = nullptr;
    std::vector<eClient*> pending_;
};

}  // namespace xScene
