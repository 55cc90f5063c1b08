// The operator base, its registry and the operator lists.
#include "flowfx/operator.h"

#include "base/intrusive_registrator_head.h"

// Defines the operator registry, runs operator lists in stored order and holds the process-wide
// queue of post operators. Processing a post operator just queues it; the particle's step later
// calls PostProcess and clears the queue.
INTRUSIVE_REGISTRY(FLOWFX_API, eIntrusiveRegInfo<xParticleFlow::eOperator, const char*>, xParticleFlow::eOperator);

namespace xParticleFlow {

namespace {
// The pointers are not owned, so the queue must be emptied before the operators in it are
// destroyed.
std::vector<ePostOperator*> pending;
}  // namespace

eOperator::~eOperator() = default;
void eOperator::Load(xIo::xSdl::eReader&) {}
void eOperator::LoadEnd() {}
bool eOperator::Empty() const { return false; }

eOperators::~eOperators() = default;

void eOperators::Run(eParticle& particle) const
{
    for (const auto& item : items_)
        item->Process(particle);
}

void ePostOperator::Process(eParticle&) { pending.push_back(this); }

std::vector<ePostOperator*>& PendingPostOperators() { return pending; }

}  // namespace xParticleFlow
