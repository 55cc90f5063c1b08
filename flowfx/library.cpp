// The library's start-up: every name it enters into a registry, in order.
// C++ orders static initialisation only within one file, so all of it is
// here, in one object whose members are constructed top to bottom; at unload
// they are destroyed bottom to top, and each record leaves its list.
#include <typeinfo>

#include "base/debug.h"
#include "base/set.h"
#include "flowfx/channel.h"
#include "flowfx/channel_operator.h"
#include "flowfx/effect_kinds.h"
#include "flowfx/functional.h"
#include "flowfx/internal/library_records.h"
#include "flowfx/internal/library_settings.h"
#include "flowfx/linear_mover.h"
#include "flowfx/manager.h"
#include "flowfx/operator_animate.h"
#include "flowfx/operator_collide.h"
#include "flowfx/operator_force.h"
#include "flowfx/operator_position.h"
#include "flowfx/operator_process_views.h"
#include "flowfx/operator_speed.h"
#include "flowfx/operator_split.h"
#include "flowfx/operator_state.h"
#include "flowfx/operator_test.h"
#include "flowfx/point_renderer.h"
#include "flowfx/particle.h"
#include "flowfx/shape.h"
#include "flowfx/shape_skeleton.h"
#include "flowfx/shape_sprite.h"
#include "flowfx/sprite_kinds.h"
#include "flowfx/view.h"
#include "render/draw/batch.h"
#include "scene/entity/entity_extender_registry.h"

// The constants are in place before any constructor runs, so the library object below can
// overwrite them safely during its own construction. Until then −1 marks a kind that has not been
// taken.
int32_t TST_SPRITE[7] = {-1, -1, -1, -1, -1, -1, -1};

