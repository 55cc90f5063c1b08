// The runs of this program's scripts (missions, triggers, the AI's) that
// take the tree evaluator's way while calls run compiled, by reason,
// printed once the tests end.
#include "support/tree_tally_report.h"

namespace {

const testing::Environment* const environment = xTest::TreeTallyReport();

}  // namespace
