#pragma once
// Where a scene lives: its map name, its mission name and the folder of its
// files. The scene keeps the one it was loaded from (Origin); the scene
// manager loads from one.
//
//     xScene::eLocation where("Map1:Mis");      // map "map1", mission "mis"
//     where.MapResource();                      // "/map/map1/map"
//     where.MissionResource();                  // "/map/map1/mis.mi"
//     xScene::eLocation("/maps/x/m.mi");        // map "/maps/x", mission "m"
//     ToString(where);                          // "map1:mis"
#include <cstdint>

#include "base/string.h"
#include "io/name.h"
#include "scene/scene_api.h"

namespace xScene {

class SCENE_API eLocation {
public:
    eLocation() = default;
    explicit eLocation(const char* text) { Set(text); }
    explicit eLocation(const string& text) { Set(text); }
    // The names as given; the folder stays empty.
    eLocation(const string& map, const string& mission) : map_(map), mission_(mission) {}

    // "map:mission", the resource name of a ".mi" file, or a map name; both
    // names lower-cased with "/" for "\". The folder becomes Path().
    void Set(const string& text);

    const string& Map() const { return map_; }
    const string& Mission() const { return mission_; }
    const xIo::eResourceName& Folder() const { return folder_; }

    // The map file: the map name (under "/map/" unless it begins with "/")
    // followed by "/map".
    xIo::eResourceName MapResource() const;
    // The folder of MapResource, with its final "/".
    xIo::eResourceName Path() const;
    // Path() followed by the name; empty for an empty name.
    xIo::eResourceName Resource(const string& name) const;
    // The mission file in Path(); empty without a mission.
    xIo::eResourceName MissionResource() const;

    // The seed of the synchronised generator a scene loaded from here
    // starts with; 0 unless given. It has no text form.
    uint32_t Seed() const { return seed_; }
    void Seed(uint32_t seed) { seed_ = seed; }

    bool Empty() const { return map_.empty() && mission_.empty(); }
    // Empties both names; the folder and the seed stay.
    void Clear();

    // The map name, then ":" and the mission name when both are there.
    // Found through the argument, so that it hides no other ToString.
    friend SCENE_API string ToString(const eLocation& location);

private:
    string map_;
    string mission_;
    xIo::eResourceName folder_;
    uint32_t seed_ = 0;
};

// The location of the current scene; an empty one without a scene.
SCENE_API const eLocation& Origin();

}  // namespace xScene
