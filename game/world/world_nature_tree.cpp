// The tree extender: its fall, its landing and its stored form.
#include "game/world/world_nature_tree.h"

#include <cmath>

#include "base/console.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_describe.h"
#include "game/utility/utility_soft_deleter.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "loombase/randomizer.h"
#include "rix/call.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_pillar.h"
#include "scene/entity/entity_physics_simulator.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_spawn.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_state.h"

namespace Game::Nature {
namespace {

// Makes a felled tree topple and clears it away. FallDown, called directly or through the script
// function "Vh_Fall", schedules the deletion, picks a direction and sets the owner's rigid body
// spinning. The landing comes back as the script notification "fallen", which OnNotify subscribed
// to when the owner was set; OnNotifyScript then spawns the effect and schedules the deletion
// again. Of the tree's own fields only the fallen flag is written per instance; fade time and
// effect come from the prototype.
constexpr float kHalfDraws = 8388608.0f;
// 2^-23, the inverse of kHalfDraws: draw 0 gives -8388607.5 * 2^-23, just above -1, and draw
// 16777215 gives the same value positive. The half added in SignedDraw keeps the range symmetric
// and the result never exactly 0.
constexpr float kPerDraw = 1.1920929e-7f;
// The spin of a fall: from 1.0681416 rad/s, and per unit of a 24-bit draw.
constexpr float kSpin = 1.0681416f;
// The largest draw adds about 1.2566, so a fall spins at 1.068 to 2.325 rad/s.
constexpr float kSpinPerDraw = 7.490141e-8f;

// A draw as a value in [-1, 1).
float SignedDraw() { return (static_cast<float>(xRnd::randomizer->Next()) - kHalfDraws + 0.5f) * kPerDraw; }

// Used both to subscribe and to recognise the notification, so the two cannot drift apart.
const xEntity::eNotifyScriptId kFallenId{Tree::kFallen, -1};

}  // namespace

int Tree::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void Tree::OnNotify(xEntity::eNotify& notify)
{
    // The call in the condition does the work, so its branch stays empty.
    if (Notify<xEntity::NC_Rix>()) {
    } else if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET && Owner()) {
        NotifyScript(kFallenId, -1);
    }
}

void Tree::OnNotifyScript(xEntity::eNotifyScript& notify, int parameter)
{
    eExtender::OnNotifyScript(notify, parameter);
    xEntity::eEntity* owner = Owner();
    if (owner && kFallenId == notify.IR_Id()) {
        fallen = true;
        // An effect whose prototype was not found while loading has no Desc and is skipped here;
        // the tree is still deleted.
        if (effect.Desc()) {
            Vec3 where = owner->Position();
            where.z = xScene::LandAltitude(Vec2(where.x, where.y));
            xEntity::eSpawn(effect).Position(where).Manager(xScene::MT_GAME).DoSpawn();
        }
        SoftDeleter::DeleteLater(owner, fadeTime);
        // The further extender deleted here is known by its fast id alone;
        // no kind of this system carries it, so nothing is deleted.
    }
    Utility::SetQuantNotify(this, true);
}

void Tree::FallDown()
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    auto* pillar = dynamic_cast<xEntity::xPhysics::ePillarSimulator*>(xEntity::xPhysics::Simulator(owner));
    // Scheduled before the simulator is looked at, so a tree that cannot topple goes away too. The
    // check keeps a second call from scheduling again.
    if (!Extender<SoftDeleter>(owner))
        SoftDeleter::DeleteLater(owner, fadeTime);
    float dx = 0.0f, dy = 0.0f;
    Vec3 from(0, 0, 0);
    xEntity::eNotifyScript::eSearch search{"position", &typeid(Vec3), &from, nullptr};
    if (xEntity::eNotifyScript::Current().Search(search)) {
        // Points from the source to the tree: a tree at (5, 3) hit from (2, 3) gets (3, 0) and
        // falls towards +x.
        dx = owner->Position().x - from.x;
        dy = owner->Position().y - from.y;
    } else {
        // A random direction in space, of which only the horizontal part is kept; c merely shares
        // in the length. The three draws are taken even when there is no pillar simulator, so they
        // move the shared random sequence on either way.
        const float c = SignedDraw();
        const float b = SignedDraw();
        const float a = SignedDraw();
        const float length2 = a * a + b * b + c * c;
        if (length2 > 1e-10f) {
            const float length = std::sqrt(length2);
            dx = a / length;
            dy = b / length;
        }
    }
    if (!pillar)
        return;
    pillar->Able(true);
    // A refused simulation ends here, before the spin's draw is taken.
    if (!xEntity::xPhysics::SimulationTry(owner, xEntity::SR_FORCED, "FallDown"))
        return;
    const uint32_t draw = xRnd::randomizer->Next();
    // Used when the direction is too short to normalise, as when the source stands at the tree's
    // own position: the tree falls towards +x at 1 rad/s.
    float vx = 1.0f, vy = 0.0f;
    const float length2 = dx * dx + dy * dy;
    if (length2 > 1e-5f) {
        // Dividing by the length makes the speed independent of the distance: (3, 0) with draw 0
        // gives vx = 1.068, vy = 0, hence the angular velocity (0, 1.068, 0), which carries the
        // top towards +x.
        const float scale = (static_cast<float>(draw) * kSpinPerDraw + kSpin) / std::sqrt(length2);
        vx = dx * scale;
        vy = dy * scale;
    }
    if (xEntity::xPhysics::eRigidBody* body = xEntity::xPhysics::RigidBody(owner)) {
        // Up x spin: about the horizontal axis square to the fall.
        body->SetAngularVelocity(Vec3(-vy, vx, 0));
        body->SetLinearDamping(0.0f);
    }
}

void Tree::RIX_Handle()
{
    eExtender::RIX_Handle();
    if (xRix::FunctionCalled("Vh_Fall"))
        FallDown();
}

void Tree::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    const auto* source = dynamic_cast<const Tree*>(prototype);
    // Without a tree as prototype the cast gives null and the flag is written whatever its value.
    if (!source || source->fallen != fallen)
        writer["fallen"] << fallen;
}

void Tree::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    if (const auto* source = dynamic_cast<const Tree*>(prototype)) {
        fallen = source->fallen;
        fadeTime = source->fadeTime;
        effect = source->effect;
    }
}

void Tree::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Block markers go to the base class before any key is compared.
    if (item.Flags() & (xIo::xSdl::eReaderIterator::opening | xIo::xSdl::eReaderIterator::closing)) {
        eExtender::LoadIt(item);
    } else if (item.IsKey("elapsedtime")) {
        float dropped = 0.0f;
        item >> dropped;
    } else if (item.IsKey("fallen")) {
        item >> fallen;
    } else if (item.IsKey("fadetime")) {
        float seconds = 0.0f;
        item >> seconds;
        // A time from a file that is no number never ends.
        fadeTime = std::isfinite(seconds) ? seconds : 0.0f;
    } else if (item.IsKey("fx")) {
        item >> effect;
        if (!effect.Desc())
            xConsole::eWriter(3) << "Error while loading tree extender. Fx \"" << effect.Text() << "\" not found"
                                 << xConsole::endl;
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game::Nature
