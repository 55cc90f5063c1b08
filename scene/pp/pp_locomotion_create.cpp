// The locomotion path of the curve builder's rotors: half arcs to and from
// each turning waypoint, lines between them.
#include <algorithm>

#include "scene/pp/internal/pp_math.h"
#include "scene/pp/pp_curve_builder.h"
#include "scene/pp/pp_locomotion.h"

namespace xPather::xLocomotion {

void ePath::Create(const xTrajectory::eCurveBuilder& builder)
{
    const xTrajectory::eCurveBuilder::eRotors& rotors = builder.Rotors();
    if (rotors.size() < 2)
        return;
    const size_t before = tasks_.size();
    for (size_t i = 0; i < rotors.size(); ++i) {
        const xTrajectory::eCurveBuilder::eRotor& rotor = rotors[i];
        const int32_t index = int32_t(i);
        if (rotor.HasRadius()) {
            // The piece before the first waypoint belongs to it.
            InsertArc(std::max(index - 1, 0), rotor.entry, rotor.waypoint, rotor.centre, rotor.radius,
                      rotor.counterClockwise);
            InsertArc(index, rotor.waypoint, rotor.exit, rotor.centre, rotor.radius, rotor.counterClockwise);
        }
        if (i + 1 < rotors.size() && !xInternal::Coincide(rotor.exit, rotors[i + 1].entry))
            EnforceLine(index, rotor.exit, rotors[i + 1].entry);
    }
    if (tasks_.size() == before)
        EnforceLine(0, rotors[0].exit, rotors[1].entry);
}

}  // namespace xPather::xLocomotion
