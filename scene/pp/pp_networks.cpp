#include "scene/pp/pp_networks.h"

namespace xPather::xNetwork {

int eNetwork::Insert(const xGeometry::eBoundingObject* shape, xEntity::eEntity* owner, eObstacleId obstacleClass)
{
    const eObstacle obstacle{owner, shape, obstacleClass, 0};
    if (!freeSlots_.empty()) {
        const int slot = freeSlots_.back();
        freeSlots_.pop_back();
        obstacles_[size_t(slot)] = obstacle;
        return slot;
    }
    obstacles_.push_back(obstacle);
    return int(obstacles_.size()) - 1;
}

void eNetwork::Remove(int slot)
{
    if (!Obstacle(slot))
        return;
    obstacles_[size_t(slot)].reset();
    freeSlots_.push_back(slot);
}

void eNetwork::Disable(int slot, bool disabled)
{
    if (!Obstacle(slot))
        return;
    eObstacle& obstacle = *obstacles_[size_t(slot)];
    obstacle.flags = uint8_t(disabled ? obstacle.flags | eObstacle::eDisabled : obstacle.flags & ~eObstacle::eDisabled);
}

const eObstacle* eNetwork::Obstacle(int slot) const
{
    if (slot < 0 || size_t(slot) >= obstacles_.size() || !obstacles_[size_t(slot)])
        return nullptr;
    return &*obstacles_[size_t(slot)];
}

eNetworksExtender::~eNetworksExtender() = default;

const xScene::eExtender::eStaticInfo& eNetworksExtender::E_StaticInfo() const
{
    // Every record of the family is a scene-extender record.
    return static_cast<const eStaticInfo&>(*E_FindInfo("networks"));
}

eNetworksExtender* eNetworksExtender::Get()
{
    const auto* info = E_FindInfo("networks");
    return info ? dynamic_cast<eNetworksExtender*>(SE_Get(static_cast<const eStaticInfo&>(*info))) : nullptr;
}

int eNetworksExtender::InsertObstacle(const xGeometry::eBoundingObject* shape, xEntity::eEntity* owner,
                                      eObstacleId obstacleClass)
{
    std::vector<int> row;
    row.reserve(networks_.size());
    for (const std::unique_ptr<eNetwork>& network : networks_)
        row.push_back(network->Insert(shape, owner, obstacleClass));
    if (!freeIds_.empty()) {
        const int id = freeIds_.back();
        freeIds_.pop_back();
        rows_[size_t(id)] = std::move(row);
        return id;
    }
    rows_.emplace_back(std::move(row));
    return int(rows_.size()) - 1;
}

void eNetworksExtender::RemoveObstacle(int id)
{
    const std::vector<int>* row = Row(id);
    if (!row)
        return;
    for (size_t index = 0; index < row->size() && index < networks_.size(); ++index)
        networks_[index]->Remove((*row)[index]);
    rows_[size_t(id)].reset();
    freeIds_.push_back(id);
}

void eNetworksExtender::DisableObstacle(int id, bool disabled)
{
    const std::vector<int>* row = Row(id);
    if (!row)
        return;
    for (size_t index = 0; index < row->size() && index < networks_.size(); ++index)
        networks_[index]->Disable((*row)[index], disabled);
}

void eNetworksExtender::OnLandscapeChanged(const xGeometry::eBox2& box)
{
    for (const std::unique_ptr<eNetwork>& network : networks_)
        network->OnLandscapeChanged(box);
}

int eNetworksExtender::Slot(int id, size_t network) const
{
    const std::vector<int>* row = Row(id);
    return row && network < row->size() ? (*row)[network] : -1;
}

const std::vector<int>* eNetworksExtender::Row(int id) const
{
    if (id < 0 || size_t(id) >= rows_.size() || !rows_[size_t(id)])
        return nullptr;
    return &*rows_[size_t(id)];
}

int InsertObstacle(const xGeometry::eBoundingObject* shape, xEntity::eEntity* owner, const eObstacleId& obstacleClass)
{
    eNetworksExtender* networks = eNetworksExtender::Get();
    return networks ? networks->InsertObstacle(shape, owner, obstacleClass) : -1;
}

void RemoveObstacle(const xGeometry::eBoundingObject*, int id)
{
    if (eNetworksExtender* networks = eNetworksExtender::Get())
        networks->RemoveObstacle(id);
}

void DisableObstacle(const xGeometry::eBoundingObject*, int id, bool disabled)
{
    if (eNetworksExtender* networks = eNetworksExtender::Get())
        networks->DisableObstacle(id, disabled);
}

void OnLandscapeChanged(const xGeometry::eBoxGeneric<Vec2>& box)
{
    if (eNetworksExtender* networks = eNetworksExtender::Get())
        networks->OnLandscapeChanged(box);
}

}  // namespace xPather::xNetwork
