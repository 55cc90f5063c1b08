// The entity flags: the library's registrations, defaults, inheritance,
// callbacks, and the "flags" block of entity files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/set.h"
#include "io/sdl_writer.h"
#include "probe.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;
namespace xF = xEntity::xFlags;

namespace {

// A flag of this program whose callback counts its calls.
int callbackCalls = 0;
// The callback has no captures and reports through these two globals, so a test that counts calls
// sets callbackCalls to 0 first.
bool callbackValue = false;
// Registered while the program's globals are initialized, after the library's fourteen flags with
// ids 0 to 13, hence id 14. eM_Storeable lets the store and load tests see it in the written text.
const int watched = xF::Register("t_watched", xF::eM_Storeable, [](eEntity* entity, bool value) {
    ++callbackCalls;
    callbackValue = value;
    EXPECT_NE(entity, nullptr);
});

// One definition serves the whole program: a flag registered by one test stays there for those
// that follow.
const auto& Definition() { return eEntityFlags::Definition(); }

// The table's order is part of the check: each constant must equal its row number, so inserting or
// moving a flag in the library shifts the ids after it and fails here. Bit 1 of the mode decides
// Storeable: 11 and 15 are odd and storeable, 8 and 0 are not.
TEST(EntityFlags, TheLibraryRegistersItsFlagsFirstInItsOrder)
{
    const struct {
        const char* name;
        int id;
        int mode;
    } cases[] = {
        {"open_for_crush", xF::open_for_crush, 0},
        {"stored", xF::stored, 0},
        {"dont_store_skeleton_state", xF::dont_store_skeleton_state, 8},
        {"no_group_mesh", xF::no_group_mesh, 8},
        {"deleting_quite", xF::deleting_quite, 0},
        {"auto_operatable", xF::auto_operatable, 8},
        {"temporary_uid", xF::temporary_uid, 0},
        {"storeable", xF::storeable, 15},
        {"loaded", xF::loaded, 0},
        {"select", xF::able_select, 11},
        {"zclip_visibility", xF::zclip_visibility, 11},
        {"crew", xF::able_crew, 8},
        {"ignore_obstacle_height", xF::ignore_obstacle_height, 8},
        {"ignore_pather_bound", xF::ignore_pather_bound, 0},
    };
    int expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.id, expected++);
        EXPECT_EQ(Definition().Find(c.name), c.id);
        const xFlexibleFlags::eEntityFlagInfo& info = Definition().Infos()[c.id];
        EXPECT_EQ(Definition().Name(info), c.name);
        EXPECT_EQ(info.mode, c.mode);
        EXPECT_EQ(Definition().Id(info), c.id);
        EXPECT_EQ(Definition().Storeable(info), (c.mode & 1) != 0);
    }
    // The listed flags are ids 7, 9 and 10. Being storeable is not enough to be listed: watched
    // has eM_Storeable and is absent.
    EXPECT_EQ(Definition().Listed(), (std::vector<int>{xF::storeable, xF::able_select, xF::zclip_visibility}));
    EXPECT_EQ(watched, 14);
    // Names are matched with their case: "select" is found in the table above, "Select" is not.
    EXPECT_EQ(Definition().Find("Select"), -1);
}

TEST(EntityFlags, ANewEntityHasOnlyStoreableSet)
{
    eEntity entity;
    EXPECT_EQ(entity.Flags().Bits(), uint64_t(1) << xF::storeable);
    EXPECT_TRUE(entity.Flag(xF::storeable));
    EXPECT_FALSE(entity.Flag(xF::able_select));
    // Ids without a bit read as clear and change nothing.
    for (int id : {-1, 64, 100}) {
        EXPECT_FALSE(entity.Flag(id));
        // The setter returns whether the flag changed, so an id outside 0 to 63 gives false. 64 is
        // the first id past the 64-bit word.
        EXPECT_FALSE(entity.Flag(id, true));
    }
    EXPECT_EQ(entity.Flags().Bits(), uint64_t(1) << xF::storeable);
}

// Each pair of checks ties the return value to the call count: a call that changes the flag
// returns true and adds one, a repeated value returns false and adds none.
TEST(EntityFlags, SettingCallsTheCallbackOnlyOnAChange)
{
    eEntity entity;
    callbackCalls = 0;
    EXPECT_TRUE(entity.Flag(watched, true));
    EXPECT_EQ(callbackCalls, 1);
    EXPECT_TRUE(callbackValue);
    EXPECT_FALSE(entity.Flag(watched, true));
    EXPECT_EQ(callbackCalls, 1);
    EXPECT_TRUE(entity.Flag(watched, false));
    EXPECT_EQ(callbackCalls, 2);
    EXPECT_FALSE(callbackValue);
}

