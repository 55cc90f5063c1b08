// Opacity requests by owner, their product, and the stored request in
// entity files.
#include <gtest/gtest.h>

#include <memory>

#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_opacity.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;
using xOpacity::eOpacity;

namespace {

// Two owners: their keys are their addresses.
int effect, camera;

eOpacity* Property(const eEntity& entity)
{
    return static_cast<eOpacity*>(entity.Properties()->E_Get(eOpacity::ir_info.id));
}

// The entity's property blocks against the prototype's set.
std::string Stored(const eEntity& entity, const eEntity* prototype)
{
    return xTest::Written([&](xIo::xSdl::eWriter& w) {
        entity.Properties()->Store(w, prototype ? prototype->Properties() : nullptr);
    });
}

// Reads property blocks into the entity's own set.
void LoadBlocks(eEntity& entity, const std::string& text)
{
    xTest::eTextReader r(text);
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
        ASSERT_TRUE(entity.CreateProperties()->LoadBlock(it));
}

// An instance of the prototype's properties.
void Instance(eEntity& instance, const eEntity& prototype) { instance.CreateProperties()->E_Copy(*prototype.Properties()); }

TEST(Opacity, IsTheProductOfTheOwnersRequestsAndGoesWithTheLast)
{
    eEntity entity;
    EXPECT_EQ(xOpacity::Get(&entity), 1.0f);
    EXPECT_EQ(xOpacity::Get(nullptr), 1.0f);
    xOpacity::Release(&effect, &entity);  // nothing to release
    EXPECT_EQ(entity.Properties(), eProperties::Empty());

    float* first = xOpacity::Get(&effect, &entity);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, 1.0f);  // a new request asks for nothing yet
    EXPECT_EQ(xOpacity::Get(&effect, &entity), first);
    *first = 0.5f;
    *xOpacity::Get(&camera, &entity) = 0.5f;
    EXPECT_FLOAT_EQ(xOpacity::Get(&entity), 0.25f);
    xOpacity::Release(&effect, &entity);
    EXPECT_FLOAT_EQ(xOpacity::Get(&entity), 0.5f);
    xOpacity::Release(&effect, &entity);  // released already
    ASSERT_NE(Property(entity), nullptr);
    xOpacity::Release(&camera, &entity);
    EXPECT_EQ(Property(entity), nullptr);
    EXPECT_EQ(xOpacity::Get(&entity), 1.0f);
    EXPECT_EQ(xOpacity::Get(&effect, nullptr), nullptr);
}

TEST(Opacity, TheProductIsLimitedToZeroAndOne)
{
    for (auto [request, drawn] : {std::pair{2.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}}) {
        eEntity entity;
        *xOpacity::Get(&effect, &entity) = request;
        EXPECT_FLOAT_EQ(xOpacity::Get(&entity), drawn) << request;
    }
    // A limit applies to the product, not to each request.
    eEntity entity;
    *xOpacity::Get(&effect, &entity) = 4;
    *xOpacity::Get(&camera, &entity) = 0.125f;
    EXPECT_FLOAT_EQ(xOpacity::Get(&entity), 0.5f);
}

TEST(Opacity, TheReflectedValueIsTheNullKeyRequest)
{
    eEntity entity;
    EXPECT_EQ(xOpacity::Stored(&entity), 1.0f);
    xOpacity::Stored(&entity, 1.000004f);  // counts as 1: nothing made
    EXPECT_EQ(Property(entity), nullptr);
    xOpacity::Stored(&entity, 0.4f);
    EXPECT_FLOAT_EQ(xOpacity::Stored(&entity), 0.4f);
    *xOpacity::Get(&effect, &entity) = 0.5f;
    EXPECT_FLOAT_EQ(xOpacity::Get(&entity), 0.2f);
    EXPECT_FLOAT_EQ(xOpacity::Stored(&entity), 0.4f);  // other owners are not shown
    xOpacity::Stored(&entity, 1);
    EXPECT_EQ(xOpacity::Stored(&entity), 1.0f);
    ASSERT_NE(Property(entity), nullptr);  // the effect still asks
    xOpacity::Release(&effect, &entity);
    EXPECT_EQ(Property(entity), nullptr);
    xOpacity::Stored(&entity, 0.7f);
    xOpacity::Stored(&entity, 0.999995f);
    EXPECT_EQ(Property(entity), nullptr);
}

