// The "particle_system" view.
#include "emitters/view.h"

#include "base/debug.h"
#include "emitters/entity_generator.h"
#include "emitters/generator.h"
#include "emitters/internal/library_records.h"
#include "emitters/manager.h"
#include "emitters/mover.h"
#include "emitters/visualizer.h"
#include "flowfx/client_activation.h"
#include "geometry/vec_sdl.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/scene/scene_state.h"

namespace xParticleSystem {

namespace {
// Ties a generator, a mover and a visualizer to a bone of the scene and runs the emission. Parts
// are read by LoadIt or taken from a prototype by MakeInstance; OnInit and Animation start the
// generator, and Quant lets it emit until it reports its end. The view is finished once it has no
// generator, while particles already born live on in the manager.
constexpr xDebug::eWhere kTwoGenerators{"view", 57};
constexpr xDebug::eWhere kTwoEntityGenerators{"view", 61};
constexpr xDebug::eWhere kTwoMovers{"view", 66};
constexpr xDebug::eWhere kTwoVisualizers{"view", 75};
constexpr xDebug::eWhere kOffsetFirst{"view", 84};
// The prototype's part, one more reference, in place of the own one.
template <class T>
void Share(T*& own, T* prototype)
{
    // The part is already held with its one reference, so neither count may change.
    if (own == prototype)
        return;
    ReleaseReference(own);
    if ((own = prototype))
        own->AddReference();
}

// A part of the view read from its block; a second one is an error. The
// view holds it while it loads, so that it goes with the view on an error.
template <class T, class Held>
void ReadPart(Held*& part, const xDebug::eWhere& where, const char* error, xIo::xSdl::eReader& reader)
{
    if (part)
        xDebug::Error(where, error);
    T* made = new T;
    // Both generator keys fill the same member, so one of each also counts as a second definition.
    part = made;
    made->Load(reader);
}
}  // namespace

eView::~eView()
{
    // Leaving needs a living scene and manager. SE_Find is asked because it makes no new manager
    // during destruction.
    if (State() != eOutside && xScene::state.SceneExist() && eManager::SE_Find())
        Leave();
    DropGenerator();
    ReleaseReference(mover_);
    ReleaseReference(visualizer_);
}

const eViewRegInfo* eView::IR_Info() const { return &xRecords::ParticleSystemView(); }

void eView::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem) {
        xIo::xSdl::eReader& reader = item.Reader();
        if (item.IsKey("generator"))
            return ReadPart<eGenerator>(generator_, kTwoGenerators, "Multiply definition of generator", reader);
        if (item.IsKey("entitygenerator"))
            return ReadPart<eEntityGenerator>(generator_, kTwoEntityGenerators, "Multiply definition of entity generator",
                                              reader);
        if (item.IsKey("mover"))
            return ReadPart<eMover>(mover_, kTwoMovers, "Multiply definition of mover", reader);
        if (item.IsKey("visualizer"))
            return ReadPart<eVisualizer>(visualizer_, kTwoVisualizers, "Multiply definition of visualizer", reader);
        if (item.IsKey("offset")) {
            // The offset is stored in the generator, not in the view, so there must be one to take
            // it.
            if (!generator_)
                xDebug::Error(kOffsetFirst, "Generator must be defined before 'offset'");
            reader >> generator_->offset;
            return;
        }
    }
    LoadLocal(item);
}

void eView::MakeInstance(const eResource* source, unsigned long key)
{
    const auto* prototype = static_cast<const eView*>(source);
    MakeInstanceLocal(prototype, key);
    // The generator comes from GetInstance and not from Share, because it carries running state:
    // its view, accumulator, live count and time left. Mover and visualizer keep nothing of a
    // single view and are shared.
    DropGenerator();
    if (prototype->generator_)
        generator_ = static_cast<eGenerator*>(prototype->generator_->GetInstance(1));
    Share(mover_, prototype->mover_);
    Share(visualizer_, prototype->visualizer_);
}

void eView::DropGenerator()
{
    if (generator_) {
        // Live particles may keep the generator alive after the view has gone, so its pointer back
        // must be cleared before the reference is returned.
        generator_->view = nullptr;
        ReleaseReference(generator_);
    }
}

void eView::OnInit(xBone::eBone*)
{
    if (generator_)
        generator_->Start(this);
    if (Flag(F_ACTIVE))
        Activate(true);
}

void eView::Animation(int bits)
{
    ::eView::Animation(bits);
    if ((bits & 1) && Animating()) {
        if (generator_)
            generator_->Start(this);
        Flag(F_ACTIVE, true);
        Activate(true);
    }
    // Both bits are needed. This stands after the start, so with bits 7 the generator ends up
    // dropped; the next Quant then marks the view dead.
    if ((bits & 6) == 6)
        DropGenerator();
}

xScene::eQuantDistributor* eView::Distributor() const { return eManager::Get(); }

void eView::Activate(bool on)
{
    xParticleFlow::ActivateClient(*this, on);
}

void eView::Quant()
{
    if (Flag(F_DEAD))
        return;
    Flag(F_ACTIVE, true);
    // While the view is not animating Emit is not called, so the generator's remaining time stands
    // still too. Without a manager the generator is kept for a later quant.
    if (generator_ && Animating())
        if (eManager* manager = eManager::Get(); manager && !generator_->Emit(*manager))
            DropGenerator();
    // A dropped generator makes the view dead and ends its activation in this same quant; later
    // calls return at the top.
    Flag(F_DEAD, generator_ == nullptr);
    if (Flag(F_DEAD) || (!Animating() && !generator_)) {
        Flag(F_ACTIVE, false);
        Activate(false);
    }
}

}  // namespace xParticleSystem
