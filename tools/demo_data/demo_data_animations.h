#pragma once
// The units' animations from their text layout ("animations.txt"): key
// frames of sines on the bones of each type's skeleton, stored by the bone
// library's ".anm" writer under "/models/demo/<type>/<name>.anm".
//
//     animation hero_demo walk 25          # type, name, frames
//     leg_l x 30 1 0                       # bone, axis, degrees, cycles, phase
//     end
#include <functional>
#include <string>

#include "tools/demo_data/demo_data_models.h"

namespace DemoData {

// The type's description text ("entity/units/<type>.def" of the sources).
using DescriptionOf = std::function<std::string(const std::string& type)>;

// Makes every animation of the layout; a line it cannot read, or a bone the
// skeleton lacks, throws with the line's number.
void MakeAnimations(const std::string& layout, const DescriptionOf& description, const FileSink& sink);

}  // namespace DemoData