TEST(EntityFlags, AnInstanceInheritsOnlyTheInheritedFlags)
{
    eEntity prototype;
    prototype.Flag(xF::able_select, true);
    prototype.Flag(xF::loaded, true);
    prototype.Flag(xF::storeable, false);
    // Starting with all bits set shows that Copy replaces the old contents: a bit that was merely
    // left alone would still be set afterwards.
    eEntityFlags instance(~uint64_t(0));
    Definition().Copy(instance, prototype.Flags());
    EXPECT_TRUE(instance.Flag(xF::able_select));
    EXPECT_FALSE(instance.Flag(xF::loaded));
    // Inherited and on by default: the prototype's value wins.
    EXPECT_FALSE(instance.Flag(xF::storeable));
    // Comparing the whole word also covers the flags not named above: of 64 set bits only bit 9,
    // value 512, may remain.
    EXPECT_EQ(instance.Bits(), uint64_t(1) << xF::able_select);
    // Copying onto itself starts from the defaults just the same.
    Definition().Copy(instance, instance);
    EXPECT_EQ(instance.Bits(), uint64_t(1) << xF::able_select);
}

// Returns the text Store writes for the flags. A null prototype is allowed and changes the rule
// from differences to set flags.
std::string Stored(const eEntityFlags& flags, const eEntityFlags* prototype)
{
    return xTest::Written([&](xIo::xSdl::eWriter& w) { xF::Store(w, flags, prototype); });
}

// Against a prototype, a flag that is clear here and set there is written with a leading minus,
// and the opposite case with its plain name. Equal flags produce an empty text.
TEST(EntityFlags, StoreWritesTheStoreableDifferences)
{
    eEntity prototype, entity;
    EXPECT_EQ(Stored(entity.Flags(), &prototype.Flags()), "");
    entity.Flag(xF::storeable, false);
    EXPECT_EQ(Stored(entity.Flags(), &prototype.Flags()), "\"-storeable\"");
    // Not storeable: never written.
    entity.Flag(xF::able_crew, true);
    // able_crew has mode 8, without the storeable bit, so it stays out although it differs. The
    // others come out in id order: 7, 9, 14.
    entity.Flag(xF::able_select, true);
    entity.Flag(watched, true);
    EXPECT_EQ(Stored(entity.Flags(), &prototype.Flags()), "\"-storeable\" \"select\" \"t_watched\"");
    // Without a prototype: the set ones.
    EXPECT_EQ(Stored(entity.Flags(), nullptr), "\"select\" \"t_watched\"");
}

// Takes the flags by reference, so that after a failed load the caller can still look at what had
// been changed up to the error.
void LoadInto(const char* text, eEntityFlags& flags)
{
    xTest::eTextReader r(text);
    xF::Load(r.reader, flags);
}

// Works on its own copy of the flags, so one start value can serve a whole table of cases.
eEntityFlags Loaded(const char* text, eEntityFlags flags)
{
    LoadInto(text, flags);
    return flags;
}

// Builds the word for a list of ids: 7 and 9 give 128 + 512 = 640. The cast matters, since an int
// shifted by an id above 31 would be undefined.
uint64_t Bits(std::initializer_list<int> ids)
{
    uint64_t bits = 0;
    for (int id : ids)
        bits |= uint64_t(1) << id;
    return bits;
}

// Names change single flags on top of what is there: "-crew" takes bit 11 away and leaves bit 7. A
// leading clear, in either case, first empties the word, so clear "select" ends with bit 9 alone.
TEST(EntityFlags, LoadSetsAndClearsByNameWithoutCallbacks)
{
    const eEntityFlags start(Bits({xF::storeable, xF::able_crew}));
    const struct {
        const char* text;
        uint64_t bits;
    } cases[] = {
        {"", Bits({xF::storeable, xF::able_crew})},
        {"\"-crew\"", Bits({xF::storeable})},
        {"\"select\" \"-storeable\"", Bits({xF::able_select, xF::able_crew})},
        {"clear \"select\"", Bits({xF::able_select})},
        {"CLEAR", 0},
        {"\"t_watched\"", Bits({xF::storeable, xF::able_crew, watched})},
        {"5", Bits({xF::storeable, xF::able_crew})},  // what follows is left unread
    };
    callbackCalls = 0;
    for (const auto& c : cases)
        EXPECT_EQ(Loaded(c.text, start).Bits(), c.bits) << c.text;
    // One of the cases did set t_watched, which through Flag would have counted a call, so loading
    // must write the bits directly.
    EXPECT_EQ(callbackCalls, 0);
}

