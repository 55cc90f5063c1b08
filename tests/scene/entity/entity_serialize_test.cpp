// Entity blocks: the items read on top of a prototype, the differences
// written against a base, extender and property blocks, the sync checksum,
// and a store that reads back to the same entity.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "advanced/bin.h"
#include "base/global_module.h"
#include "entity_support.h"
#include "geometry/matrix34.h"
#include "probe.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_property.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_syncer.h"
#include "scene/scene_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"

using namespace xEntity;

namespace {

using xTest::eOpenEntity;

// Factor from degrees to radians. The rotation setters take radians, so 30 degrees is passed as 30
// * kDegree.
constexpr float kDegree = 3.14159265358979f / 180.0f;

// One number ("value"), written when it differs from the base's, and
// taken over by instances.
template <class Base>
class eNumbered : public Base {
public:
    // An item with another key is passed over without being consumed, so the number keeps what it
    // had.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override
    {
        if (item.IsKey("value"))
            item >> value;
    }
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override
    {
        // With no base the number is written whatever it is; otherwise only a differing one is.
        // The cast is unchecked, so the base must be an object of the same kind as this one.
        const auto* other = static_cast<const eNumbered*>(base);
        if (!other || other->value != value)
            writer["value"] << value;
    }
    void MakeInstance(const eResource* source, unsigned long) override
    {
        // Starting out equal to the source is what keeps a fresh instance's block empty: Store
        // finds no difference until a load changes the number.
        value = static_cast<const eNumbered*>(source)->value;
    }
    int value = 0;
};

// "banner" may be added by an instance's file, "tally" is fixed.
class eTally : public eNumbered<eExtender> {
public:
    // The name is kept as a pointer, not copied, and NewObject hands the same pointer on to
    // clones. It must outlive all of them, as a string literal does.
    eTally(const char* name, uint32_t options) : name_(name), options_(options) {}
    const char* Name() const override { return name_; }
    uint32_t Options() const override { return options_; }
    // The clone carries the name and options but starts with value 0; the number itself arrives
    // through MakeInstance.
    eResource* NewObject(unsigned long) const override { return new eTally(name_, options_); }

private:
    const char* name_;
    uint32_t options_;
};

// An extender that feeds one number to the checksum, counting its turns.
class eCounter : public eNumbered<eExtender> {
public:
    // value_ is what goes into the checksum and is fixed at construction. It is separate from the
    // inherited value, which is loaded and stored and never reaches the syncer.
    eCounter(const char* name, int32_t value) : name_(name), value_(value) {}
    const char* Name() const override { return name_; }
    // A clone feeds the same number but counts its own turns from 0.
    eResource* NewObject(unsigned long) const override { return new eCounter(name_, value_); }
    void Sync(eSyncer& syncer) override
    {
        // Counted on every call, so a test can tell that the entity's table did not drop this
        // extender after an earlier sync.
        ++syncs;
        syncer << value_;
    }
    int syncs = 0;

private:
    const char* name_;
    int32_t value_;
};

// Counts the values a syncer folds.
class eValueCount : public eSyncer::eRecorder {
public:
    void Owner(uint32_t) override {}
    // One call counts as one value whatever its size: a block of 48 bytes adds 1, just as a single
    // byte does.
    void Value(eSyncer::eKind, const void*, size_t) override { ++values; }
    int values = 0;
};

// Fixed means that only a prototype can bring a tally in; an instance's block for a missing one is
// skipped with a warning. Both entries are set up during static initialisation, before any test
// loads text that names them.
const eFactoryEntry tallyFactory("tally", [] () -> eExtender* { return new eTally("tally", eExtender::eO_Fixed); });
const eFactoryEntry bannerFactory("banner", [] () -> eExtender* { return new eTally("banner", 0); });

// The property is registered as "mark", while texts spell its block ".mark": the leading dot tells
// a property block from an extender block.
class eMark : public eNumbered<eProperty> {
public:
    const eIR_Info& E_StaticInfo() const override { return info; }
    eResource* NewObject(unsigned long) const override { return new eMark; }
    static const eIR_Info info;
};
const eProperty::eIR_Info eMark::info("mark", [] () -> eProperty* { return new eMark; });

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The store flags of the scene state for one test.
class eStoreFlagsGuard {
public:
    // The old bits are saved in the initialiser list, before the body overwrites them. The new set
    // is built from a default one, not from the current bits, so flags left on elsewhere do not
    // carry over into the test. An empty list is valid and turns on none.
    explicit eStoreFlagsGuard(std::initializer_list<int> flags) : saved_(xScene::state.storeFlags)
    {
        xScene::eStoreFlags set;
        for (int flag : flags)
            set.Flag(flag, true);
        xScene::state.storeFlags = set.Bits();
    }
    // Running in the destructor, the restore also happens when an ASSERT leaves the test early.
    ~eStoreFlagsGuard() { xScene::state.storeFlags = saved_; }
    // A copy would restore the bits a second time, at the wrong moment. Choosing between two
    // guards with a conditional expression still works, because the chosen temporary is built
    // directly in the variable.
    eStoreFlagsGuard(const eStoreFlagsGuard&) = delete;
    eStoreFlagsGuard& operator=(const eStoreFlagsGuard&) = delete;

private:
    uint32_t saved_;
};

// Reads the items of the text into the entity as one entity block.
void LoadText(eEntity& entity, const std::string& text)
{
    xTest::eTextReader source(text);
    entity.Load(source.reader);
}

// Gives the entity the orientation, exactly, through its "orientation" key.
void Orient(eEntity& entity, const Matrix33& m)
{
    std::string text = "{orientation";
    // The nine elements go out in storage order. Without a precision, to_chars writes the shortest
    // text that reads back to the same float, so 0.5 becomes " 0.5" and no rounding creeps in; 32
    // characters are ample for that form.
    for (const float e : m.e) {
        char number[32];
        text += ' ';
        text.append(number, std::to_chars(number, number + sizeof number, e).ptr);
    }
    LoadText(entity, text + "}");
}

std::string Stored(const eEntity& entity, const eEntity& base)
{
    return xTest::Written([&](xIo::xSdl::eWriter& w) { entity.StoreLocal(w, base); });
}

// What every store ends with: an entity without a skeleton of its own.
const std::string kSkeleton = "{skeleton\r\n}\r\n";

class EntityFiles : public ::testing::Test {
protected:
    // A prototype read from the text, and an instance of it.
    static std::unique_ptr<eEntity> Prototype(const std::string& text)
    {
        xTest::eTextReader source(text);
        // Load hands the new entity back through the pointer, and the caller owns it from then on.
        // The id "proto" is the name that warnings about a raw entity quote.
        eEntity* made = nullptr;
        xRaw::Load(source.reader, &made, xRaw::eId("proto"));
        return std::unique_ptr<eEntity>(made);
    }
    static std::unique_ptr<eOpenEntity> Instance(const eEntity& prototype)
    {
        auto instance = std::make_unique<eOpenEntity>();
        // The instance takes its starting state from the prototype here, so a store against that
        // same prototype shows only what a test changed afterwards.
        instance->MakeInstanceLocal(&prototype, 0);
        return instance;
    }
    // Prototypes look up their descriptors: the registry goes with the test.
    ~EntityFiles() override { GlobalDestroy("mod"); }