// Only the null-key request is stored, as its difference from the
// prototype's; a property with nothing to store writes no block.
TEST(OpacityFile, StoresTheNullKeyRequestAgainstThePrototype)
{
    struct eCase {
        const char* name;
        float own;       // 0: no stored request
        float inherited; // 0: the prototype has none
        const char* blocks;
    };
    const eCase cases[] = {
        {"own value, no prototype", 0.5f, 0, "{\".opacity\"\r\n\t 0.5}\r\n"},
        {"own value differs", 0.25f, 0.5f, "{\".opacity\"\r\n\t 0.25}\r\n"},
        {"same as the prototype", 0.5f, 0.5f, ""},
        {"within 0.00001 of the prototype", 0.500005f, 0.5f, ""},
        {"only the prototype has one", 0, 0.5f, "{\".opacity\"\r\n\t 1}\r\n"},
        {"neither has one", 0, 0, ""},
    };
    for (const eCase& c : cases) {
        eEntity prototype, entity;
        if (c.inherited)
            xOpacity::Stored(&prototype, c.inherited);
        if (c.own)
            xOpacity::Stored(&entity, c.own);
        *xOpacity::Get(&effect, &entity) = 0.3f;  // never stored
        EXPECT_EQ(Stored(entity, &prototype), c.blocks) << c.name;
    }
}

TEST(OpacityFile, LoadingSetsOrDropsTheNullKeyRequest)
{
    eEntity prototype;
    xOpacity::Stored(&prototype, 0.5f);
    struct eCase {
        const char* text;
        float stored;
        bool property;
    };
    for (const eCase& c : {eCase{"{\".opacity\" 0.25}", 0.25f, true}, eCase{"{\".opacity\" 0.999995}", 1, true},
                           eCase{"{\".opacity\" 1}", 1, true}, eCase{"{\".opacity\" 2}", 2, true},
                           eCase{"{\".opacity\"}", 0.5f, true}}) {
        eEntity entity;
        Instance(entity, prototype);
        *xOpacity::Get(&effect, &entity) = 0.8f;
        LoadBlocks(entity, c.text);
        EXPECT_FLOAT_EQ(xOpacity::Stored(&entity), c.stored) << c.text;
        EXPECT_EQ(Property(entity) != nullptr, c.property) << c.text;
        ASSERT_NE(Property(entity), nullptr);
        EXPECT_FLOAT_EQ(*Property(entity)->Find(&effect), 0.8f) << c.text;  // other owners stay
    }
    // Emptied by loading, the property stays until the next release.
    eEntity entity;
    Instance(entity, prototype);
    LoadBlocks(entity, "{\".opacity\" 1}");
    ASSERT_NE(Property(entity), nullptr);
    EXPECT_TRUE(Property(entity)->Requests().empty());
    EXPECT_EQ(xOpacity::Get(&entity), 1.0f);
    xOpacity::Release(&camera, &entity);
    EXPECT_EQ(Property(entity), nullptr);
}

TEST(OpacityFile, StoreLoadStoreGivesTheSameBlocks)
{
    eEntity prototype;
    xOpacity::Stored(&prototype, 0.5f);
    // The instance's stored request: its own value, the prototype's, none.
    for (float own : {0.3f, 0.5f, 0.0f}) {
        eEntity entity;
        Instance(entity, prototype);
        if (own)
            xOpacity::Stored(&entity, own);
        else
            xOpacity::Stored(&entity, 1);
        *xOpacity::Get(&effect, &entity) = 0.9f;
        const std::string first = Stored(entity, &prototype);

        eEntity loaded;
        Instance(loaded, prototype);
        LoadBlocks(loaded, first);
        EXPECT_FLOAT_EQ(xOpacity::Stored(&loaded), own ? own : 1.0f) << own;
        EXPECT_EQ(Stored(loaded, &prototype), first) << own;
    }
}

TEST(OpacityFile, AnInstanceTakesTheWholeRequestList)
{
    eEntity prototype, instance;
    xOpacity::Stored(&prototype, 0.5f);
    *xOpacity::Get(&effect, &prototype) = 0.5f;
    Instance(instance, prototype);
    ASSERT_NE(Property(instance), Property(prototype));
    EXPECT_FLOAT_EQ(xOpacity::Get(&instance), 0.25f);
    xOpacity::Release(&effect, &instance);
    EXPECT_FLOAT_EQ(xOpacity::Get(&instance), 0.5f);
    EXPECT_FLOAT_EQ(xOpacity::Get(&prototype), 0.25f);
}