namespace xParticleFlow {

namespace {

// A channel's three steps: its name with its description, the operator of
// its name, and the library's own reference, found by name.
struct eChannelStep {
    // The members are initialised in this order, whatever the order of use: the channel is
    // registered, then its operator, and the name is looked up last. Moving found to the front
    // would search for a name that this step has not entered yet.
    eChannel registered;
    eOperator::eInfo op;
    eChannel found;
};

// The creator of the operator of channel i.
template <size_t i>
eOperator* CreateChannelOperator();

// Declared early so that the pointer-to-member types below can name it. A record passed as a
// template argument gives each creator its own record at compile time, which is needed because a
// creator takes no arguments.
struct eLibrary;
using eEffectRecord = eEffectCustom::eInfo eLibrary::*;
using eOperatorRecord = eOperator::eInfo eLibrary::*;

// The creators of an effect and of the operator that applies it, which
// answer the records they were made by.
template <class T, eEffectRecord record>
eEffectCustom* MakeEffect();
// Two records are needed: the operator's own, and that of the effect it applies.
template <class T, eOperatorRecord record, eEffectRecord effect>
eOperator* MakeEffectOperator();

// Takes the sprites' stripe kinds and their batch kind.
struct eSpriteKindsStep {
    // The work is done in the constructor so that it happens at this member's place among the
    // steps. Each Get()++ takes the next free number of a shared counter: if it stands at 4, the
    // seven stripes become 4 to 10 and the counter is left at 11.
    eSpriteKindsStep()
    {
        for (int32_t& kind : TST_SPRITE)
            kind = eEnum<xRender::DBT_SORTING_STRIPE, 0>::eDef::Get()++;
        // The batch kind is counted separately from the stripes, so the two numbers are unrelated.
        batch = eEnum<xRender::eBatch, 0>::eDef::Get()++;
    }
    int32_t batch;
};

// An empty member that exists for its constructor: it has to stand after the channels, so that
// they are registered when the groups are formed.
struct eGroupsStep {
    eGroupsStep() { FormChannelGroups(); }
};

// Destroyed last: the library's registry types are forgotten, so that
// nothing points into the unloaded library and a new load registers them.
struct eWithdrawTypes {
    ~eWithdrawTypes()
    {
        // The types must be spelled exactly as the registries use them, record type and item type
        // alike, for typeid to match. A further registry owned by this library would need its own
        // line here.
        StaticUnchecker(typeid(eIntrusiveRegistrator<eIntrusiveRegInfo<eOperator, const char*>, eOperator>));
        StaticUnchecker(typeid(eIntrusiveRegistrator<eIntrusiveRegInfo<eEffectCustom, const char*>, eEffectCustom>));
        StaticUnchecker(typeid(eIntrusiveRegistrator<eIntrusiveRegInfo<eFunctional, const char*>, eFunctional>));
    }
};

// The lambda captures nothing and so serves as the plain function pointer that the record stores.
// The object is made without its record; classes of this kind answer it through the functions in
// xRecords.
#define FLOWFX_OPERATOR(member, name, T) eOperator::eInfo member{name, [] () -> eOperator* { return new T; }};

// The steps in order.
struct eLibrary {
    // Members are destroyed in reverse order, so this one must remain first. Placed lower, it
    // would withdraw the registry types while records declared above it were still listed.
    eWithdrawTypes withdraw;
    // 1.
    xDebug::eRegisterLib registerLib{"loom", "flowfx"};
    // 2. The channels, "effect.alpha" first.
    eChannelStep channels[23] = {
#define FLOWFX_CHANNEL(i) {eChannel(channelTable[i].name, &channelTable[i].info), \
                           {channelTable[i].name, &CreateChannelOperator<i>}, eChannel::Find(channelTable[i].name)}
        FLOWFX_CHANNEL(0),  FLOWFX_CHANNEL(1),  FLOWFX_CHANNEL(2),  FLOWFX_CHANNEL(3),  FLOWFX_CHANNEL(4),
        FLOWFX_CHANNEL(5),  FLOWFX_CHANNEL(6),  FLOWFX_CHANNEL(7),  FLOWFX_CHANNEL(8),  FLOWFX_CHANNEL(9),
        FLOWFX_CHANNEL(10), FLOWFX_CHANNEL(11), FLOWFX_CHANNEL(12), FLOWFX_CHANNEL(13), FLOWFX_CHANNEL(14),
        FLOWFX_CHANNEL(15), FLOWFX_CHANNEL(16), FLOWFX_CHANNEL(17), FLOWFX_CHANNEL(18), FLOWFX_CHANNEL(19),
        FLOWFX_CHANNEL(20), FLOWFX_CHANNEL(21), FLOWFX_CHANNEL(22),
#undef FLOWFX_CHANNEL
    };
    // 3.
    eGroupsStep groups;
    // 4. Effects, each but the frame effects followed by its operator.
#define FLOWFX_EFFECT(member, name, T) eEffectCustom::eInfo member{name, &MakeEffect<T, &eLibrary::member>};
// The ## joins the names: color yields the members color and colorOperator. Both are registered as
// "effect.color", which is no clash, since effects and operators are kept in separate registries.
// The effect's record comes first, and the operator's creator refers to both.
#define FLOWFX_EFFECT_OPERATOR(member, name, T)                                   \
    FLOWFX_EFFECT(member, name, T)                                                \
    eOperator::eInfo member##Operator{name, &MakeEffectOperator<T, &eLibrary::member##Operator, &eLibrary::member>};
    FLOWFX_EFFECT(anmFrame, "effect.anm_frame", eEffect_Frame)
    FLOWFX_EFFECT(autoFrame, "effect.anm_frame[auto]", eEffect_AutoFrame)
    FLOWFX_EFFECT_OPERATOR(color, "effect.color", eEffect_Color)
    FLOWFX_EFFECT_OPERATOR(brightness, "effect.brightness", eEffect_Brightness)
    FLOWFX_EFFECT_OPERATOR(move, "effect.move", eEffect_Move)
    FLOWFX_EFFECT_OPERATOR(acc, "effect.acc", eEffect_Acceleration)
    FLOWFX_EFFECT_OPERATOR(accZ, "effect.acc_z", eEffect_AccelerationZ)
    FLOWFX_EFFECT_OPERATOR(speed, "effect.speed", eEffect_Speed)
    FLOWFX_EFFECT_OPERATOR(scaleXY, "effect.scale_xy", eEffect_ScaleXY)
    FLOWFX_EFFECT_OPERATOR(scale, "effect.scale", eEffect_Scale)
#undef FLOWFX_EFFECT_OPERATOR
#undef FLOWFX_EFFECT
    // 5. The curve names are the constant table curveNames.
    eFunctional::eInfo power{"power", [] () -> eFunctional* { return new eFunctional_Power; }};
    // 6.
    xSet::eSet<bool> showDirection{"dbg_flowfxShowDirection", false};
    // 7.
    eOperator::eInfo shapeNone{"shape.none", [] () -> eOperator* { return new eShapeNone; }};
    eOperator::eInfo shapeDefault{"shape.default", [] () -> eOperator* { return new eShapeDefault; }};
    // 8. Made on a scene's first point.
    xScene::eExtender::eStaticInfo pointRenderer{
        "flowfx.shape.point", [] () -> xScene::eExtender* { return new ePointRenderer; }};
    // 9.
    eOperator::eInfo shapePoint{"shape.point", [] () -> eOperator* { return new eShapePoint; }};
    FLOWFX_OPERATOR(shapeSkeleton, "shape.skeleton", eShapeSkeleton)
    // 10.
    eSpriteKindsStep spriteKinds;
    eOperator::eInfo shapeSprite{"shape.sprite", [] () -> eOperator* { return new eShapeSprite; }};
    // 11.
    xSet::eSet<int> maxParticles{"g_FLOWFXMaxParticles", 40000};
    // 12.
    eParticleFlags::eId2 localInited{"local_cs.inited"};
    // 13. Created with every scene.
    xScene::eExtender::eStaticInfo manager{"flowfx.manager", [] () -> xScene::eExtender* { return new eManager; },
                                           &xScene::eExtender::SE_Dummy, true};
    // 14.
    FLOWFX_OPERATOR(animate, "animate", eFLOWFX_Animate)
    eParticleFlags::eId2 landInit{"collision.land.init"};
    eParticleFlags::eId2 landCollided{"collision.land.collided"};
    FLOWFX_OPERATOR(collideLand, "collide.land", eOperatorCollideLand)
    // 15.
    FLOWFX_OPERATOR(damping, "force.damping", eOperatorForceDamping)
    FLOWFX_OPERATOR(wind, "force.wind", eOperatorForceWind)
    FLOWFX_OPERATOR(attraction, "force.attraction", eOperatorForceAttraction)
    FLOWFX_OPERATOR(tangentForce, "force.tangent", eOperatorForceTangent)
    FLOWFX_OPERATOR(sphere, "position.sphere", eOperatorPositionSphere)
    FLOWFX_OPERATOR(cylinder, "position.cylinder", eOperatorPositionCylinder)
    FLOWFX_OPERATOR(processViews, "process_views", eOperatorProcessViews)
    FLOWFX_OPERATOR(radial, "speed.radial", eOperatorSpeedRadial)
    FLOWFX_OPERATOR(tangentSpeed, "speed.tangent", eOperatorSpeedTangent)
    FLOWFX_OPERATOR(cone, "speed.cone", eOperatorSpeedCone)
    FLOWFX_OPERATOR(ownerSpeed, "speed.owner", eOperatorSpeedOwner)
    FLOWFX_OPERATOR(remove, "delete", eOperatorDelete)
    FLOWFX_OPERATOR(randomize, "randomize", eOperatorRandomize)
    FLOWFX_OPERATOR(changeFlow, "change_flow", eOperatorChangeFlow)
    FLOWFX_OPERATOR(stage, "stage", eOperatorStage)
    FLOWFX_OPERATOR(tag, "tag", eOperatorTag)
    FLOWFX_OPERATOR(untag, "untag", eOperatorUntag)
    FLOWFX_OPERATOR(tagged, "test.tagged", eOperatorTestTagged)
    FLOWFX_OPERATOR(notTagged, "test.not_tagged", eOperatorTestNotTagged)
    FLOWFX_OPERATOR(age, "test.age", eOperatorTestAge)
    FLOWFX_OPERATOR(position, "test.position", eOperatorTestPosition)
    FLOWFX_OPERATOR(random, "test.random", eOperatorTestRandom)
    FLOWFX_OPERATOR(split, "split", eOperatorSplit)
    FLOWFX_OPERATOR(testSpeed, "test.speed", eOperatorTestSpeed)
    FLOWFX_OPERATOR(testStage, "test.stage", eOperatorTestState)
    // 16.
    xEntity::eFactoryEntry linearMover{"flowfx.linear_mover",
                                       [] () -> xEntity::eExtender* { return new xEntity::eLinearMover; }};
    // 17. The centre names are a constant table of their operators.
    // 18.
    xSet::eSet<bool> posCorrection{"g_flowfxPosCorrection", true};
    // 19. The view kind; its type number follows.
    eViewRegInfo view{"particle_flow", [] () -> ::eView* { return new eView; }};
};
#undef FLOWFX_OPERATOR

// Building this one object performs all the steps above. The creators use it by name, so they are
// only declared before it and are defined further down; they read its records when an object is
// made, not during registration.
eLibrary instance;

}  // namespace

