// The fatherlands' change stamp.
#include "game/diplomacy/internal/diplomacy_fatherland_stamp.h"

namespace Game {

uint64_t FatherLandStamp::value_ = 1;

}  // namespace Game
