// The functions of the collection "entity", called by name through
// reflection as the console and scripts call them: their order, their
// arguments with the choices the editor offers, and what each does.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/debug.h"
#include "entity_rix_support.h"
#include "entity_support.h"
#include "entity_view_log.h"
#include "scene/bone/bone_animation.h"
#include "tests/scene/bone/bone_animation_requests.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_api_rix.h"
#include "scene/entity/entity_opacity.h"
#include "scene/view/view.h"

using namespace xEntity;
using xTest::Boxed;
using xTest::RixCall;

namespace {

using xTest::eLoggedView;

// A knight whose skeleton plays "walk" and "idle" and carries a "glow"
// view, with an arm below it that carries "flame".
class EntityFunctions : public testing::Test {
protected:
    EntityFunctions()
    {
        // The skeleton has to exist before its animation system can be created, and the system
        // before states can be added, so the steps below follow that order.
        entity.Instance(0x1f);
        entity.RawId(xRaw::eId("knight"));
        entity.CreateSkeleton();
        entity.Skeleton()->CreateAnimationSystem();
        xTest::AddStateAnimation(*entity.Skeleton()->Animations(), "walk");
        xTest::AddStateAnimation(*entity.Skeleton()->Animations(), "idle");
        // The arm is linked to the skeleton and never deleted by the fixture; the member is a
        // plain pointer that is good only while the entity keeps this skeleton.
        arm = new xBone::eBone;
        arm->Name(eTag("arm"));
        arm->LinkTo(entity.Skeleton());
        // Both views write into one shared log, so the order of its entries also shows which view
        // was reached first.
        entity.Skeleton()->AddView(new eLoggedView("glow", &log));
        arm->AddView(new eLoggedView("flame", &log));
    }

    // Takes the newest entry without checking for an empty log, so call it only after a call that
    // has made an animation request.
    const xTest::eAnimationRequests::eRequest& LastRequest() const { return requests.log.back(); }
    // "1" for each visible view, "0" for each hidden one, root first.
    std::string Shown() const { return xTest::Shown({entity.Skeleton(), arm}); }

