#pragma once
// The "particle_system" view: on a bone of an entity's skeleton, while it
// animates, its generator emits particles into the scene's particle-system
// manager every quant; its mover moves them. Instances get a generator of
// their own and share the mover.
//
//     { "particle_system" {generator {particlesinblock 10} {emissionarea {speed 5}}} {offset 0 0 1}
//                         {mover {gravity {value 9.8}} {collisions {terrain}}} }
#include "emitters/emitters_api.h"
#include "scene/scene/scene_quant_distributor.h"
#include "scene/view/view.h"

namespace xParticleSystem {

class eGenerator;
class eMover;
class eVisualizer;

class EMITTERS_API eView : public ::eView, public xScene::eQuantDistributor::eClient {
public:
    // The type number every "particle_system" view reports.
    static const int particle_type;

    ~eView() override;

    // "generator" or "entitygenerator", "mover", "visualizer" and "offset"
    // ("Multiply definition of ..." for a second one, "Generator must be
    // defined before 'offset'"), then the base view's items.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // A generator of its own, the mover and the visualizer shared.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new eView; }
    const eViewRegInfo* IR_Info() const override;
    const char* IR_Id() const override { return "particle_system"; }
    int Type() const override { return particle_type; }
    // Starts the generator; joins the manager when active.
    void OnInit(xBone::eBone* skeleton) override;
    // Bit 0 starts emitting while animating; bits 1 and 2 together let the
    // generator go.
    void Animation(int bits) override;

    xScene::eQuantDistributor* Distributor() const override;
    // Emits while animating; lets the generator go once it runs out.
    void Quant() override;
    // Joins or leaves the manager; only with a scene.
    void Activate(bool on);

    eGenerator* Generator() const { return generator_; }
    eMover* Mover() const { return mover_; }
    eVisualizer* Visualizer() const { return visualizer_; }

private:
    void DropGenerator();

    eGenerator* generator_ = nullptr;
    eMover* mover_ = nullptr;
    eVisualizer* visualizer_ = nullptr;
};

}  // namespace xParticleSystem