    // A destructor's body runs before the members are destroyed, so the registry is dropped while
    // the scene still stands.
    xTest::eSceneFixture scene;
};

TEST_F(EntityFiles, AnActorStoresItsPlayerAndWhatDiffersFromIt)
{
    const eEntity base;
    // The mask is written only when it differs from the player: player 3 with mask 5 gives
    // {maskplayer 5}, with mask 3 nothing. An actor id of 0 is left out. {operatable} needs both
    // the entity to be operatable and the store to ask for state, so each of the two alone yields
    // no item.
    const struct {
        int mask;
        int actorId;
        bool operatable;
        bool state;
        const char* text;
    } cases[] = {
        {3, 0, false, false, "{player 3}\r\n"},
        {5, 0, false, false, "{player 3}\r\n{maskplayer 5}\r\n"},
        {3, 12, false, false, "{player 3}\r\n{aid 12}\r\n"},
        {3, 0, true, false, "{player 3}\r\n"},
        {3, 0, true, true, "{player 3}\r\n{operatable}\r\n"},
        {3, 0, false, true, "{player 3}\r\n"},
    };
    for (const auto& c : cases) {
        eOpenEntity actor;
        actor.SetupActor();
        actor.Player(ePlayerId(3));
        actor.MaskPlayer(ePlayerId(static_cast<unsigned char>(c.mask)));
        actor.ActorId(eActorId(static_cast<unsigned short>(c.actorId)));
        if (c.operatable)
            LoadText(actor, "{operatable}");
        // Set so that two things show: the flag never appears among the stored names, and it is
        // off again once the store is done, although the store takes the entity as const.
        actor.Flag(xFlags::temporary_uid, true);
        const eStoreFlagsGuard flags = c.state ? eStoreFlagsGuard{xScene::ESF_STATE} : eStoreFlagsGuard{};
        // The actor's flags differ from a plain entity's: "select".
        EXPECT_EQ(Stored(actor, base), c.text + std::string("{flags \"select\"}\r\n") + kSkeleton) << c.text;
        EXPECT_FALSE(actor.Flag(xFlags::temporary_uid));
    }
    // The player belongs to actors: a plain entity with player 3 differs from the base and still
    // writes no {player} item.
    eEntity plain;
    plain.Player(ePlayerId(3));
    EXPECT_EQ(Stored(plain, base), kSkeleton);
}

TEST_F(EntityFiles, TheManagerIsStoredWhenTheStoreAsksForIt)
{
    eEntity entity;
    entity.Manager(2);
    // Stored against itself the entity has no differences at all, yet the manager appears below
    // once its flag is on. That item depends on the store flag, not on a comparison with the base.
    EXPECT_EQ(Stored(entity, entity), kSkeleton);
    const eStoreFlagsGuard flags{xScene::ESF_MANAGER};
    EXPECT_EQ(Stored(entity, entity), "{manager 2}\r\n" + kSkeleton);
}

TEST_F(EntityFiles, FlagsAreStoredAsTheirDifferenceFromThePrototype)
{
    const auto prototype = Prototype("{entity {flags \"zclip_visibility\"}}");
    // A flag the instance gained is written by name, one it lost with a leading minus. In the last
    // row the comparison sees a difference but has no storable name for it, which leaves an empty
    // {flags} item.
    const struct {
        const char* set;
        const char* cleared;
        const char* text;
    } cases[] = {
        {nullptr, nullptr, ""},
        {nullptr, "storeable", "{flags \"-storeable\"}\r\n"},
        {"select", "zclip_visibility", "{flags \"select\" \"-zclip_visibility\"}\r\n"},
        // Flags that are not stored make no difference of their own.
        {"loaded", nullptr, "{flags}\r\n"},
    };
    for (const auto& c : cases) {
        const auto instance = Instance(*prototype);
        // The table names flags as the files do; Find turns a name into the index that Flag takes.
        const auto& definition = eEntityFlags::Definition();
        if (c.set)
            instance->Flag(definition.Find(c.set), true);
        if (c.cleared)
            instance->Flag(definition.Find(c.cleared), false);
        EXPECT_EQ(Stored(*instance, *prototype), c.text + kSkeleton) << c.text;
    }
}

TEST_F(EntityFiles, ReadingFlagsAfterClearLeavesExactlyTheNamedOnes)
{
    const auto prototype = Prototype("");
    const auto instance = Instance(*prototype);
    ASSERT_TRUE(instance->Flag(xFlags::storeable));
    LoadText(*instance, "{flags clear \"select\"}");
    // Comparing the whole set, and not just "select", shows that clear removed everything the
    // prototype had given, storeable included.
    eEntityFlags expected;
    expected.Flag(xFlags::able_select, true);
    EXPECT_EQ(instance->Flags(), expected);
    // Without clear the item changes only the flags it names, so one text can take one away and
    // add another.
    LoadText(*instance, "{flags \"-select\" \"storeable\"}");
    EXPECT_FALSE(instance->Flag(xFlags::able_select));
    EXPECT_TRUE(instance->Flag(xFlags::storeable));
}

// The height is stored only where the placement rules would not give it
// back; the land rises from 2 by half a unit per unit of x.
TEST_F(EntityFiles, TheHeightIsStoredWhenThePlacementWouldNotGiveItBack)
{
    const xTest::eSlopedLand land;
    const eStoreFlagsGuard flags{xScene::ESF_POSITION};
    // At x = 4 the land is 2 + 4 * 0.5 = 4 high. On the ground a height of 4.009 is close enough
    // to be left out, while 4.02 is written. Without a constraint the height is compared with 0:
    // 0.004 is dropped, 0.01 and -0.01 are kept.
    const struct {
        eEntity::eConstrainMode mode;
        float z;
        const char* position;
    } cases[] = {
        {eEntity::eCM_Ground, 4.0f, "{position 4 1}"},
        {eEntity::eCM_Ground, 4.02f, "{position 4 1 4.02}"},
        {eEntity::eCM_Ground, 4.009f, "{position 4 1}"},
        {eEntity::eCM_None, 0.004f, "{position 4 1}"},
        {eEntity::eCM_None, 0.01f, "{position 4 1 0.01}"},
        {eEntity::eCM_None, -0.01f, "{position 4 1 -0.01}"},
        {eEntity::eCM_Zero, 0.005f, "{position 4 1}"},
        {eEntity::eCM_Water, 1.52f, "{position 4 1 1.52}"},
    };
    for (const auto& c : cases) {
        eEntity entity;
        entity.ConstrainMode(c.mode);
        entity.InitPlacement(Vec3(4, 1, c.z), Vec3::I, eEntity::eIP_Position);
        // The entity is its own base here, and the position and {xform} still appear: under this
        // flag they are written without regard to the base.
        EXPECT_EQ(Stored(entity, entity), c.position + std::string("\r\n{xform}\r\n") + kSkeleton) << c.position;
    }
}

TEST_F(EntityFiles, PositionsAreRoundedToHundredthsHalvesAwayFromZero)
{
    const eStoreFlagsGuard flags{xScene::ESF_POSITION};
    eEntity entity;
    entity.ConstrainMode(eEntity::eCM_None);
    // 0.125 is exact in binary and so a true half: it becomes 0.13, where rounding halves to even
    // would give 0.12. The negative y goes away from zero too, to -7.01.
    entity.InitPlacement(Vec3(12.3449f, -7.005f, 0.125f), Vec3::I, eEntity::eIP_Position);
    EXPECT_EQ(Stored(entity, entity), "{position 12.34 -7.01 0.13}\r\n{xform}\r\n" + kSkeleton);
}

TEST_F(EntityFiles, AnglesAndTheScaleAreStoredInXformBeyondTheirThresholds)
{
    const eStoreFlagsGuard flags{xScene::ESF_POSITION};
    const eEntity base;
    // Turned half round about y: the second angle decomposes to 180.
    Matrix33::Angles halfTurn;
    // Given as -180 on purpose, so that the last case also checks the sign: the store must write
    // it as 180.
    halfTurn.g[1] = -180;
    Matrix33 flipped;
    flipped.Compose(halfTurn.Radians());
    // A scale of 1.0004 counts as 1 and is left out, 1.002 is written, and 0.9985 comes out with
    // three decimals as 0.999. A turn of 0.004 degrees vanishes, and 30.004 is written as 30. Both
    // -179.996 and 179.996 round to a half turn and must give the same text, or equal orientations
    // would store differently.
    const struct {
        Matrix33 orientation;
        float scale;
        const char* xform;
    } cases[] = {
        {Matrix33(Matrix33::ID), 1.0004f, "{xform}"},
        {Matrix33(Matrix33::ID), 1.002f, "{xform scale 1.002}"},
        {Matrix33(Matrix33::ID), 0.9985f, "{xform scale 0.999}"},
        {Matrix33().SetRotateZ(0.004f * kDegree), 1, "{xform}"},
        {Matrix33().SetRotateZ(30.004f * kDegree), 1, "{xform zl 30}"},
        {Matrix33().SetRotateZ(-90 * kDegree), 1, "{xform zl -90}"},
        // A half turn is written one way.
        {Matrix33().SetRotateZ(-179.996f * kDegree), 1, "{xform zl 180}"},
        {Matrix33().SetRotateZ(179.996f * kDegree), 1, "{xform zl 180}"},
        {flipped, 1, "{xform y 180}"},
    };
    for (const auto& c : cases) {
        eOpenEntity entity;
        entity.InitPlacement(Vec3::ZERO, Vec3::I, eEntity::eIP_Position);
        // The matrix goes in as nine numbers, not as angles, so the angles in the expected text
        // come from the store's own decomposition.
        Orient(entity, c.orientation);
        entity.Scale(c.scale);
        EXPECT_EQ(Stored(entity, base), "{position 0 0}\r\n" + std::string(c.xform) + "\r\n" + kSkeleton) << c.xform;
    }
}

TEST_F(EntityFiles, ReadingXformComposesTheOrientationFromItsAngles)
{
    // Angles are named in the order of the components g[0], g[1], g[2]: zl, y, zw. In the last row
    // the unknown key ends the item, so the "y 10" behind it must have no effect and y is expected
    // to be 0.
    const struct {
        const char* text;
        float zl, y, zw, scale;
        bool arbitrary;
    } cases[] = {
        {"{xform zl 90}", 90, 0, 0, 1, false},
        {"{xform}", 0, 0, 0, 1, false},
        {"{xform zw 10 y 20 zl 30 scale 2}", 30, 20, 10, 2, true},
        // Keys this reader does not know end the item, without a message.
        {"{xform zl 45 future 1 2 {x} y 10}", 45, 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        eEntity entity;
        // Tilted beforehand, so that an angle missing from the text has to come out as 0; an old
        // angle left in place would fail the comparison.
        Orient(entity, Matrix33().SetRotateX(1).RotateZ(0.5f));
        const bool before = entity.ArbitraryOrientation();
        // An untilted entity reads the same text, so its flag tells what the text alone causes: a
        // turn by zl is not arbitrary, one with y and zw is.
        eEntity fresh;
        LoadText(fresh, c.text);
        Matrix33::Angles angles;
        angles.g[0] = c.zl;
        angles.g[1] = c.y;
        angles.g[2] = c.zw;
        Matrix33 expected;
        expected.Compose(angles.Radians());
        LoadText(entity, c.text);
        EXPECT_TRUE(entity.Orientation().IsEqual(expected, 1e-6f)) << c.text;
        EXPECT_EQ(entity.Scale(), c.scale) << c.text;
        // Confirms that the tilt above really took effect; otherwise the reset would be tested on
        // an entity that had nothing to reset.
        EXPECT_TRUE(before);
        EXPECT_EQ(fresh.ArbitraryOrientation(), c.arbitrary) << c.text;
    }
}

TEST_F(EntityFiles, ReadingAPositionValidatesThePlacementAndAHeightKeepsIt)
{
    // The two texts differ only in the third number. Giving a height marks the altitude as
    // arbitrary, so 3 is kept; without one the altitude stays under the placement rules.
    eEntity flat, raised;
    LoadText(flat, "{position 1 2}");
    LoadText(raised, "{position 1 2 3}");
    EXPECT_TRUE(flat.IsPlacementValid() && raised.IsPlacementValid());
    EXPECT_FALSE(flat.ArbitraryAltitude());
    EXPECT_TRUE(raised.ArbitraryAltitude());
    EXPECT_EQ(raised.Position().z, 3);
}

TEST_F(EntityFiles, ReadingKeysOfTheEntity)
{
    eOpenEntity entity;
    entity.Instance(1);
    xTest::eLog log;
    // The kinds are listed as operatable, then player, while the log is expected the other way
    // round: entries follow the order of the items in the text, not the order of the subscription.
    entity.Probe("watch", {xTest::Plain<NC_Operatable>(), xTest::Plain<NC_Player>()}, &log);
    LoadText(entity, "{manager 3} {constrain Surface} {aid 77} {scale 2.5} {mma_context_size 9} {actor} {player 4}"
                     "{maskplayer 6} {operatable}");
    EXPECT_EQ(entity.Manager(), 3);
    EXPECT_EQ(entity.ConstrainMode(), eEntity::eCM_Surface);
    EXPECT_EQ(entity.ActorId().Get(), 77);
    EXPECT_EQ(entity.Scale(), 2.5f);
    // The single {actor} item is enough to turn on both flags.
    EXPECT_TRUE(entity.IsActor() && entity.Flag(xFlags::able_select) && entity.Flag(xFlags::auto_operatable));
    EXPECT_EQ(entity.Player().Get(), 4);
    EXPECT_EQ(entity.MaskPlayer().Get(), 6);
    EXPECT_TRUE(entity.Operatable());
    EXPECT_EQ(log, (strings{"watch:" + std::to_string(NC_Player::Id()), "watch:" + std::to_string(NC_Operatable::Id())}));
    // The player it has already changes nothing.
    log.clear();
    // The mask still being 6 shows that an unchanged player does not touch it, and the empty log
    // shows that no notification goes out.
    LoadText(entity, "{player 4}");
    EXPECT_EQ(entity.MaskPlayer().Get(), 6);
    EXPECT_TRUE(log.empty());
}

TEST_F(EntityFiles, AnInstanceBlockMayBeginWithItsEntityIdAndEndsWithASkeleton)
{
    const auto prototype = Prototype("");
    const auto instance = Instance(*prototype);
    // The id is a bare token ahead of the first block, and reading goes on with the items after
    // it. The text names no skeleton, yet the instance must own one when the load ends.
    LoadText(*instance, "0x2a {manager 1}");
    EXPECT_EQ(instance->Id().Get(), 0x2a);
    EXPECT_EQ(instance->Manager(), 1);
    ASSERT_NE(instance->Skeleton(), nullptr);
    EXPECT_EQ(instance->Skeleton()->Owner(), instance.get());
}

TEST_F(EntityFiles, BadItemsAreTheReadersErrors)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{nosuch 1}", "SDL: unexpected token"},
        {"{constrain sideways}", "SDL: unexpected token"},
        {"{player \"one\"}", "SDL: integer expected"},
        {"{manager 1 2}", "SDL: block terminator expected"},
        {"{flags \"nosuch\"}", "nosuch: Invalid flag for"},
    };
    for (const auto& c : cases) {
        // Each text gets a new entity, so whatever an item changed before its error cannot reach
        // the next case.
        eEntity entity;
        // Only part of the message is compared, as the reader may put more text around it.
        EXPECT_TRUE(Contains(xTest::ErrorTextOf([&] { LoadText(entity, c.text); }), c.error)) << c.text;
    }
}

