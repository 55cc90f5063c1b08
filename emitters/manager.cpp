// The particle systems' manager.
#include "emitters/manager.h"

#include "base/format.h"
#include "emitters/generator.h"
#include "emitters/mover.h"
#include "emitters/visualizer.h"
#include "flowfx/point_renderer.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "render/draw/sorting_stripe.h"
#include "render/sprite/sprite_batch.h"
#include "render/sprite/sprite_timer.h"
#include "scene/entity/entity.h"
#include "scene/env/env_weather.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_fog.h"

namespace xParticleSystem {

// Keeps the live particles in a doubly linked list over pooled records. Add takes a record and
// links it at the head, Quant moves and ages the list and passes the dead to Release, and Paint
// draws what is visible. A particle holds counted references to its mover, visualizer and
// generator, which Release gives back, so these parts can outlive the view that emitted it.
eManager::eManager() : eQuantDistributor(2048, 1024) {}

eManager::~eManager()
{
    // Release moves head_ on, so this ends with an empty list. It must run before the blocks go,
    // because the records hold counted references that nothing else would return.
    while (head_)
        Release(*head_);
}

eParticle& eManager::Add(const eBirth& birth)
{
    // Releasing first puts a record on the free list for the lines below and keeps the count
    // within the limit.
    if (count_ >= maxAlive && head_)
        Release(*head_);
    eParticle* record = nullptr;
    if (!free_.empty()) {
        record = free_.back();
        free_.pop_back();
    } else {
        // A fresh record is used only when the free list is empty, so 40000 particles need at most
        // three blocks. Blocks are held by pointer, so growing the vector moves no record.
        if (blocks_.empty() || blocks_.back()->used == blockSize)
            blocks_.push_back(std::make_unique<eBlock>());
        record = &blocks_.back()->records[blocks_.back()->used++];
    }
    eParticle& p = *record;
    // Clears what the last user of the record left. The default flags hold F_STAGE_CHANGED, so the
    // first Quant to reach the particle lets its visualizer choose a sprite.
    p = eParticle();
    p.next = head_;
    if (head_)
        head_->previous = &p;
    head_ = &p;
    ++count_;
    p.position = birth.position;
    p.speed = birth.speed;
    p.life = birth.life;
    p.rotation = birth.rotation;
    p.opacity = xScene::WorldBoundOpacity(birth.position);
    p.sprite = -1;
    // Without a visualizer the particle is a point of its own colour.
    if ((p.visualizer = birth.visualizer))
        p.visualizer->AddReference();
    else
        p.flags |= eParticle::F_POINT;
    p.colour = birth.colour;
    if ((p.mover = birth.mover))
        p.mover->AddReference();
    if (birth.visible)
        p.flags |= eParticle::F_VISIBLE;
    if (xScene::FogEnabled()) {
        p.flags |= eParticle::F_FOG_TEST;
        p.fogOwner = birth.spawner ? uint16_t(birth.spawner->Id()) : 0;
        if (!xScene::VisibleByUser(birth.spawner))
            p.flags &= uint16_t(~eParticle::F_VISIBLE);
        fogOwners_.Add(birth.spawner);
    }
    return p;
}

// The particle must be in the live list: a second call would enter its record twice in the free
// list, and two particles would then share it.
void eManager::Release(eParticle& particle)
{
    if (particle.previous)
        particle.previous->next = particle.next;
    else
        head_ = particle.next;
    if (particle.next)
        particle.next->previous = particle.previous;
    particle.next = particle.previous = nullptr;
    if (eMover* mover = particle.mover) {
        particle.mover = nullptr;
        ReleaseReference(mover);
    }
    if (eVisualizer* visualizer = particle.visualizer) {
        particle.visualizer = nullptr;
        ReleaseReference(visualizer);
    }
    if (eGenerator* generator = particle.generator) {
        // Died comes before the reference is returned, since this may be the last one and the
        // generator may go with it.
        generator->Died();
        particle.generator = nullptr;
        ReleaseReference(generator);
    }
    --count_;
    free_.push_back(&particle);
}

void eManager::Quant()
{
    const float dt = eQuantImpl::delta;
    fogOwners_.Quant();
    // Clients run first, so particles they add now are already in the list below and lose one dt
    // of life in this same quant.
    eQuantDistributor::Quant();
    for (eParticle* p = head_; p;) {
        // Read ahead, because Release clears the links of p.
        eParticle* const next = p->next;
        // A particle born in this quant is not moved in it.
        if (!(p->flags & eParticle::F_REST)) {
            if (!(p->flags & eParticle::F_MOVED))
                p->flags |= eParticle::F_MOVED;
            else if (p->mover)
                p->mover->Step(*p);
        }
        p->life -= dt;
        bool dead = false;
        if (p->life <= 0) {
            p->Stage(eParticle::stageDying);
            p->flags |= eParticle::F_STAGE_CHANGED;
            dead = true;
        }
        if (p->flags & eParticle::F_STAGE_CHANGED) {
            p->flags &= uint16_t(~eParticle::F_STAGE_CHANGED);
            // A dying sprite may live on while its animation plays.
            if (p->visualizer)
                p->visualizer->Assign(*p);
            // Life is tested again because Assign may have extended it. Without a visualizer
            // nothing does, and the particle goes at once.
            if (dead && p->life <= 0)
                Release(*p);
        }
        p = next;
    }
}

void eManager::Paint()
{
    painted_ = 0;
    xRender::xSprite::eTimer::currentTime = eTick{int32_t(eQuantImpl::current)};
    for (eParticle* p = head_; p; p = p->next) {
        if (!(p->flags & eParticle::F_VISIBLE))
            continue;
        Vec3 inCamera;
        if (!xRender::PointInCamera(p->position, &inCamera))
            continue;
        // A fogged particle keeps the flag and is tested again at the next paint. Once found clear
        // it loses the flag and is not tested again.
        if (p->flags & eParticle::F_FOG_TEST) {
            uint16_t owner = p->fogOwner;
            if (fogOwners_.Fogged(p->position, owner))
                continue;
            p->flags &= uint16_t(~eParticle::F_FOG_TEST);
        }
        // Counted before the sprite checks, so particles whose sprite is not chosen yet are
        // included.
        ++painted_;
        if (p->flags & eParticle::F_POINT) {
            xParticleFlow::PaintPoint(p->position, p->colour);
        } else if ((p->flags & eParticle::F_SPRITE) && p->visualizer && p->sprite >= 0) {
            const eVisualizer::eSpriteDesc* desc = p->visualizer->sprites[size_t(p->sprite)].get();
            if (!desc->sprite)
                continue;
            if (desc->stripeType < 0)
                xRender::xSprite::AddBatching(desc, p);
            else
                xRender::AddSortingStripe(desc, p, inCamera);
        }
    }
}

string eManager::GetDump() const
{
    return format("vis: %1% / total: %2% / env: %3% / square: %4%") % painted_ % count_ %
           xScene::xEnvironment::ParticleCount() % square_;
}

}  // namespace xParticleSystem