TEST(Opacity, ManyOwnersKeepTheirRequestsInOrderThroughRemovalsAndInstances)
{
    // More owners than the property holds in place: the list moves to the
    // heap, and back once emptied; removals keep the others' order and
    // values, and an instance copies the list whatever its form.
    int owners[4];
    const float values[4] = {0.5f, 0.25f, 0.8f, 0.9f};
    eEntity entity;
    for (int i = 0; i < 4; ++i)
        *xOpacity::Get(&owners[i], &entity) = values[i];
    EXPECT_FLOAT_EQ(xOpacity::Get(&entity), 0.5f * 0.25f * 0.8f * 0.9f);
    eEntity instance;
    Instance(instance, entity);
    xOpacity::Release(&owners[1], &entity);
    xOpacity::Release(&owners[0], &entity);
    ASSERT_EQ(Property(entity)->Requests().size(), 2u);
    EXPECT_EQ(Property(entity)->Requests().begin()->owner, &owners[2]);
    EXPECT_FLOAT_EQ(*Property(entity)->Find(&owners[3]), 0.9f);
    *xOpacity::Get(&owners[0], &entity) = 0.5f;  // made again: last
    EXPECT_EQ((Property(entity)->Requests().end() - 1)->owner, &owners[0]);
    EXPECT_FLOAT_EQ(xOpacity::Get(&entity), 0.8f * 0.9f * 0.5f);
    for (int i : {2, 3, 0})
        xOpacity::Release(&owners[i], &entity);
    EXPECT_EQ(Property(entity), nullptr);
    // The instance kept the four.
    EXPECT_FLOAT_EQ(xOpacity::Get(&instance), 0.5f * 0.25f * 0.8f * 0.9f);
    xOpacity::Release(&owners[2], &instance);
    EXPECT_FLOAT_EQ(*Property(instance)->Find(&owners[3]), 0.9f);
    EXPECT_FLOAT_EQ(xOpacity::Get(&instance), 0.5f * 0.25f * 0.9f);
}

// A kept slot always points at its owner's request, wherever the requests
// move, and is null once the request or the property is gone.
TEST(Opacity, AKeptSlotFollowsItsRequestAndIsClearedWithIt)
{
    int owners[6];
    xOpacity::eKeptSlot kept;
    eEntity entity;
    *xOpacity::Get(&owners[0], &entity) = 0.5f;  // ahead of the kept one
    float* first = xOpacity::Get(&effect, &entity, &kept);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(kept.value, first);
    auto follows = [&](const char* step) {
        ASSERT_NE(Property(entity), nullptr) << step;
        EXPECT_EQ(kept.value, Property(entity)->Find(&effect)) << step;
    };
    *kept.value = 0.25f;
    for (int i = 1; i < 6; ++i)  // other owners' requests: the list grows and moves
        *xOpacity::Get(&owners[i], &entity) = 0.9f;
    follows("others added");
    // The product reads the kept value.
    EXPECT_FLOAT_EQ(xOpacity::Get(&entity), 0.5f * 0.25f * 0.9f * 0.9f * 0.9f * 0.9f * 0.9f);
    xOpacity::Release(&owners[0], &entity);
    follows("one ahead removed");
    xOpacity::Release(&owners[5], &entity);
    follows("one behind removed");
    LoadBlocks(entity, "{\".opacity\" 0.4}");
    follows("the stored request loaded");
    EXPECT_FLOAT_EQ(*kept.value, 0.25f);
    EXPECT_EQ(xOpacity::Get(&effect, &entity), kept.value);  // asked again without the slot

    // An instance copies the request, but the slot stays with the source.
    eEntity instance;
    Instance(instance, entity);
    follows("copied to an instance");
    *kept.value = 0.125f;
    EXPECT_FLOAT_EQ(*Property(instance)->Find(&effect), 0.25f);
    xOpacity::Release(&effect, &instance);
    follows("the copy released");

    xOpacity::Release(&effect, &entity);
    EXPECT_EQ(kept.value, nullptr);
    EXPECT_EQ(Property(entity)->Find(&effect), nullptr);

    // The property goes: released by its last owner, replaced by an
    // instance's copy, destroyed with its entity.
    for (int way = 0; way < 3; ++way) {
        auto owned = std::make_unique<eEntity>();
        xOpacity::Get(&effect, owned.get(), &kept);
        ASSERT_NE(kept.value, nullptr) << way;
        if (way == 0)
            xOpacity::Release(&effect, owned.get());
        else if (way == 1)
            Instance(*owned, instance);
        else
            owned.reset();
        EXPECT_EQ(kept.value, nullptr) << way;
    }
}

}  // namespace
