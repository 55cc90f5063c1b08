#pragma once
// The particle generator of a "particle_system" view: from the view's bone
// it emits particles into the scene's manager, at a rate or in whole blocks,
// from a disk or a sphere zone around the bone's first axis (or the world's
// z axis), until its budget or its time runs out.
//
//     {generator {totalparticles 100} {emissionarea {radius 0.5} {speed 20} {alpha1 30}}
//                {particleinit {speed 2 0.5} {lifetime 3 1}} {color 0xFFFF8000}}
#include <cstdint>
#include <vector>

#include "base/color.h"
#include "emitters/emitters_api.h"
#include "geometry/matrix34.h"
#include "geometry/vec3.h"
#include "loombase/random_parameter.h"
#include "loombase/resource.h"

class eView;
namespace xEntity {
class eEntity;
}

namespace xParticleSystem {

class eManager;

class EMITTERS_API eGenerator : public eResourceShared {
public:
    enum eFlag : uint32_t { F_AXIS_Z = 1, F_AUTOTURN = 2, F_DEFLECTED = 4 };
    enum eLaw : int32_t { lawDisk = 0, lawSphere = 1 };

    // The keys "totalparticles", "timetolive", "particlesinblock",
    // "emissionarea", "particleinit", "axisz", "autoturn" and "color";
    // "Incorrect particle init lifetime" when its spread exceeds its value.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override { return new eGenerator; }

    // Takes the view and its bone's owner, draws the remaining time, the
    // block size, the budget and the rate; a first block leaves at once.
    virtual void Start(::eView* view);
    // This quant's particles into the manager; false once the time is out.
    virtual bool Emit(eManager& manager);
    // The emission's frame: the bone's first axis (or the world's z axis),
    // deflected when asked, turned onto z; at the bone's point and offset.
    Matrix34 EmissionFrame() const;
    // A vector turned by the frame's rotation.
    static Vec3 Turn(const Matrix34& frame, const Vec3& v);
    // One of its particles went.
    void Died() { --live; }

    eRandomParameter totalParticles{0, 0};
    eRandomParameter timeToLive{-1, 0};
    eRandomParameter particlesInBlock{0, 0};
    eRandomParameter radius{0.05f, 0};
    eRandomParameter rate{-1, 0};
    eRandomParameter alpha0{0, 0};
    eRandomParameter alpha1{0, 0};
    eRandomParameter psi{0, 0};
    eRandomParameter theta{0, 0};
    int32_t law = lawDisk;
    eRandomParameter speed{1, 0};
    eRandomParameter lifetime{0, 0};
    std::vector<eRGBAColor> colours;
    Vec3 offset{0, 0, 0};
    uint32_t flags = 0;

    // Set by Start and Emit.
    ::eView* view = nullptr;
    xEntity::eEntity* owner = nullptr;
    float accumulator = 0;
    int32_t budget = 0;
    int32_t block = 0;
    float drawnRate = 0;
    float remaining = 0;
    int32_t live = 0;
};

// The share of the particles born visible, from "fx_quality": 1 / value
// for a value of at least 1, else 1.
EMITTERS_API float VisibleShare();
EMITTERS_API void FxQuality(int32_t value);

}  // namespace xParticleSystem
