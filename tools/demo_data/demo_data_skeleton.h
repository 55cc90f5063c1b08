#pragma once
// The bones of a type's skeleton as its description gives them: read from
// the "skeleton" block of the ".def" text by the structured-data reader,
// each bone with its parent and its place relative to it.
//
//     const auto bones = DemoData::SkeletonBones(ReadFile("hero_demo.def"), "hero_demo");
//     bones[0].name;   // "root", the skeleton itself
#include <string>
#include <vector>

#include "tools/demo_data/demo_data_shapes.h"

namespace DemoData {

struct BoneRest {
    std::string name;
    int parent = -1;  // index in the list; -1 for the skeleton itself
    Point position;
};

// The skeleton first, then every bone depth first in file order; a
// description without a skeleton block gives none. The name is for
// errors.
std::vector<BoneRest> SkeletonBones(const std::string& description, const std::string& name);

}  // namespace DemoData