    // Members are destroyed in reverse order. The log is declared before the entity because the
    // views under the entity hold a pointer to it, and it has to outlive them; the cache scope
    // goes last of all.
    const xTest::eAnimationCacheScope cache;
    xTest::eAnimationRequests requests;
    xTest::eLog log;
    xTest::eOpenEntity entity;
    xBone::eBone* arm = nullptr;
};

TEST(EntityFunctionCollection, HoldsTheFunctionsInTheirOrderAndGroups)
{
    // Compares addresses: the lookup by name must return the very collection that eFC_Entity hands
    // out, not an equal one.
    ASSERT_EQ(xRix::eFunctionCollection::Find("entity"), &eFC_Entity::Collection());
    strings names;
    for (const xRix::eFunctionInfo* info : eFC_Entity::Collection().functions)
        names.push_back(info->Name());
    const strings expected = {"entity.Clone",           "entity.view/ShadowCastingVolumeChanged",
                              "entity.view/AniPlay",    "entity.view/AniStop",
                              "entity.view/Opacity",    "entity.view/Start",
                              "entity.view/Stop",       "entity.view/Pause",
                              "entity.view/Show",       "entity.view/Hide",
                              "entity.view/Add",        "entity.view/materials/Morphing"};
    // Guards the iterator arithmetic on the next line, which would run past the end of a shorter
    // list. Only the first twelve names are pinned, so further functions may follow them but none
    // may come between.
    ASSERT_GE(names.size(), expected.size());
    EXPECT_EQ(strings(names.begin(), names.begin() + 12), expected);
}

TEST_F(EntityFunctions, AnEntityOffersEveryFunctionByItsGroupPath)
{
    // An entity lists its functions without the collection's name in front: "entity.view/Show" is
    // found here as "view/Show". A count of 1 means that the path is present.
    const auto functions = xTest::RixFunctions(entity);
    for (const char* path : {"Clone", "view/ShadowCastingVolumeChanged", "view/AniPlay", "view/AniStop", "view/Opacity",
                             "view/Start", "view/Stop", "view/Pause", "view/Show", "view/Hide", "view/Add",
                             "view/materials/Morphing"})
        EXPECT_EQ(functions.count(xRix::eName(path)), 1u) << path;
}

TEST_F(EntityFunctions, OpacityIsTheRootBonesRequestLimitedToOneAndZero)
{
    struct eCase {
        float value;
        float opacity;
    };
    // One value above the range, one below and one inside: 1.7 becomes 1, -0.2 becomes 0, and 0.4
    // passes unchanged.
    for (const eCase& c : {eCase{1.7f, 1.0f}, eCase{-0.2f, 0.0f}, eCase{0.4f, 0.4f}}) {
        ASSERT_TRUE(RixCall(entity, "view/Opacity", {Boxed(c.value)}));
        EXPECT_EQ(xOpacity::Get(&entity), c.opacity) << c.value;
        // Asks the root bone for the request filed under this entity as key. The result is
        // dereferenced, so the request must exist by now.
        EXPECT_EQ(*xOpacity::Get(entity.RootBone(), &entity), c.opacity) << c.value;
        EXPECT_EQ(xOpacity::Stored(&entity), 1.0f);  // the designer's request stays
    }
    // The argument's default is 0.
    ASSERT_TRUE(RixCall(entity, "view/Opacity", {}));
    // The last case left the opacity at 0.4, so reading 0 proves that the call without arguments
    // did apply its default.
    EXPECT_EQ(xOpacity::Get(&entity), 0.0f);

    // Without a skeleton there is no key for the request: nothing changes.
    xTest::eOpenEntity bare;
    // The call still reports success: true means that the function was found and called, not that
    // it changed anything.
    ASSERT_TRUE(RixCall(bare, "view/Opacity", {Boxed(0.5f)}));
    EXPECT_EQ(xOpacity::Get(&bare), 1.0f);
}

TEST_F(EntityFunctions, AniPlayStartsTheLowerCasedNameWithTheNamedFlags)
{
    struct eCase {
        const char* name;
        const char* flags;
        const char* tag;
        xBone::eAnimationFlags set;
        bool callback;
    };
    // The word "callback" adds no bit to the flags but makes the request carry the event "script".
    // The third case has uneven spaces and an empty name: it must still give loop and no_smooth
    // plus the event, with an empty tag.
    const eCase cases[] = {
        {"Walk", "loop", "walk", xBone::ANM_LOOP, false},
        {"walk", "callback", "walk", xBone::eAnimationFlags(), true},
        {"", "  loop   no_smooth callback ", "", xBone::ANM_LOOP | xBone::ANM_NO_SMOOTH, true},
        {"idle", "", "idle", xBone::eAnimationFlags(), false},
    };
    for (const eCase& c : cases) {
        // The speed 2.5 differs from the default of 1, so a dropped argument would show.
        ASSERT_TRUE(RixCall(entity, "view/AniPlay", {Boxed(string(c.name)), Boxed(2.5f), Boxed(string(c.flags))}));
        const auto& request = LastRequest();
        EXPECT_EQ(request.tag.str(), c.tag) << c.flags;
        EXPECT_EQ(request.flags, c.set) << c.flags;
        EXPECT_EQ(request.value, 2.5f) << c.flags;
        EXPECT_EQ(request.event, c.callback ? xBone::eAnimationEventId("script") : xBone::eAnimationEventId())
            << c.flags;
    }
    // The speed's default is 1.
    ASSERT_TRUE(RixCall(entity, "view/AniPlay", {Boxed(string("walk"))}));
    // The requests before this one carried 2.5, so 1 can only come from the default.
    EXPECT_EQ(LastRequest().value, 1.0f);
}

TEST_F(EntityFunctions, AniStopStopsTheNamedAnimation)
{
    ASSERT_TRUE(RixCall(entity, "view/AniStop", {Boxed(string("Walk"))}));
    EXPECT_EQ(LastRequest().tag, eTag("Walk"));
    EXPECT_TRUE(LastRequest().flags.Has(xBone::ANM_STOP));
    ASSERT_TRUE(RixCall(entity, "view/AniStop", {}));
    // The request before this one named an animation, so an empty tag shows that a call without a
    // name still sends a request of its own.
    EXPECT_TRUE(LastRequest().tag.empty());
}

TEST_F(EntityFunctions, TheAnimationArgumentsOfferTheTargetsAnimationsAndTheFlags)
{
    xRix::eProperties args;
    ASSERT_TRUE(xRix::xService::GetCallArgs(&entity, "view/AniPlay", &args));
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0].name.Text(), "name");
    EXPECT_EQ(args[1].name.Text(), "speed");
    EXPECT_EQ(args[2].name.Text(), "flags");
    // The fixture adds "walk" before "idle", yet "idle" is offered first: the choices don't follow
    // the order of adding.
    EXPECT_EQ(args[0].value.info.Extract(xRix::eItemsDefault).items, (strings{"idle", "walk"}));
    EXPECT_TRUE(args[0].value.info.Flag(xRix::eValueInfo::eEditable));  // free text besides
    // The expected choices are an empty one followed by the registered flags in their own order,
    // which is why "start", the first flag, is found at index 1.
    strings flags = {""};
    for (const xBone::eAnimationFlag& flag : xBone::eAnimationFlag::Instances())
        flags.push_back(flag.Name());
    EXPECT_EQ(args[2].value.info.Extract(xRix::eItemsDefault).items, flags);
    EXPECT_EQ(flags[1], "start");
    // The flags argument is edited as a set because its text may name several flags at once, as in
    // "loop callback".
    EXPECT_EQ(args[2].value.info.editKind, xRix::eValueInfo::eEditSet);

    // Emptied so that the count checked below is that of AniStop's arguments alone.
    args.clear();
    ASSERT_TRUE(xRix::xService::GetCallArgs(&entity, "view/AniStop", &args));
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0].value.info.Extract(xRix::eItemsDefault).items, (strings{"idle", "walk"}));

    // A function object without a target: no names, and calls do nothing.
    std::unique_ptr<xRix::eFunction> play(xRix::eFunction::Create("entity.view/AniPlay"));
    ASSERT_NE(play, nullptr);
    const xRix::eProperties alone = xTest::RixList(*play);
    ASSERT_EQ(alone.size(), 3u);
    EXPECT_TRUE(alone[0].value.info.Extract(xRix::eItemsDefault).items.empty());
    // Nothing is checked afterwards: the test passes if the call returns without touching the null
    // target.
    play->RIX_Call(nullptr);
}

