#pragma once
// A model's solid written as the engine's poly mesh in a container of one
// entry: bounds, one sub-mesh of the material named after the model, the
// vertices (with one bone weight each when a skin is given) and the
// indices, then the skin's bone names.
//
//     const std::string bytes = DemoData::MeshContainer("castle_demo", solid, {});
#include <string>
#include <vector>

#include "tools/demo_data/demo_data_shapes.h"

namespace DemoData {

// The bytes of the ".mesh" container holding the solid under the name; a
// skin of bone names makes every vertex follow its shape's bone.
std::string MeshContainer(const std::string& name, const Solid& solid, const std::vector<std::string>& skin);

}  // namespace DemoData