// The class's static_info is bound to the record inside the library object and is not a second
// record, so the class and the registry refer to the same one.
const xScene::eExtender::eStaticInfo& eManager::static_info = instance.manager;
const xScene::eExtender::eStaticInfo& ePointRenderer::static_info = instance.pointRenderer;

// Defined below the library object because statics of one file are initialised from top to bottom:
// the number is taken after the view's record has been built.
const int eView::particle_type = eEnum<::eView, 0>::eDef::Get()++;

// 20. Found among the scene's view flags, or appended.
const eView::eFlagId eView::F_FROM_EDITOR = eViewFlags::eId2("from_editor");
// The order of these definitions matters for names that are not yet known, because they are
// appended as they come.
const eView::eFlagId eView::F_INITIALIZED = eViewFlags::eId2("initialized");
const eView::eFlagId eView::F_AXIS_Z = eViewFlags::eId2("axis_z");
const eView::eFlagId eView::F_OFFSET = eViewFlags::eId2("offset");
const eView::eFlagId eView::F_LOCAL_CS = eViewFlags::eId2("local_cs");

namespace {

template <class T, eEffectRecord record>
eEffectCustom* MakeEffect()
{
    auto* effect = new T;
    // A new effect does not know which record it was made by, as the creator is shared by template
    // and not written into the class. Without this call it could not answer its record.
    effect->SetInfo(instance.*record);
    return effect;
}

template <class T, eOperatorRecord record, eEffectRecord effect>
eOperator* MakeEffectOperator()
{
    // Unlike the effects, the operator gets its records through its constructor, so it knows both
    // from the start.
    return new eEffectOperator<T>(instance.*record, instance.*effect);
}

template <size_t i>
eOperator* CreateChannelOperator()
{
    // The channel number is part of the function's type, so there are 23 creators, one for each
    // record, and each hands its operator the record of its own channel.
    return new eChannelOperator(instance.channels[i].op);
}

}  // namespace