TEST_F(EntityFunctions, TextArgumentsAreStoredOnlyWhenNotEmpty)
{
    std::unique_ptr<xRix::eFunction> add(xRix::eFunction::Create("entity.view/Add"));
    ASSERT_NE(add, nullptr);
    // A freshly created function has empty text in each of its arguments, so none of them is
    // marked for storing yet.
    for (const xRix::eProperty& property : xTest::RixList(*add))
        EXPECT_FALSE(property.value.info.Flag(xRix::eValueInfo::eStored)) << property.name.Text();
    ASSERT_TRUE(xRix::xService::Set(add.get(), "view_name", Boxed(string("Torch")), nullptr));
    EXPECT_EQ(xTest::RixGet<eTag>(*add, "view_name"), eTag("torch"));
    // The information is fetched again after the value was set, since the stored flag follows the
    // current text: off while it is empty, on once it holds "Torch".
    EXPECT_TRUE(xTest::RixInfoOf(*add, "view_name").Flag(xRix::eValueInfo::eStored));
}

TEST_F(EntityFunctions, ViewActionsReachTheViewsUnderTheNamedBone)
{
    // An empty bone name addresses the whole tree. Hiding everything first gives the next call
    // something to change: showing "Arm" turns "00" into "01", which also proves that the bone is
    // found whatever the case of its letters.
    ASSERT_TRUE(RixCall(entity, "view/Hide", {}));
    EXPECT_EQ(Shown(), "00");
    ASSERT_TRUE(RixCall(entity, "view/Show", {Boxed(string("Arm"))}));
    EXPECT_EQ(Shown(), "01");
    ASSERT_TRUE(RixCall(entity, "view/Show", {}));
    EXPECT_EQ(Shown(), "11");

    struct eCase {
        const char* function;
        const char* bone;
        xTest::eLog calls;
    };
    // Start is logged as 5, Stop as 6 and Pause as 2. With no bone named, the root's view comes
    // before the arm's; with "arm" the root's view must not appear at all.
    const eCase cases[] = {
        {"view/Start", "", {"glow:5", "flame:5"}},
        {"view/Stop", "arm", {"flame:6"}},
        {"view/Pause", "", {"glow:2", "flame:2"}},
    };
    for (const eCase& c : cases) {
        // The logs are compared whole, so entries of earlier calls have to go first.
        log.clear();
        ASSERT_TRUE(RixCall(entity, c.function, {Boxed(string(c.bone))}));
        EXPECT_EQ(log, c.calls) << c.function;
    }
}

TEST_F(EntityFunctions, ShadowCastingVolumeChangedMarksTheSkeleton)
{
    // The overload with an argument sets the mark and the one without reads it. Clearing it first
    // means that the true read below comes from the call.
    entity.Skeleton()->ShadowCastingVolumeChanged(false);
    ASSERT_TRUE(RixCall(entity, "view/ShadowCastingVolumeChanged", {}));
    EXPECT_TRUE(entity.Skeleton()->ShadowCastingVolumeChanged());
    xTest::eOpenEntity bare;
    EXPECT_TRUE(RixCall(bare, "view/ShadowCastingVolumeChanged", {}));
}

TEST_F(EntityFunctions, AFunctionOfAnotherServerFindsNoEntity)
{
    std::unique_ptr<xRix::eFunction> hide(xRix::eFunction::Create("entity.view/Hide"));
    ASSERT_NE(hide, nullptr);
    // A plain server is not an entity, so the call must leave the views alone. The same function
    // object is then given the entity, which shows that it was the target that stopped it.
    xRix::eServer plain;
    hide->RIX_Call(&plain);
    EXPECT_EQ(Shown(), "11");
    hide->RIX_Call(&entity);
    EXPECT_EQ(Shown(), "00");
}

}  // namespace
