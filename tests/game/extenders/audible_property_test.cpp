// The audible property: the shared default, an entity's own flag, and its
// block read and written.
#include <gtest/gtest.h>

#include <cstring>

#include "../support/extender_scene.h"
#include "game/extenders/extenders_audible_property.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "support/sdl_text.h"

namespace {

// Feeds a text through a buffer stream into the resource's own Load. The length leaves out the
// terminating zero, so the reader sees only the characters of the text.
void Load(eResource& resource, const char* text)
{
    xIo::eBufferStream stream(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
    xIo::xSdl::eReader reader(&stream);
    resource.Load(reader);
}

TEST(AudiblePropertyTest, OnlyAnOwnPropertyFallsSilentAndTheDefaultNeverDoes)
{
    ExtenderScene scene;
    xEntity::eEntity* plain = scene.Entity({});
    // An entity without its own property is left as it was: writing the flag to the shared default
    // instead would silence every entity that falls back on it. A null entity counts as audible
    // too.
    Game::SetAudible(plain, false);
    EXPECT_TRUE(Game::IsAudible(plain));
    EXPECT_TRUE(Game::IsAudible(nullptr));
    EXPECT_TRUE(Game::AudibleProperty::Default().audible);

    xEntity::eEntity* bard = scene.Entity({});
    auto* own = new Game::AudibleProperty;
    bard->CreateProperties()->E_Add(own);
    Game::SetAudible(bard, false);
    EXPECT_FALSE(Game::IsAudible(bard));
    Game::SetAudible(bard, true);
    EXPECT_TRUE(Game::IsAudible(bard));
    EXPECT_STREQ(own->E_Name(), "audible");
}

TEST(AudiblePropertyTest, TheBlockHoldsValAloneForAnInaudibleEntity)
{
    Game::AudibleProperty property;
    EXPECT_EQ(xTest::Written([&](auto& w) { property.Store(w, nullptr); }), "");
    // The mere presence of val, with no number after it, makes the property inaudible, and the
    // unknown volume key before it is skipped. An audible property writes nothing at all.
    Load(property, "{volume 3} {val}");
    EXPECT_FALSE(property.audible);
    EXPECT_EQ(xTest::Written([&](auto& w) { property.Store(w, nullptr); }), "{val}\r\n");
    Game::AudibleProperty copy;
    // The instance takes over the flag of the property it is made from, not the audible default.
    copy.MakeInstance(&property, 0);
    EXPECT_FALSE(copy.audible);
}

}  // namespace