TEST_F(EntityFiles, ExtenderAndPropertyBlocksOfAnInstance)
{
    const auto prototype = Prototype("{entity {\".mark\" {value 4}}} {tally {value 3}}");
    ASSERT_NE(prototype->ExtenderFind("tally"), nullptr);
    const auto instance = Instance(*prototype);
    // Created before the load so that it sees all of its messages; the empty text checked below
    // means that both extenders and the property were accepted silently.
    xTest::eConsoleCapture capture;
    LoadText(*instance, "{\"tally\" {value 5}} {\"banner\" {value 6}} {\".mark\" {value 7}}");
    EXPECT_EQ(static_cast<eTally*>(instance->ExtenderFind("tally"))->value, 5);
    // The prototype has no banner, so this one was made by the instance's own block. That is
    // allowed because banner is registered without the fixed option.
    auto* banner = static_cast<eTally*>(instance->ExtenderFind("banner"));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->value, 6);
    EXPECT_EQ(banner->Owner(), instance.get());
    ASSERT_NE(instance->Properties()->E_Get("mark"), nullptr);
    EXPECT_EQ(static_cast<eMark*>(instance->Properties()->E_Get("mark"))->value, 7);
    EXPECT_EQ(capture.Text(), "");

    // What the instance may not gain, or nobody knows, is skipped with a warning.
    const auto bare = Instance(*Prototype(""));
    // A null warning means that the load must stay silent: "Banner" finds its factory in spite of
    // the capital letter. The "nosuch" text has nested blocks to show that an unknown block is
    // skipped as a whole, however deep it goes.
    const struct {
        const char* text;
        const char* warning;
    } cases[] = {
        {"{\"tally\" {value 5}}", "Fixed extender \"tally\" missed in raw entity \"proto\""},
        {"{\"Banner\" {value 5}}", nullptr},
        {"{\"nosuch\" {value 5} {deep {deeper}}}", "Extender \"nosuch\" not found"},
        {"{\".nosuch\" {value 5}}", "nosuch: Unknown entity property"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so a warning from the previous text can neither satisfy this
        // check nor spoil a silent one.
        capture.Clear();
        LoadText(*bare, c.text);
        if (c.warning)
            EXPECT_TRUE(Contains(capture.Text(), c.warning)) << capture.Text();
        else
            EXPECT_EQ(capture.Text(), "") << c.text;
    }
    // The refused block left nothing behind: the tally was neither created nor attached.
    EXPECT_EQ(bare->ExtenderFind("tally"), nullptr);
    // An instance finds its extenders by exact name: "Banner" made one.
    ASSERT_NE(bare->ExtenderFind("banner"), nullptr);
    EXPECT_EQ(bare->Properties()->E_Get("nosuch"), nullptr);
}