// The two sides differ in three flags: the prototype has storeable and select, the entity only
// t_watched. Loading the differences over a copy of the prototype must therefore both clear and
// set bits to arrive at the entity's word.
TEST(EntityFlags, StoredFlagsLoadBackOntoThePrototype)
{
    eEntity prototype, entity;
    prototype.Flag(xF::able_select, true);
    entity.Flag(xF::storeable, false);
    entity.Flag(watched, true);
    const std::string text = Stored(entity.Flags(), &prototype.Flags());
    EXPECT_EQ(Loaded(text.c_str(), prototype.Flags()).Bits(), entity.Flags().Bits());
}

// Here Load gets the reader of an item found during a walk, so it must stop at the end of that
// item for the loop to finish properly. The clear keeps the starting value of flags out of the
// result.
TEST(EntityFlags, TheBlockIsReadInsideAnItemWalk)
{
    eEntityFlags flags;
    xTest::eTextReader r("{flags clear \"crew\" \"select\"}");
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
        if (it.IsKey("flags"))
            xF::Load(it.Reader(), flags);
    EXPECT_EQ(flags.Bits(), Bits({xF::able_crew, xF::able_select}));
}

TEST(EntityFlags, BadNamesInTheBlockAreReported)
{
    const size_t size = Definition().Size();
    eEntityFlags flags(Bits({xF::storeable}));
    // Names are applied one by one as they are read, so a failed load is not undone: select stays
    // set although fly raised the error.
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { LoadInto("\"select\" \"fly\"", flags); })),
              "fly: Invalid flag for xFlexibleFlags::eFlexibleFlags<xEntity::FFS_ENTITYFLAGS, "
              "xFlexibleFlags::eSolidStorage<unsigned long, int> > (flexibleflags_serialize, 23)");
    // The names before it were read; no flag was defined.
    EXPECT_EQ(flags.Bits(), Bits({xF::storeable, xF::able_select}));
    EXPECT_EQ(Definition().Size(), size);
    EXPECT_EQ(Definition().Find("fly"), -1);

    // Any other word than "clear" is reported, after the flags were cleared.
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { LoadInto("reset \"crew\"", flags); })),
              "SDL: unexpected token (flexibleflags_serialize, 142)");
    EXPECT_EQ(flags.Bits(), 0u);
}

// Making an eId2 from an unknown name is an attempt to define a flag, which entity flags refuse
// with an error. New flags come through Register, as watched does above.
TEST(EntityFlags, FlagsAreNotAddedAtRunTime)
{
    const size_t size = Definition().Size();
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([] { eEntityFlags::eId2 made("made_up"); })),
              "Unable to add user-defined flag to eEntityFlags (entity_flags, 53)");
    EXPECT_EQ(Definition().Size(), size);
}

TEST(EntityFlags, GroupMeshStateFollowsTheSetting)
{
    // The setting is found by name and type, and the result is checked before use because the cast
    // pointer is dereferenced below. It is shared by the program, so the test ends by switching it
    // back off.
    auto* ignore = static_cast<xSet::eSet<bool>*>(xSet::Search("r_ignoreNoGroupMesh", &typeid(bool)));
    ASSERT_NE(ignore, nullptr);
    EXPECT_FALSE(ignore->Value());
    EXPECT_EQ(xF::GroupMeshState(true), 2);
    EXPECT_EQ(xF::GroupMeshState(false), 0);
    *ignore = true;
    EXPECT_EQ(xF::GroupMeshState(true), 0);
    *ignore = false;
}

// Runs last in this file: it fills the definition up to its 64 bits.
TEST(EntityFlags, A65thFlagIsRefused)
{
    // Each filler takes its number from the current size, which keeps the names distinct. With 15
    // flags registered, the loop adds t_filler15 to t_filler63.
    while (Definition().Size() < 64)
        xF::Register(("t_filler" + std::to_string(Definition().Size())).c_str(), 0, nullptr);
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([] { xF::Register("t_too_many", 0, nullptr); })),
              "Max id count (64) was reached for xFlexibleFlags::eFlexibleFlags<xEntity::FFS_ENTITYFLAGS, "
              "xFlexibleFlags::eSolidStorage<unsigned long, int> > (entity_flags, 23)");
    // The refused flag must leave no trace: neither a slot nor a name that Find would answer.
    EXPECT_EQ(Definition().Size(), 64u);
    EXPECT_EQ(Definition().Find("t_too_many"), -1);
}

}  // namespace
