#pragma once
// The demo map's ground: a big mesh laid over the land's heightmap, its
// faces in two runs, grass and earth (earth on the hill and in patches of
// noise), each with a noise texture of its colour. The render's container
// writer stores it as the map's ".mesh" entry "land", which the land
// entity's big-poly view names; the big mesh's own Save writes the runs'
// material library (".material") into the map's folder beside it.
//
//     const DemoData::LandLayout land = DemoData::ReadLandLayout(text);
//     DemoData::MakeGround(land, DemoData::HeightmapOf(land), "/map/demo/", sink);
#include <string>

#include "tools/demo_data/demo_data_land.h"
#include "tools/demo_data/demo_data_models.h"

namespace DemoData {

// The entry of the map's mesh container that holds the ground.
extern const char* const kGroundEntry;

// Writes the ground's textures and material library through the repository
// (its resource path the staging folder) and hands the mesh container of
// the map folder (a resource folder ending in "/") to the sink.
void MakeGround(const LandLayout& land, const std::string& heightmap, const std::string& folder,
                const FileSink& sink);

}  // namespace DemoData