TEST_F(EntityFiles, ExtenderAndPropertyBlocksAreStoredAgainstTheBase)
{
    const auto prototype = Prototype("{entity {\".mark\" {value 4}}} {tally {value 3}}");
    const auto instance = Instance(*prototype);
    // Blocks are written even when nothing in them differs; only their contents are compared with
    // the base. The instance took over the values 3 and 4, so both come out empty.
    EXPECT_EQ(Stored(*instance, *prototype), "{\"tally\"\r\n}\r\n{\".mark\"\r\n}\r\n" + kSkeleton);
    LoadText(*instance, "{\"tally\" {value 5}} {\"banner\" {value 6}} {\".mark\" {value 7}}");
    // Extenders come first, in the order they were gained, and properties follow. The banner has
    // no counterpart in the prototype and is written among them like the tally.
    EXPECT_EQ(Stored(*instance, *prototype),
              "{\"tally\"\r\n\t {value 5}\r\n}\r\n{\"banner\"\r\n\t {value 6}\r\n}\r\n{\".mark\"\r\n\t {value 7}\r\n}\r\n" +
                  kSkeleton);
}

TEST_F(EntityFiles, TheConstrainModeAndTheSkeletonSource)
{
    const auto prototype = Prototype("{entity {constrain water}}");
    const auto instance = Instance(*prototype);
    // The mode taken from the prototype is no difference, so it is not written until the next line
    // changes it.
    EXPECT_EQ(Stored(*instance, *prototype), kSkeleton);
    instance->ConstrainMode(eEntity::eCM_None);
    EXPECT_EQ(Stored(*instance, *prototype), "{constrain none}\r\n" + kSkeleton);
    // A source no prototype answers to is warned, and kept for the next store.
    xTest::eConsoleCapture capture;
    // The name is normalised on reading: the backslash becomes a slash and the capitals are
    // lowered, so Units\Horse is warned about and stored as units/horse.
    LoadText(*instance, "{skeletonsrc \"Units\\Horse\"}");
    EXPECT_TRUE(Contains(capture.Text(), "SetSkeleton() failed: entity 'units/horse'")) << capture.Text();
    EXPECT_EQ(Stored(*instance, *prototype), "{skeletonsrc \"units/horse\"}\r\n{constrain none}\r\n" + kSkeleton);
}

