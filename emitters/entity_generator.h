#pragma once
// The entity generator of a "particle_system" view: in place of particles
// it spawns scene entities (debris, small objects) from the view's bone,
// each with an optional effect view and a delayed removal, thrown off with
// an impulse. It reads the particle generator's keys and adds "entity".
//
//     {entitygenerator {totalparticles 5} {emissionarea {radius 1} {speed 2}}
//                      {entity "debris_small" {fx "fx/smoke"} {frequency 3}} {entity "debris_big"}}
#include <cstdint>
#include <map>

#include "base/string.h"
#include "emitters/emitters_api.h"
#include "emitters/generator.h"

namespace xParticleSystem {

class EMITTERS_API eEntityGenerator : public eGenerator {
public:
    struct eEntry {
        // A view prototype id, lower case with forward slashes; empty for none.
        string fx;
        int32_t frequency = 1;
    };

    // "entity" with a prototype id and a block of "fx" and "frequency", then
    // the particle generator's keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The settings, the entries and their frequency sum.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new eEntityGenerator; }

    // The particle generator's start; nothing spawned yet.
    void Start(::eView* view) override;
    // This quant's entities; false once the budget is spent.
    bool Emit(eManager& manager) override;
    // The entry for a draw d in [0, sum): entries in key order by their
    // running sum of frequencies; null when the sum is 0.
    const std::pair<const string, eEntry>* Pick(uint32_t d) const;

    std::map<string, eEntry> entities;
    // The sum of the entries' frequencies.
    int64_t frequencySum = 0;
    float timer = 0;
    // Spawned since the start.
    int32_t emitted = 0;

private:
    void Spawn(const std::pair<const string, eEntry>& entry, const Vec3& position, const Vec3& velocity, float delay);
};

}  // namespace xParticleSystem