namespace xSettings {
// The settings are returned by reference, so callers see the live value and a change reaches them
// at their next read. The reference is good only while the library object exists.
xSet::eSet<bool>& ShowDirection() { return instance.showDirection; }
xSet::eSet<int>& MaxParticles() { return instance.maxParticles; }
xSet::eSet<bool>& PosCorrection() { return instance.posCorrection; }
}  // namespace xSettings

// The value is fixed once eSpriteKindsStep has run; it does not change between calls.
int32_t SpriteBatchKind() { return instance.spriteKinds.batch; }

// A row is a place in channelTable, while the id is what the registry gave to the name found
// there, so the two must not be mixed. The row is used unchecked and has to lie between 0 and 22.
uint32_t ChannelId(eChannelRowIndex row) { return uint32_t(instance.channels[row].found.GetId()); }

namespace xRecords {
// Most of these share one return type, so the compiler would not notice two records being swapped.
// When adding an operator, compare the member named here with the name it is registered under.
const eOperator::eInfo& ShapeNone() { return instance.shapeNone; }
const eOperator::eInfo& ShapeDefault() { return instance.shapeDefault; }
const eOperator::eInfo& ShapePoint() { return instance.shapePoint; }
const eOperator::eInfo& ShapeSprite() { return instance.shapeSprite; }
const eFunctional::eInfo& Power() { return instance.power; }
const eViewRegInfo& ParticleFlowView() { return instance.view; }
const eOperator::eInfo& ProcessViews() { return instance.processViews; }
const eOperator::eInfo& ShapeSkeleton() { return instance.shapeSkeleton; }
const eOperator::eInfo& Animate() { return instance.animate; }
const eOperator::eInfo& CollideLand() { return instance.collideLand; }
// The member is called remove because delete is a reserved word in C++; the registered name is
// still "delete".
const eOperator::eInfo& Delete() { return instance.remove; }
const eOperator::eInfo& Randomize() { return instance.randomize; }
const eOperator::eInfo& ChangeFlow() { return instance.changeFlow; }
const eOperator::eInfo& Stage() { return instance.stage; }
const eOperator::eInfo& Tag() { return instance.tag; }
const eOperator::eInfo& Untag() { return instance.untag; }
const eOperator::eInfo& TestTagged() { return instance.tagged; }
const eOperator::eInfo& TestNotTagged() { return instance.notTagged; }
const eOperator::eInfo& TestAge() { return instance.age; }
const eOperator::eInfo& TestPosition() { return instance.position; }
const eOperator::eInfo& TestRandom() { return instance.random; }
const eOperator::eInfo& Split() { return instance.split; }
const eOperator::eInfo& TestSpeed() { return instance.testSpeed; }
// Belongs to the class eOperatorTestState, although both the function and the registered name say
// stage.
const eOperator::eInfo& TestStage() { return instance.testStage; }
const eOperator::eInfo& ForceDamping() { return instance.damping; }
const eOperator::eInfo& ForceWind() { return instance.wind; }
const eOperator::eInfo& ForceAttraction() { return instance.attraction; }
// Two operators have "tangent" in their names: this one is "force.tangent", and tangentSpeed below
// is "speed.tangent".
const eOperator::eInfo& ForceTangent() { return instance.tangentForce; }
const eOperator::eInfo& PositionSphere() { return instance.sphere; }
const eOperator::eInfo& PositionCylinder() { return instance.cylinder; }
const eOperator::eInfo& SpeedRadial() { return instance.radial; }
const eOperator::eInfo& SpeedTangent() { return instance.tangentSpeed; }
const eOperator::eInfo& SpeedCone() { return instance.cone; }
const eOperator::eInfo& SpeedOwner() { return instance.ownerSpeed; }
}  // namespace xRecords

}  // namespace xParticleFlow
