// The particle manager's slots, step, quant and paint.
#include "flowfx/manager.h"

#include <typeinfo>

#include "base/convert.h"
#include "base/debug.h"
#include "base/format.h"
#include "flowfx/birth.h"
#include "flowfx/flow.h"
#include "flowfx/internal/library_settings.h"
#include "flowfx/internal/random_sources.h"
#include "flowfx/quant_time.h"
#include "flowfx/random.h"
#include "flowfx/shape.h"
#include "loombase/quant.h"
#include "platform/clock.h"
#include "render/context/camera.h"

namespace xParticleFlow {

// Runs particles through their life in one slot pool: allocation with eviction when full, a step
// per quant, drawing per paint, and release. Quant publishes the time in now and dt, lets the
// clients emit, then steps the live slots. Step runs the flow's operators, settles a pending kill
// or stage change, integrates the position and runs the queued post operators. Paint walks the
// same slots and hands the ones in view and out of fog to their shapes.
uint32_t now = 0;
float dt = 0;

namespace {
constexpr xDebug::eWhere kPoolOverflow{"manager", 73};
constexpr uint64_t kOverflowPeriod = 5000000000ull;  // 5 s in clock nanoseconds
constexpr int kEvictAttempts = 10;

// Process-wide, as the warning is: the first overflow arms it.
bool overflowArmed = false;
uint64_t overflowDeadline = 0;

// The deadline is shared by the whole process, so several overflowing pools still give one warning
// per period. The armed flag lets the first overflow through whatever the clock reads.
void ReportOverflow(uint32_t slots)
{
    const uint64_t clock = xPlatform::TimeStampCounter();
    if (overflowArmed && clock < overflowDeadline)
        return;
    overflowArmed = true;
    overflowDeadline = clock + kOverflowPeriod;
    xDebug::Warning(0, kPoolOverflow, format("xParticleFlow: pool overflow (max %1%)") % slots);
}

int MaxParticles() { return xSettings::MaxParticles().Value(); }
}  // namespace

// The pool's size is read here once; a later change of the setting does not resize this pool.
eManager::eManager() : eQuantDistributor(4096, 1024), pool_(MaxParticles(), 0)
{
    xSettings::MaxParticles().UseAdd(this, &typeid(eManager), ::ToString(int(MaxParticles())));
    holdsSetting_ = true;
}

// Destroy clears holdsSetting_, so a manager that was already destroyed is not torn down a second
// time.
eManager::~eManager()
{
    if (holdsSetting_)
        Destroy();
}

// Tries the pool first and evicts when it has nothing to give. Each round draws up to ten random
// slots and releases the first live one, so the next Take can reuse it. If all ten draws hit slots
// that are not live the result is null, so callers must check it even for a pool with slots.
eParticle* eManager::AllocParticle()
{
    if (eParticle* particle = pool_.Take())
        return particle;
    if (pool_.Capacity() == 0)
        return nullptr;
    for (;;) {
        ReportOverflow(pool_.Capacity());
        int attempt = 0;
        for (; attempt < kEvictAttempts; ++attempt) {
            const uint32_t used = pool_.Top() - uint32_t(pool_.FreeSlots().size());
            const uint32_t slot = used == 0 ? 0 : Source(eParticleSource).Draw() % used;
            eParticle& victim = pool_[slot];
            if (!eParticlePool::Live(victim))
                continue;
            ReleaseParticle(victim);
            if (eParticle* particle = pool_.Take())
                return particle;
            break;
        }
        if (attempt == kEvictAttempts)
            return nullptr;
    }
}

void eManager::ReleaseParticle(eParticle& particle)
{
    // The count is lowered while the particle's reference still holds the birth record; after
    // ReleaseReference the record must not be touched through this particle.
    if (particle.birth) {
        --particle.birth->liveCount;
        ReleaseReference(particle.birth);
    }
    pool_.GiveBack(particle);
}

void eManager::ApplyOperators(const eOperators& list, eParticle& particle)
{
    // Reseeding from the particle before each run makes these two sources repeat their draws, so a
    // random setting keeps its value for one particle from step to step while its seeds stay the
    // same.
    xInternal::Sources()[eParticleSource].Seed(particle.quantSeed);
    xInternal::Sources()[eSharedSource].Seed(particle.sharedSeed);
    list.Run(particle);
}

void eManager::Step(eParticle& particle)
{
    eFlow* flow = particle.flow;
    if (!flow)
        return;
    if (particle.birth && particle.birth->killWithOwner && !particle.birth->owner) {
        particle.Kill();
    } else {
        particle.shape = &DefaultShape();
        ApplyOperators(flow->Common().quant, particle);
        // The stage list runs without reseeding, so its draws continue where the common list left
        // the sources. Stage 0 has no list of its own here.
        if (particle.stage != 0)
            if (const eBlock* stage = flow->Stage(particle.stage))
                stage->quant.Run(particle);
    }
    // The queue is shared by all particles, so both ways out from here must leave it empty;
    // otherwise the next particle would run this one's post operators.
    auto& pending = PendingPostOperators();
    if (particle.pending) {
        if (particle.dead) {
            ReleaseParticle(particle);
            pending.clear();
            return;
        }
        // Restarting the stage clock here makes durations in the new stage count from this quant.
        if (particle.stageEntered)
            particle.stageTime = now;
        particle.pending = 0;
    }
    // Scaling a copy leaves the velocity in units per second. A velocity of 4 with dt 0.5 moves
    // the particle by 2.
    Vec3 moved = particle.velocity;
    particle.position += moved *= dt;
    // Post operators come after the move because they correct the new position and velocity, as
    // the land collision does.
    if (!pending.empty()) {
        for (ePostOperator* op : pending)
            op->PostProcess(particle);
        pending.clear();
    }
    // Carries the particle along with its birth frame by applying the inverse previous frame and
    // then the current one. The first step just sets the flag, leaving the position unchanged.
    if (particle.local) {
        static const eParticleFlags::eId2 inited("local_cs.inited");
        if (particle.flags.Flag(inited)) {
            Vec3 local = particle.position;
            local.Xform(particle.birth->inversePrevious);
            local.Xform(particle.birth->frame);
            particle.position = local;
        } else {
            particle.flags.Flag(inited, true);
        }
    }
}

void eManager::Quant()
{
    // Both times must be set before the distributor's quant, so that emission and the steps below
    // work with the same clock. Clients emit before the walk, so new particles get their first
    // step in this quant.
    now = eQuantImpl::current;
    dt = eQuantImpl::delta;
    fogOwners_.Quant();
    eQuantDistributor::Quant();
    total_ = 0;
    pool_.Compact();
    for (uint32_t slot = 0; slot < pool_.Top(); ++slot) {
        eParticle& particle = pool_[slot];
        if (!eParticlePool::Live(particle))
            continue;
        ++total_;
        Step(particle);
    }
}

void eManager::Paint()
{
    now = eQuantImpl::current;
    visible_ = 0;
    for (uint32_t slot = 0; slot < pool_.Top(); ++slot) {
        eParticle& particle = pool_[slot];
        if (!eParticlePool::Live(particle) || !xRender::PointInCamera(particle.position))
            continue;
        // Once a particle is found outside the fog its test is switched off, and later paints skip
        // the query. A fogged one keeps the test and is not counted as visible.
        if (particle.fogTest) {
            uint16_t owner = particle.fogOwner;
            if (fogOwners_.Fogged(particle.position, owner))
                continue;
            particle.fogTest = 0;
        }
        if (particle.shape) {
            particle.shape->Paint(particle);
            ++visible_;
        }
    }
}

void eManager::Destroy()
{
    if (holdsSetting_) {
        xSettings::MaxParticles().UseRemove(this, &typeid(eManager));
        holdsSetting_ = false;
    }
    for (uint32_t slot = 0; slot < pool_.Top(); ++slot) {
        eParticle& particle = pool_[slot];
        if (!eParticlePool::Live(particle))
            continue;
        if (particle.birth) {
            --particle.birth->liveCount;
            ReleaseReference(particle.birth);
        }
        particle.flow = nullptr;
    }
}

string eManager::GetDump() const { return format("(vis/total): %1% / %2%") % visible_ % total_; }

}  // namespace xParticleFlow
