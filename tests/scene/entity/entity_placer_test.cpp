// The placer: its table of places, the look-ups, the range error, the
// shared placer of entities without one, the block and the store.
#include <gtest/gtest.h>

#include <stdexcept>

#include "scene/entity/entity.h"
#include "scene/entity/entity_placer.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using namespace xEntity::xLinkage;

namespace {

// Loads on top of what the placer already holds, so a second call edits the places of the first
// instead of starting over.
void LoadText(ePlacer& placer, const char* text)
{
    xTest::eTextReader in(text);
    placer.Load(in.reader);
}

TEST(Placer, AnEntityWithoutOneGetsTheSharedEmptyPlacer)
{
    xEntity::eEntity entity;
    ePlacer* placer = xEntity::Placer(&entity);
    ASSERT_NE(placer, nullptr);
    // Null gets the same shared placer, so callers may use the result without a check. As it is
    // shared, a place added to it would appear on every entity that has no placer.
    EXPECT_EQ(placer, xEntity::Placer(nullptr));
    EXPECT_TRUE(placer->Places().empty());
    EXPECT_STREQ(placer->Name(), "placer");
    EXPECT_EQ(placer->Options(), 0u);
    EXPECT_EQ(placer->GetFastId(), ePlacer::FindId());
    EXPECT_TRUE(placer->CrewDummy());
}

TEST(Placer, PlaceIdsAreSixteenBitsAndNegativeMeansNone)
{
    EXPECT_EQ(sizeof(ePlaceId), 2u);
    EXPECT_FALSE(PLACE_NONE.Valid());
    EXPECT_FALSE(PLACE_ANY.Valid());
    // The ids are signed, so none is -1 and any is -2. As 16 unsigned bits -1 is 0xFFFF, the same
    // value an empty place has as its occupantId.
    EXPECT_EQ(uint16_t(PLACE_NONE.Get()), 0xFFFF);
    EXPECT_EQ(uint16_t(PLACE_ANY.Get()), 0xFFFE);
    EXPECT_TRUE(ePlaceId(0).Valid());
}

TEST(Placer, PlacesAreFoundByNameAndFreedom)
{
    ePlacer placer;
    LoadText(placer,
             "{place \"Gunner\" {linkbone \"seat\"}}"
             "{place \"gunner2\" {attach 1}}"
             "{place \"driver\"}"
             "{state \"gunner\" {disable}}");
    ASSERT_EQ(placer.Places().size(), 3u);
    // The name is matched whatever its case. "gunner" is disabled by its state block, so it is
    // found as 0 in a plain search but gives -1 when a free place is wanted. With the prefix
    // allowed as well, the search goes on to "gunner2" and gives 1.
    const struct {
        const char* name;
        bool freeOnly;
        bool prefix;
        int16_t id;
    } cases[] = {
        {"gunner", false, false, 0}, {"gunner", true, false, -1}, {"gunner", true, true, 1},
        {"driver", true, false, 2},  {"gun", false, false, -1},   {"gun", false, true, 0},
        {"", false, false, -2},      {"cook", false, true, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placer.GetPlaceByName(eTag(c.name), c.freeOnly, c.prefix).Get(), c.id)
            << c.name << " free " << c.freeOnly << " prefix " << c.prefix;
    EXPECT_EQ(placer[ePlaceId(0)].linkBone, eTag("seat"));
    EXPECT_TRUE(placer[ePlaceId(1)].Has(ePlace::eF_Attach));
    // No place has this slot id, and the look-up answers with the invalid id instead of throwing.
    EXPECT_EQ(placer.GetPlaceBySlotId(7).Get(), -1);
}

TEST(Placer, AnIdOutsideTheTableIsARangeError)
{
    ePlacer placer;
    placer.Add(ePlace(eTag("one")));
    // With one place in the table only 0 is in range: 1 is just past the end, 300 is far beyond it
    // and -1 is the value of PLACE_NONE. The results of look-ups must be tested with Valid()
    // before indexing.
    for (int16_t id : {int16_t(1), int16_t(-1), int16_t(300)})
        EXPECT_THROW(placer[ePlaceId(id)], std::out_of_range) << id;
    EXPECT_EQ(placer[ePlaceId(0)].name, eTag("one"));
}

TEST(Placer, AddOverwritesAPlaceOfTheSameName)
{
    ePlacer placer;
    ePlace a(eTag("a"));
    EXPECT_EQ(placer.Add(a).Get(), 0);
    EXPECT_EQ(placer.Add(ePlace(eTag("b"))).Get(), 1);
    a.rawId = "cart";
    // The same name overwrites the entry and returns its old id 0, so ids already held stay right
    // and the table stays at two places.
    EXPECT_EQ(placer.Add(a).Get(), 0);
    EXPECT_EQ(placer.Places().size(), 2u);
    EXPECT_EQ(placer.Find(eTag("a"))->rawId, "cart");
    // Find answers an unknown name with null, so its result needs a check, unlike a reference from
    // indexing.
    EXPECT_EQ(placer.Find(eTag("c")), nullptr);
}

TEST(Placer, TheBlockKeysSetTheirFields)
{
    ePlacer placer;
    LoadText(placer,
             "{crew 1}"
             "{place \"p\" {group \"rowers\"} {entity \"oar\"} {obstacle external} {flexible 1 \"hull\"}"
             "  {nocollect 1} {nocollectwhenspawn}}"
             "{place \"q\" {obstacle enable}}"
             "{place \"q\" remove {obstacle disable}}");
    EXPECT_FALSE(placer.CrewDummy());
    const ePlace& p = placer[ePlaceId(0)];
    EXPECT_EQ(p.group, eTag("rowers"));
    EXPECT_EQ(p.rawId, "oar");
    EXPECT_EQ(p.handleBone, eTag("hull"));
    const uint16_t wanted = ePlace::eF_Attach | ePlace::eF_Flexible | ePlace::eF_ObstacleMode |
                            ePlace::eF_NoCollect | ePlace::eF_NoCollectWhenSpawn;
    // The whole word is compared, so a stray flag fails too. eF_Attach is expected although the
    // block has no attach key of its own.
    EXPECT_EQ(p.flags, wanted);
    EXPECT_EQ(p.occupantId, 0xFFFF);
    // "remove" starts the place afresh.
    ASSERT_EQ(placer.Places().size(), 2u);
    // The flags come from the last block for "q" alone; nothing of the earlier {obstacle enable}
    // is left in them.
    EXPECT_EQ(placer[ePlaceId(1)].flags, 16);
}

TEST(Placer, AStateForAnUndeclaredPlaceWarnsAndIsSkipped)
{
    xTest::eConsoleCapture capture;
    ePlacer placer;
    LoadText(placer, "{place \"a\"} {state \"ghost\" {broken}} {state \"a\" {unlinked}}");
    EXPECT_NE(capture.Text().find("Undeclared place \"ghost\""), string::npos) << capture.Text();
    // The state for the unknown name is passed over and reading goes on, so the next state still
    // reaches "a".
    EXPECT_EQ(placer[ePlaceId(0)].flags, ePlace::eF_Unlinked);
}

TEST(Placer, AnUnknownSpecialIsAnError)
{
    ePlacer placer;
    // A key inside a place that is neither a field nor a known special stops the load with an
    // error, where an undeclared place just warns.
    const string text = xTest::ErrorTextOf([&] { LoadText(placer, "{place \"a\" {wave \"sit\"}}"); });
    EXPECT_EQ(text.rfind("SDL: unexpected token (placer, 512)", 0), 0u) << text;
}

TEST(Placer, AnInstanceCopiesThePlacesAndStoresTheDifference)
{
    ePlacer prototype;
    LoadText(prototype, "{crew 1} {place \"a\" {entity \"oar\"}} {place \"b\"}");
    std::unique_ptr<eResource> made(prototype.GetInstance(1));
    auto* instance = dynamic_cast<ePlacer*>(made.get());
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Places().size(), 2u);
    EXPECT_FALSE(instance->CrewDummy());
    (*instance)[ePlaceId(1)].Set(ePlace::eF_Broken, true);
    // Given the prototype as its base, the store writes state blocks and not the declarations of
    // the places.
    const std::string text = xTest::Written([&](auto& w) { instance->Store(w, &prototype); });
    // Every place the prototype has gets its state block; "a" has its raw id
    // but nobody in it.
    ePlacer back;
    // The places are declared first, because a state for an undeclared place is skipped with a
    // warning. The stored text is then loaded on top.
    LoadText(back, "{place \"a\" {entity \"oar\"}} {place \"b\"}");
    LoadText(back, text.c_str());
    // "a" names an entity in its raw id but has no occupant, and the store notes that as unlinked.
    // "b" names none, so being empty is normal for it and it gets just the broken flag that was
    // set.
    EXPECT_TRUE(back[ePlaceId(0)].Has(ePlace::eF_Unlinked));
    EXPECT_TRUE(back[ePlaceId(1)].Has(ePlace::eF_Broken));
    EXPECT_FALSE(back[ePlaceId(1)].Has(ePlace::eF_Unlinked));
}

TEST(Placer, EvacuationIsAFlagOfItsOwn)
{
    ePlacer placer;
    EXPECT_FALSE(placer.Evacuation());
    placer.Evacuation(true);
    EXPECT_TRUE(placer.Evacuation());
    // Switching evacuation on does not turn the placer into a crew placer; that takes the crew
    // key.
    EXPECT_TRUE(placer.CrewDummy());
}

}  // namespace
