#pragma once
// The obstacle-id table shared by the networks of a scene: one row per
// obstacle id, one column per network, holding the obstacle's slot there
// or -1. Ids are handed out from 0 upwards and used again once released.
//
//     xPather::xNetwork::eObstacleMap map;
//     map.Init(2, 512);
//     int id = map.Take();
//     map.Row(id)[1] = slot;          // Row: null for an id out of range
//     map.Release(id);
#include <vector>

#include "scene/scene_api.h"

namespace xPather::xNetwork {

class SCENE_API eObstacleMap {
public:
    // width columns and rows free rows of -1; a width below 1 or negative
    // rows are reported and change nothing.
    void Init(int width, int rows);
    void Clear();
    // The back of the free list, else a new row.
    int Take();
    // The row back to -1 and the id free again; an id out of range or
    // free already is left alone.
    void Release(int id);
    // The id's row of Width() entries; an id out of range is reported.
    int* Row(int id);
    int Size() const { return size_; }
    int Width() const { return width_; }
    const std::vector<int>& FreeIds() const { return free_; }

private:
    int size_ = 0;
    int width_ = 0;
    std::vector<int> rows_;
    std::vector<int> free_;
};

}  // namespace xPather::xNetwork
