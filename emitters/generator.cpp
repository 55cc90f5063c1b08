// The particle generator: its keys and its start.
#include "emitters/generator.h"

#include "base/debug.h"
#include "emitters/internal/draws.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_token.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/view/view.h"

namespace xParticleSystem {

namespace {
constexpr xDebug::eWhere kBadLifetime{"generator", 212};
constexpr float kDegree = 0.017453292f;

// One value shared by all generators; it changes only through FxQuality.
float visibleShare = 1;


// Centre and spread are both scaled, since the angles are used in radians: 30 is stored as about
// 0.524.
eRandomParameter Degrees(xIo::xSdl::eReader& reader)
{
    eRandomParameter p = xInternal::ReadParameter(reader);
    p.centre *= kDegree;
    p.spread *= kDegree;
    return p;
}
}  // namespace

float VisibleShare() { return visibleShare; }

// A value of 5 gives 0.2 and 2 gives 0.5. Zero and negative values, the option's -1 among them,
// give 1 and never reach the division.
void FxQuality(int32_t value) { visibleShare = value >= 1 ? 1.0f / float(value) : 1.0f; }

void eGenerator::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // The opening and closing marks come without an item.
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("totalparticles")) {
        totalParticles = xInternal::ReadParameter(reader);
    } else if (item.IsKey("timetolive")) {
        timeToLive = xInternal::ReadParameter(reader);
    } else if (item.IsKey("particlesinblock")) {
        particlesInBlock = xInternal::ReadParameter(reader);
    } else if (item.IsKey("emissionarea")) {
        for (auto part = reader.begin(); part != reader.end(); ++part) {
            if (part.IsKey("radius")) {
                radius = xInternal::ReadParameter(reader);
            } else if (part.IsKey("speed")) {
                // Inside "emissionarea" the key "speed" is the birth rate; the particles' own
                // speed is the "speed" of "particleinit" below.
                rate = xInternal::ReadParameter(reader);
            } else if (part.IsKey("alpha0")) {
                alpha0 = Degrees(reader);
            } else if (part.IsKey("alpha1")) {
                alpha1 = Degrees(reader);
            } else if (part.IsKey("psi")) {
                psi = Degrees(reader);
                // Giving the angle is what turns deflection on, even when it is 0; no key here
                // turns it off again.
                flags |= F_DEFLECTED;
            } else if (part.IsKey("theta")) {
                theta = Degrees(reader);
                flags |= F_DEFLECTED;
            } else if (part.IsKey("distributionlaw")) {
                // Any other word leaves the law as it was, a disk by default.
                const string word = reader.GetIdent(true);
                if (word == "sphere")
                    law = lawSphere;
                else if (word == "disk")
                    law = lawDisk;
            }
        }
    } else if (item.IsKey("particleinit")) {
        for (auto part = reader.begin(); part != reader.end(); ++part) {
            if (part.IsKey("speed")) {
                speed = xInternal::ReadParameter(reader);
            } else if (part.IsKey("lifetime")) {
                lifetime = xInternal::ReadParameter(reader);
                // A spread above the centre would let a drawn lifetime fall below zero. The check
                // only reports this; the values are not altered here.
                if (lifetime.spread > lifetime.centre)
                    xDebug::Error(kBadLifetime, "Incorrect particle init lifetime");
            }
        }
    } else if (item.IsKey("axisz")) {
        // The bare key counts as true and sets the flag; an explicit number decides otherwise, so
        // 0 clears it.
        flags = xInternal::ReadFlag(reader) ? flags | F_AXIS_Z : flags & ~uint32_t(F_AXIS_Z);
    } else if (item.IsKey("autoturn")) {
        flags = xInternal::ReadFlag(reader) ? flags | F_AUTOTURN : flags & ~uint32_t(F_AUTOTURN);
    } else if (item.IsKey("color")) {
        eRGBAColor colour;
        reader >> colour;
        // Repeated "color" keys add up in the order they are read.
        colours.push_back(colour);
    }
}

// Copies settings only; the view, owner, budget and counters belong to one run and are set by
// Start. A new setting must be added here too, or instances will fall back to its default. The
// source must be an eGenerator, as the cast does not check.
void eGenerator::MakeInstance(const eResource* source, unsigned long)
{
    const auto& from = *static_cast<const eGenerator*>(source);
    totalParticles = from.totalParticles;
    timeToLive = from.timeToLive;
    particlesInBlock = from.particlesInBlock;
    radius = from.radius;
    rate = from.rate;
    alpha0 = from.alpha0;
    alpha1 = from.alpha1;
    psi = from.psi;
    theta = from.theta;
    law = from.law;
    speed = from.speed;
    lifetime = from.lifetime;
    colours = from.colours;
    offset = from.offset;
    flags = from.flags;
}

void eGenerator::Start(::eView* started)
{
    view = started;
    // A null view is accepted and leaves no owner.
    owner = started ? xBone::Owner(started->Bone()) : nullptr;
    xRnd::eRandomizer& draws = *xRnd::randomizer;
    // The four draws share one randomizer, so changing their order changes what a given random
    // sequence produces.
    remaining = timeToLive.Value(draws);
    // One quant's births are cut to what the manager can hold.
    block = std::min(int32_t(particlesInBlock.Value(draws)), int32_t(40000));
    // The fraction is cut off, so a draw of 5.9 allows 5.
    budget = int32_t(totalParticles.Value(draws));
    drawnRate = rate.Value(draws);
    live = 0;
    // Must follow the block draw above, as it starts the accumulator with one full block.
    accumulator = float(block);
}

}  // namespace xParticleSystem
