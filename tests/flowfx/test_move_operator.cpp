// The tests' counting operator, registered once for the test program.
#include "test_move_operator.h"

namespace xParticleFlow::xTestSupport {

const eOperator::eInfo eTestMove::info("test_flow.move", [] () -> eOperator* { return new eTestMove; });

}  // namespace xParticleFlow::xTestSupport
