// The "particle_flow" view's quant: its frame, its emission and the births.
#include <cmath>

#include "flowfx/birth.h"
#include "flowfx/client_activation.h"
#include "flowfx/flow.h"
#include "flowfx/internal/library_settings.h"
#include "flowfx/manager.h"
#include "flowfx/quant_time.h"
#include "flowfx/random.h"
#include "flowfx/view.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_fx.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_state.h"

namespace xParticleFlow {

// Runs the view's emission: Animation registers the view as a client, Quant calls Emit, and Emit
// refreshes the birth frame, measures the emitter's velocity and creates the due particles through
// GiveBirth. The time step dt is shared with the operators and with the manager's step, so code
// here that changes it puts it back before returning. Emit also rewrites velocity_ ahead of each
// spread birth, and at its end stores the measured velocity and position from which the next quant
// continues.
xScene::eQuantDistributor* eView::Distributor() const { return eManager::Get(); }

void eView::Animation(int bits)
{
    ::eView::Animation(bits);
    if ((bits & 1) && Animating()) {
        Flag(F_ACTIVE, true);
        Activate(true);
    }
    // Both bits are needed, so 2 or 4 alone does nothing here. The test comes after the start
    // branch, so a value of 7 leaves the view dead and out of the manager.
    if ((bits & 6) == 6) {
        Flag(F_DEAD, true);
        Activate(false);
    }
}

void eView::Activate(bool on)
{
    xParticleFlow::ActivateClient(*this, on);
}

void eView::Quant()
{
    if (Flag(F_DEAD))
        return;
    Flag(F_ACTIVE, true);
    if (Animating()) {
        eManager* manager = eManager::Get();
        // A missing birth record or manager counts as expiry, like a false result from Emit. A
        // view that has merely stopped animating skips this, stays undead and can be started
        // again.
        if (birth_ && manager && Emit(*manager))
            return;
        Flag(F_DEAD, true);
    }
    Flag(F_ACTIVE, false);
    Activate(false);
}

void eView::UpdateFrame()
{
    Matrix34& frame = birth_->frame;
    if (Flag(F_LOCAL_CS)) {
        Matrix34 inverse;
        // Must be taken before the frame is overwritten below, while it still holds the last
        // quant's placement.
        birth_->inversePrevious = inverse.SetInverse(frame) ? inverse : frame;
    }
    const xBone::eBone* bone = Bone();
    Vec3 position = bone ? bone->Position() : Vec3(0, 0, 0);
    if (Flag(F_OFFSET))
        position += offset_;
    frame.Position() = position;
    if (Flag(F_AXIS_Z) || !bone) {
        frame.Rotation() = Matrix34::ID.Rotation();
    } else {
        const Matrix34& world = bone->MatrixWorld();
        // The bone's Z axis becomes the frame's X and its X axis the frame's Z; Y stays.
        frame.AxisX() = world.AxisZ();
        frame.AxisY() = world.AxisY();
        frame.AxisZ() = world.AxisX();
    }
}

eParticle* eView::GiveBirth(eManager& manager, const Vec3& position)
{
    eParticle* particle = manager.AllocParticle();
    if (!particle)
        return nullptr;
    *particle = eParticle();
    DrawSeeds(*particle);
    // Each particle holds its own counted reference to the birth record, while the flow is stored
    // as a plain pointer.
    birth_->AddReference();
    particle->birth = birth_;
    particle->flow = flow_;
    particle->birthTime = particle->stageTime = now;
    particle->position = position;
    if (Flag(F_LOCAL_CS))
        particle->local = 1;
    const float saved = dt;
    // With a step of one, an init operator that scales by dt applies its full amount once. The old
    // value has to return afterwards, because Emit's loop is still counting it down.
    dt = 1;
    eManager::ApplyOperators(flow_->Init().quant, *particle);
    dt = saved;
    const float opacity = xScene::WorldBoundOpacity(particle->position) * 255;
    particle->opacity = uint8_t(opacity > 0 ? (opacity < 255 ? opacity : 255) : 0);
    if (xScene::FogEnabled()) {
        particle->fogTest = 1;
        xEntity::eEntity* owner = owner_.Get();
        particle->fogOwner = owner ? uint16_t(owner->Id()) : 0;
        manager.FogOwners().Add(owner);
    }
    return particle;
}

bool eView::Emit(eManager& manager)
{
    const float saved = dt;
    UpdateFrame();
    const Vec3 oldVelocity = velocity_;
    const Vec3 position = birth_->frame.Position();
    // The first quant has no earlier position to compare with, so the velocity stays as it was and
    // placing the view far from the origin does not look like a huge jump.
    if (Flag(F_INITIALIZED)) {
        velocity_ = position;
        velocity_ -= previous_;
    } else {
        xEntity::eEntity* entity = Bone() ? xBone::Owner(Bone()) : nullptr;
        if (entity && !entity->RawId().Valid())
            Flag(F_FROM_EDITOR, true);
        owner_ = entity ? xEntity::FXSpawner(entity) : nullptr;
        Flag(F_INITIALIZED, true);
        previous_ = position;
    }
    Vec3 v = velocity_;
    v *= dt > 0 ? 1 / dt : 0;
    // A negative count means the emitter has expired, and a view without a flow is treated the
    // same way; zero only means that nothing is due this quant.
    const int32_t n = flow_ ? birth_->EmissionCount(manager.Pool().Capacity()) : -1;
    const bool alive = n >= 0;
    if (n > 0 && (!xSettings::PosCorrection().Value() || Flag(F_LOCAL_CS))) {
        velocity_ = v;
        for (int32_t i = 0; i < n; ++i)
            GiveBirth(manager, position);
    } else if (n > 0) {
        // Spreads the births over the quant. With dt 1 and four births, step is 0.25, t runs 0.25,
        // 0.5, 0.75, 1 and dt falls to 0.75, 0.5, 0.25, 0, which is the age each particle already
        // has at the end of the quant.
        const float speed = v.Norm();
        const float step = dt / float(n);
        float t = 0;
        Vec3 p = position;
        for (int32_t i = 0; i < n; ++i) {
            t += 1 / float(n);
            dt -= step;
            Vec3 turn = v;
            turn -= oldVelocity;
            turn *= t;
            velocity_ = oldVelocity;
            velocity_ += turn;
            const float length2 = velocity_.Norm2();
            // The blend only turns the direction from the old velocity to the new, and the length
            // is always the new speed. A blend close to zero has no direction to scale, so Z is
            // used.
            if (length2 <= 1e-10f)
                velocity_ = Vec3(0, 0, speed);
            else
                velocity_ *= speed / std::sqrt(length2);
            Vec3 move = velocity_;
            p += move *= step;
            eParticle* particle = GiveBirth(manager, p);
            if (particle && dt != 0) {
                // Seconds become thousandths: a remaining 0.75 moves both times back by 750, and
                // Step then runs while dt holds that remainder.
                const uint32_t back = uint32_t(dt * 1000);
                particle->birthTime -= back;
                particle->stageTime -= back;
                manager.Step(*particle);
            }
        }
    }
    velocity_ = v;
    previous_ = position;
    dt = saved;
    return alive;
}

}  // namespace xParticleFlow
