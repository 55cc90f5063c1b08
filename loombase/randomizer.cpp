/*
 * Defines both shared generators, starting at state 0, and the pointer.
 */
#include "loombase/randomizer.h"

namespace xRnd {

eRandomizer std;
eRandomizer synced;
eRandomizer* randomizer = &std;

}  // namespace xRnd