TEST_F(EntityFiles, AStoredInstanceReadsBackToTheSameEntity)
{
    const xTest::eSlopedLand land;
    // With all three flags on, position, manager and state take part in the store; without them
    // the read-back could not restore these values.
    const eStoreFlagsGuard flags{xScene::ESF_POSITION, xScene::ESF_MANAGER, xScene::ESF_STATE};
    const auto prototype =
        Prototype("{entity {actor} {flags \"zclip_visibility\"} {\".mark\" {value 4}}} {tally {value 3}}");
    const auto original = Instance(*prototype);
    LoadText(*original, "{player 2} {maskplayer 7} {aid 9} {operatable} {manager 1} {position 10.5 -3.25 9.5}"
                        "{xform zl 33.3 y 12 zw -8 scale 1.25} {flags \"-storeable\" \"-zclip_visibility\"}"
                        "{\"tally\" {value 8}} {\"banner\" {value 1}} {\".mark\" {value 5}} {constrain surface}");
    const std::string text = Stored(*original, *prototype);
    // The text holds differences only, so the copy has to start from the same prototype to end up
    // equal.
    const auto copy = Instance(*prototype);
    LoadText(*copy, text);
    // Equal texts prove that a second store loses nothing more. The single checks below are still
    // needed: a value omitted by both stores would not show up here.
    EXPECT_EQ(Stored(*copy, *prototype), text);

    EXPECT_EQ(copy->Player(), original->Player());
    EXPECT_EQ(copy->MaskPlayer(), original->MaskPlayer());
    EXPECT_EQ(copy->ActorId(), original->ActorId());
    EXPECT_TRUE(copy->Operatable());
    EXPECT_EQ(copy->Manager(), 1);
    EXPECT_EQ(copy->Flags(), original->Flags());
    EXPECT_FALSE(copy->Flag(xFlags::storeable));
    // 10.5 and 9.5 are exact both in binary and in two decimals, so they can be compared without a
    // tolerance. The orientation goes through angles and back and needs one.
    EXPECT_EQ(copy->Position().x, original->Position().x);
    EXPECT_EQ(copy->Position().z, original->Position().z);
    EXPECT_TRUE(copy->Orientation().IsEqual(original->Orientation(), 1e-4f));
    EXPECT_EQ(copy->Scale(), 1.25f);
    EXPECT_EQ(copy->ConstrainMode(), eEntity::eCM_Surface);
    EXPECT_EQ(static_cast<eTally*>(copy->ExtenderFind("tally"))->value, 8);
    EXPECT_EQ(static_cast<eTally*>(copy->ExtenderFind("banner"))->value, 1);
    EXPECT_EQ(static_cast<eMark*>(copy->Properties()->E_Get("mark"))->value, 5);
}

