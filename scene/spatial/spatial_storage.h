#pragma once
// A spatial storage: the areas filed into it by index, and the answers to
// which of them meet a given area or shape. Each scene has two, both held
// by the "spatial.storages" extender: the main storage of the entities'
// zones and the storage of path obstacles.
//
//     xSpatial::eStorage storage(xSpatial::eStorage::SC_Main);
//     storage.Create(worldBox, 2000);
//     xSpatial::eArea area(storage, &shape, kind, mask);
//     area.Insert(-1);
//
// Areas are filed, re-filed, taken out and queried through eArea; the
// storage never owns them. Queries test every filed area in index order.
#include <cstdint>
#include <vector>

#include "geometry/box.h"
#include "geometry/vec2.h"
#include "scene/spatial/spatial_area.h"

namespace xSpatial {

class SCENE_API eStorage {
public:
    enum eStorageClass : int32_t {
        SC_Main = 0,
        SC_Path = 1,
    };

    // An empty storage of the class, with no box.
    explicit eStorage(eStorageClass storageClass = SC_Main);
    // A copy takes the class, box and capacity; the areas stay filed in the
    // storage they were filed into.
    eStorage(const eStorage& other);
    eStorage& operator=(const eStorage& other);
    // Destroy.
    virtual ~eStorage();

    // Prepares the empty storage over the ground box.
    void Create(const xGeometry::eBoxGeneric<Vec2>& box, int32_t capacity);
    // Empties the storage; the areas keep their indices (see eArea::Unlink).
    void Destroy();

    // The filed areas by index; null for a free index.
    const std::vector<eArea*>& Areas() const { return areas_; }
    eStorageClass StorageClass() const { return class_; }
    const xGeometry::eBoxGeneric<Vec2>& Box() const { return box_; }
    int32_t Capacity() const { return capacity_; }

protected:
    friend class eArea;

    int Insert(eArea* area, int hint);
    void Update(eArea* area);
    void Remove(eArea* area);
    void Intersect(std::vector<const eArea*>& out, const eArea* area, int unused) const;
    // Follows a filed area's change of its active flag.
    void UpdateCachedInfo(eArea* area);

private:
    // Whether the area is filed here under its index.
    bool Holds(const eArea* area) const;

    eStorageClass class_;
    xGeometry::eBoxGeneric<Vec2> box_{Vec2(0, 0), Vec2(0, 0)};
    int32_t capacity_ = 0;
    std::vector<eArea*> areas_;
    // The lowest index that may be free.
    int32_t firstFree_ = 0;
};

}  // namespace xSpatial
