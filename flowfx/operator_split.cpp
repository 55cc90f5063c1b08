// The split.
#include "flowfx/operator_split.h"

#include "base/debug.h"
#include "flowfx/internal/library_records.h"
#include "flowfx/random.h"
#include "io/sdl_iterator.h"

namespace xParticleFlow {

namespace {
// Runs one of several operator lists on a particle, chosen by a draw. Load keeps the branches that
// turn out empty in the pass being read, because the draw is taken modulo their count: dropping
// one would let the two passes choose different branches.
constexpr xDebug::eWhere kNoBranch{"operator_test_random", 118};
}  // namespace

const eOperator::eInfo* eOperatorSplit::IR_Info() const { return &xRecords::Split(); }

void eOperatorSplit::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (item.IsKey("branch")) {
            branches.push_back(std::make_unique<eOperators>());
            LoadOperatorList(reader, *branches.back());
        }
    // Process divides by the number of branches, so at least one must exist.
    if (branches.empty())
        xDebug::Error(kNoBranch, "split: At least 1 branch should be defined");
}

void eOperatorSplit::Process(eParticle& particle)
{
    // With three branches a draw of 7 gives 7 % 3 = 1, the second one; if it is empty, nothing
    // runs.
    const uint32_t k = Source(eSourceNumber(SourceNumber())).Draw() % uint32_t(branches.size());
    branches[k]->Run(particle);
}

bool eOperatorSplit::Empty() const
{
    for (const auto& branch : branches)
        if (!branch->Items().empty())
            return false;
    return true;
}

}  // namespace xParticleFlow