// A stored flag that instances do not take from their prototype.
const int ownFlag = xFlags::Register("t_own", xFlags::eM_Storeable, nullptr);

// Such a flag is compared with what the instance step gives, so that it
// reads back as it was, whatever the prototype has.
TEST_F(EntityFiles, FlagsThatAreNotInheritedReadBackAsTheyWere)
{
    const auto prototype = Prototype("{entity {flags \"t_own\"}}");
    ASSERT_TRUE(prototype->Flag(ownFlag));
    for (const bool value : {true, false}) {
        const auto original = Instance(*prototype);
        ASSERT_FALSE(original->Flag(ownFlag));
        // With true the instance matches the prototype. A plain comparison with the prototype
        // would write nothing, and the copy would read back false, since the instance step does
        // not pass this flag on.
        original->Flag(ownFlag, value);
        const auto copy = Instance(*prototype);
        LoadText(*copy, Stored(*original, *prototype));
        EXPECT_EQ(copy->Flag(ownFlag), value);
    }
}

TEST_F(EntityFiles, SyncFoldsTheEntityInItsByteOrderThenItsExtenders)
{
    eOpenEntity entity;
    entity.Instance(0x1234);
    entity.Player(ePlayerId(5));
    entity.ActorId(eActorId(0x0203));
    // Every field gets a value of its own, so bytes folded in the wrong order or left out change
    // the sum.
    entity.InitPlacement(Vec3(1, 2, 3), Vec3::J, eEntity::eIP_Position | eEntity::eIP_Direction);
    entity.OnPlacementChange(PC_ALL, nullptr);
    entity.Inactive(true);
    auto* tally = new eTally("tally", 0);
    entity.ExtenderAdd(tally);

    // A tally syncs nothing: once the table knows it, it is not asked again,
    // and the turn of a counter behind it (or added later) still comes.
    auto* counter = new eCounter("counter", 7);
    entity.ExtenderAdd(counter);
    // Each call folds into a new syncer, so the sums can be compared directly. The count stays 0
    // when no recorder is attached.
    const auto sync = [&entity](bool recorded) {
        eSyncer syncer;
        eValueCount count;
        if (recorded)
            syncer.Record(&count);
        entity.Sync(syncer);
        return std::pair(syncer.CRC().Value(), count.values);
    };
    const auto first = sync(false);
    // A repeat over the unchanged entity. The first run has taught the table that the tally is
    // silent, and the sum must not change because of it.
    const auto second = sync(false);
    const auto recorded = sync(true);
    // Added after three runs, to show that what the table has learned does not shut out an
    // extender that joins later.
    entity.ExtenderAdd(new eCounter("late", 9));
    const auto withLate = sync(false);

    // The checksum runs over raw bytes, so these locals must have exactly the widths the entity
    // folds: two bytes for the ids and the frame, four for the two switches, one for the player.
    const uint16_t id = 0x1234, actor = 0x0203, frame = entity.PlacementFrame();
    const int32_t inactive = 1, operatable = 0;
    const uint8_t player = 5;
    float placement[12];
    // Nine floats of orientation take 36 bytes; the position fills the last three places, which
    // makes one block of 48.
    std::memcpy(placement, entity.Orientation().e, 36);
    placement[9] = 1;
    placement[10] = 2;
    placement[11] = 3;
    uint32_t expected = 0xFFFFFFFFu;
    const int32_t seven = 7, nine = 9;
    // The order of this list is the order of folding, and changing it changes the sum. The
    // entity's own bytes come to 2 + 4 + 1 + 2 + 4 + 48 + 2 = 63, and the counter adds 4 behind
    // them.
    for (const bin& block : {bin{&id, 2}, bin{&inactive, 4}, bin{&player, 1}, bin{&actor, 2}, bin{&operatable, 4},
                             bin{placement, 48}, bin{&frame, 2}, bin{&seven, 4}})
        expected = eCRC::Update(expected, block.data, block.length);
    EXPECT_EQ(first.first, expected);
    EXPECT_EQ(second.first, expected);
    // The recorder sees the placement as one block: eight values.
    EXPECT_EQ(recorded.first, expected);
    // Seven values of the entity itself and one from the counter; the tally adds none.
    EXPECT_EQ(recorded.second, 8);
    // The late counter's four bytes simply continue the earlier sum, so it is folded after
    // everything else.
    EXPECT_EQ(withLate.first, eCRC::Update(expected, &nine, 4));
    // One turn for each of the four runs, the recorded one included.
    EXPECT_EQ(counter->syncs, 4);
}

}  // namespace

TEST_F(EntityFiles, SyncOfAnInstanceAndOfManyEntitiesFeedsTheExtendersOfEachInTurn)
{
    // A prototype whose counter syncs, and an instance cloned from it: the
    // instance's table has a counter of its own, whose value the checksum
    // takes after the instance's bytes.
    eOpenEntity prototype;
    prototype.ExtenderAdd(new eTally("tally", 0));
    prototype.ExtenderAdd(new eCounter("counter", 7));
    const auto instance = Instance(prototype);
    eOpenEntity bare;
    bare.Instance(0x0042);
    // One syncer serves the whole list, so the sum depends on the order of the entities. With
    // together set, the list goes through the static Sync in a single call; otherwise each entity
    // is folded by itself.
    const auto sync = [](const std::vector<const eEntity*>& entities, bool recorded, bool together) {
        eSyncer syncer;
        eValueCount count;
        if (recorded)
            syncer.Record(&count);
        if (together)
            eEntity::Sync(entities.data(), entities.size(), syncer);
        else
            for (const eEntity* entity : entities)
                entity->Sync(syncer);
        return std::pair(syncer.CRC().Value(), count.values);
    };
    // Seven values of an entity's own, one of the counter.
    EXPECT_EQ(sync({instance.get()}, true, false).second, 8);
    EXPECT_EQ(sync({&bare}, true, false).second, 7);
    // The instance appears twice, with an entity without extenders in between: a repeated entity
    // must be folded again, and each counter must follow the bytes of its own entity.
    const std::vector<const eEntity*> all = {&prototype, instance.get(), &bare, instance.get()};
    // Folding together has to match with and without a recorder, in the sum as well as in the
    // number of values.
    for (const bool recorded : {false, true}) {
        SCOPED_TRACE(recorded);
        const auto oneByOne = sync(all, recorded, false);
        const auto together = sync(all, recorded, true);
        EXPECT_EQ(together.first, oneByOne.first);
        EXPECT_EQ(together.second, oneByOne.second);
    }
    // Four entries with seven values each make 28. Three of them have a counter, the prototype and
    // the instance twice, which gives 31.
    EXPECT_EQ(sync(all, true, true).second, 7 * 4 + 3);
    // More entities than one gathering holds fold the same together.
    const std::vector<const eEntity*> many(200, instance.get());
    // The same pointer 200 times is enough here, as only the length of the list matters. An entity
    // lost or folded twice where one gathering ends and the next begins would change the sum.
    EXPECT_EQ(sync(many, false, true).first, sync(many, false, false).first);
}
