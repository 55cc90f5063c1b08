// The texture modifier's values and the shared default.
#include "scene/view/view_texmod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/global_module.h"
#include "io/repository.h"
#include "loombase/randomizer.h"
#include "render/bitmap/bitmap.h"
#include "rix/call.h"
#include "rix/check_type.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "rix/value_text.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/surface/texture.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender_of.h"
#include "scene/view/view_texmod_selection.h"
#include "support/console_capture.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"
#include "tests/support/selection_responder.h"
#include "tests/scene/entity/entity_rix_support.h"

namespace {

using xEntity::eTexModder;
using xView::xTexMod::eIds;
using xView::xTexMod::eValue;

TEST(TexModder, EntitiesWithoutOneShareTheDefaultThatNothingChanges)
{
    xEntity::eEntity entity;
    eTexModder* mods = xEntity::Extender<eTexModder>(&entity);
    ASSERT_EQ(mods, eTexModder::Default());
    EXPECT_STREQ(mods->Name(), "texmod");
    EXPECT_EQ(mods->GetFastId(), eTexModder::FastId());
    mods->Single(eTag("red"));
    mods->Multi({{false, eTag("blue"), nullptr}});
    EXPECT_TRUE(mods->Multi().empty());
    EXPECT_TRUE(mods->IsSingle());
    EXPECT_TRUE(mods->Single().empty());
}

// Two textures: the banner has red and blue, the coat only red.
class TexModderValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        banner.base = "banner";
        banner.variants = {eTag(), eTag("red"), eTag("blue")};
        coat.base = "coat";
        coat.variants = {eTag(), eTag("red")};
        mods.Textures() = {&banner, &coat};
    }
    eIds banner, coat;
    eTexModder mods;
};

TEST_F(TexModderValues, SingleGivesEveryTextureThatHasTheVariant)
{
    mods.Single(eTag("red"));
    ASSERT_EQ(mods.Multi().size(), 2u);
    EXPECT_TRUE(mods.IsSingle());
    EXPECT_EQ(mods.Single(), eTag("red"));

    mods.Single(eTag("blue"));  // the coat has no blue and keeps nothing
    ASSERT_EQ(mods.Multi().size(), 1u);
    EXPECT_EQ(mods.Multi()[0], (eValue{true, eTag("blue"), &banner}));
    EXPECT_FALSE(mods.IsSingle());

    mods.Single(eTag());  // the default: no values
    EXPECT_TRUE(mods.Multi().empty());
    EXPECT_TRUE(mods.IsSingle());
}

TEST_F(TexModderValues, MultiAppliesEachValueInOrder)
{
    mods.Multi({{false, eTag("red"), nullptr}, {true, eTag("blue"), &banner}});
    ASSERT_EQ(mods.Multi().size(), 2u);
    EXPECT_EQ(mods.Multi()[0], (eValue{true, eTag("blue"), &banner}));
    EXPECT_EQ(mods.Multi()[1], (eValue{true, eTag("red"), &coat}));
    EXPECT_FALSE(mods.IsSingle());
    // Its own values again: the copy is taken before they are cleared.
    const xView::xTexMod::eValues same = mods.Multi();
    mods.Multi(mods.Multi());
    EXPECT_EQ(mods.Multi(), same);
    mods.Multi({});
    EXPECT_TRUE(mods.Multi().empty());
}

}  // namespace

namespace {

// A view of one material whose slot 0 wears the named texture; it counts
// the material changes it hears of.
class eMaterialView : public eView {
public:
    explicit eMaterialView(const char* texture)
    {
        material_->Texture(xRender::eTexture(xIo::eResourceName(texture), kManaged), 0);
    }
    ~eMaterialView() override { ReleaseReference(material_); }
    int MaterialCount() const override { return 1; }
    xRender::xMaterial::eMaterial* Material(int) const override { return material_; }
    void MaterialChanged() override { ++changes; }
    string Texture() const { return material_->Bitmap(0)->Name(); }
    uint16_t Blend() const { return material_->BlendMode(); }

    int changes = 0;

private:
    static constexpr xRender::eSurfaceFormat kManaged{xRender::ST_MANAGED_TEXTURE, xRender::SF_ONE_BIT_ALPHA};
    xRender::xMaterial::eMaterial* material_ = new xRender::xMaterial::eMaterial;
};

// Beside /tex/unit the variants red and blue (alpha-tested); /tex/plain has
// none. An entity whose skeleton shows one view of the given texture.
class TexModFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        xView::xTexMod::ClearRegistry();
        xIo::xRepository::Clear();
        for (const char* file : {"Unit.dds", "unit#Red.dds", "unit#blue$.dds", "plain.dds"}) {
            WriteFileBytes(temp / file, "x");
            xIo::xRepository::Mount(xIo::eFileName(temp / file), xIo::eResourceName(string("/tex/") + file), 0);
        }
    }
    void TearDown() override
    {
        xView::xTexMod::ClearRegistry();
        xIo::xRepository::Clear();
        GlobalDestroy("mod");  // the bitmaps the textures took from the cache
    }
    eMaterialView* Wear(xEntity::eEntity& entity, const char* texture)
    {
        entity.CreateSkeleton();
        auto* view = new eMaterialView(texture);
        entity.Skeleton()->AddView(view);
        return view;
    }
    // The entity's own modifier, made and initialised as a prototype's.
    eTexModder* Modder(xEntity::eEntity& entity)
    {
        auto* mods = static_cast<eTexModder*>(entity.ExtenderCreate("texmod"));
        mods->Init();
        return mods;
    }

    xTest::eThrowingHandlerGuard guard;
    xRender::eHeadlessDevice device;
    TempFolder temp;
};

TEST_F(TexModFiles, VariantsBesideTheBaseAreRegisteredWithTheirAlphaTest)
{
    xEntity::eEntity entity;
    Wear(entity, "/tex/unit");
    ASSERT_TRUE(eTexModder::TestCreateAuto(&entity));
    const eIds* unit = xView::xTexMod::Registered("/tex/unit");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->variants, (std::vector<eTag>{eTag(), eTag("blue"), eTag("red")}));
    EXPECT_EQ(unit->alphaMask, 1u << 1);
}

TEST_F(TexModFiles, AModelWithoutVariantsGetsNoModifierAndItsViewsAreSkipped)
{
    xEntity::eEntity entity;
    eMaterialView* view = Wear(entity, "/tex/plain");
    EXPECT_FALSE(eTexModder::TestCreateAuto(&entity));
    EXPECT_TRUE(view->Flag(xView::xTexMod::F_NO_TEXMODS));
    EXPECT_EQ(xView::xTexMod::Registered("/tex/plain"), nullptr);
}

// Single switches the texture and its blend mode; a variant the texture
// lacks leaves it and warns once with the entity.
TEST_F(TexModFiles, SingleSwitchesTheTextureAndItsAlphaTest)
{
    xEntity::eEntity entity;
    eMaterialView* view = Wear(entity, "/tex/unit");
    eTexModder* mods = Modder(entity);
    ASSERT_EQ(mods->Textures().size(), 1u);
    EXPECT_TRUE(mods->Multi().empty());

    mods->Single(eTag("blue"));
    EXPECT_EQ(view->Texture(), "/tex/unit#blue$");
    EXPECT_EQ(view->Blend(), xRender::xMaterial::TEST);
    EXPECT_EQ(view->changes, 1);
    EXPECT_EQ(mods->Single(), eTag("blue"));

    mods->Single(eTag());
    EXPECT_EQ(view->Texture(), "/tex/unit");
    EXPECT_EQ(view->Blend(), xRender::xMaterial::NONE);
    EXPECT_TRUE(mods->Multi().empty());

    mods->Single(eTag("red"));
    xTest::eConsoleCapture capture;
    mods->Single(eTag("green"));
    EXPECT_EQ(view->Texture(), "/tex/unit#red");
    const strings lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u) << capture.Text();
    EXPECT_NE(lines[0].find("green: Invalid texmod for texture \"/tex/unit\" " + xEntity::Dump(&entity)),
              string::npos)
        << lines[0];
}

// A model that already wears a variant records it; the base records none.
TEST_F(TexModFiles, InitRecordsTheVariantTheModelWears)
{
    const struct {
        const char* texture;
        const char* recorded;
    } cases[] = {{"/tex/unit#red", "red"}, {"/tex/unit#blue$", "blue"}, {"/tex/unit", nullptr}};
    for (const auto& c : cases) {
        xEntity::eEntity entity;
        Wear(entity, c.texture);
        eTexModder* mods = Modder(entity);
        ASSERT_EQ(mods->Multi().size(), c.recorded ? 1u : 0u) << c.texture;
        if (c.recorded) {
            EXPECT_EQ(mods->Multi()[0].variant, eTag(c.recorded)) << c.texture;
        }
    }
}

// The stored block: texture base names (any case and slashes) with their
// variants and the aliases; a texture the registry lacks is warned about
// and skipped. A single value is stored as one string.
TEST_F(TexModFiles, TheBlockFormGivesValuesAndAliases)
{
    xEntity::eEntity entity;
    Wear(entity, "/tex/unit");
    eTexModder* mods = Modder(entity);
    xTest::eConsoleCapture capture;
    xTest::eTextReader r("{\"\\Tex\\Unit\" \"red\"} {\"/tex/none\" \"red\"} {aliases {team \"blue\"}}");
    mods->Load(r.reader);
    ASSERT_EQ(mods->Multi().size(), 1u);
    EXPECT_EQ(mods->Multi()[0], (eValue{true, eTag("red"), xView::xTexMod::Registered("/tex/unit")}));
    EXPECT_EQ(mods->Alias(eTag("team"), nullptr), eTag("blue"));
    EXPECT_NE(capture.Text().find("/tex/none: texture not found in " + xEntity::Dump(&entity)), string::npos)
        << capture.Text();

    eTexModder base;
    EXPECT_EQ(xTest::Written([&](auto& w) { mods->Store(w, &base); }), "\"red\"");
    base.MakeInstance(mods, 1);
    EXPECT_EQ(xTest::Written([&](auto& w) { mods->Store(w, &base); }), "");

    xTest::eTextReader single("\"blue\"");
    mods->Load(single.reader);
    EXPECT_EQ(mods->Multi(), (xView::xTexMod::eValues{{false, eTag("blue"), nullptr}}));
}

// The editor's choices are the variants of the selected entities' textures:
// per texture and for all; made again once the selection changes, and
// offered after "[default]". A single value reads as its variant, mixed
// values as the reflection's empty name.
TEST_F(TexModFiles, TheSelectionOffersTheVariantsOfItsTextures)
{
    WriteFileBytes(temp / "coat#green.dds", "x");
    xIo::xRepository::Mount(xIo::eFileName(temp / "coat#green.dds"), xIo::eResourceName("/tex/coat#green.dds"), 0);
    xEntity::eEntity unit, rider;
    Wear(unit, "/tex/unit");
    Wear(rider, "/tex/coat");
    eTexModder* mods = Modder(unit);
    Modder(rider);
    xEntity::eSelectionMods& offered = xEntity::eSelectionMods::Get();
    eEvent(13068).Send();
    using eNames = std::set<string>;
    {
        xTest::eSelectionResponder selected({&unit});
        EXPECT_TRUE(offered.Stale());
        EXPECT_EQ(offered.Variants("/tex/unit"), (eNames{"", "blue", "red"}));
        EXPECT_EQ(offered.Variants(""), (eNames{"", "blue", "red"}));
        EXPECT_TRUE(offered.Variants("/tex/coat").empty());
        const xRix::eBrowseItems choices = xTest::RixInfoOf(*mods, "single").Extract(xRix::eItemsDefault);
        EXPECT_EQ(choices.items, (strings{"[default]", "", "blue", "red"}));

        // Until the selection changes the sets stand.
        selected.selected = {&unit, &rider};
        EXPECT_EQ(offered.Variants("/tex/coat"), eNames{});
        eEvent(13067).Send();
        EXPECT_EQ(offered.Variants("/tex/coat"), (eNames{"", "green"}));
        EXPECT_EQ(offered.Variants(""), (eNames{"", "blue", "green", "red"}));
    }
    eEvent(13068).Send();
    EXPECT_TRUE(offered.Variants("").empty());

    EXPECT_EQ(xTest::RixGet<string>(*mods, "single"), "");
    mods->Multi({{true, eTag("red"), mods->Textures()[0]}});
    EXPECT_EQ(xTest::RixGet<string>(*mods, "single"), "red");
    mods->Textures().push_back(xView::xTexMod::Registered("/tex/coat"));
    EXPECT_EQ(xTest::RixGet<string>(*mods, "single"), xRix::empty_name);
}

// The values vector: each value under its texture's bare name reads its
// variant, and a written one is applied as by the texture's own property; a
// variant the texture lacks is warned about and changes nothing; no item
// answers for a texture without a value, but loading one gives it a value.
// A value of every texture is "[all]", and writing it gives every texture
// the variant.
TEST_F(TexModFiles, TheValuesVectorReadsAndAppliesEachValue)
{
    xEntity::eEntity entity;
    eMaterialView* view = Wear(entity, "/tex/unit");
    eTexModder* mods = Modder(entity);
    mods->Single(eTag("red"));
    EXPECT_EQ(xTest::RixGet<string>(*mods, "values/unit/variant"), "red");
    const strings paths = xTest::RixPaths(*mods);
    EXPECT_NE(std::find(paths.begin(), paths.end(), "values/unit/variant"), paths.end());

    EXPECT_TRUE(xTest::RixSet(*mods, "values/unit/variant", string("blue")));
    EXPECT_EQ(view->Texture(), "/tex/unit#blue$");
    EXPECT_EQ(mods->Multi(), (xView::xTexMod::eValues{{true, eTag("blue"), mods->Textures()[0]}}));
    {
        xTest::eConsoleCapture capture;
        EXPECT_TRUE(xTest::RixSet(*mods, "values/unit/variant", string("green")));
        EXPECT_EQ(capture.Lines().size(), 1u) << capture.Text();
        EXPECT_NE(capture.Text().find("green: Invalid texmod for texture \"/tex/unit\""), string::npos);
    }
    EXPECT_EQ(view->Texture(), "/tex/unit#blue$");
    EXPECT_EQ(mods->Single(), eTag("blue"));

    xRix::eValue box;
    EXPECT_FALSE(xRix::xService::Get(mods, "values/coat/variant", &box, &typeid(string)));
    EXPECT_FALSE(xTest::RixSet(*mods, "values/coat/variant", string("red")));
    EXPECT_EQ(mods->Single(), eTag("blue"));

    EXPECT_TRUE(xTest::RixSet(*mods, "values/unit/variant", string()));
    EXPECT_EQ(view->Texture(), "/tex/unit");
    EXPECT_TRUE(mods->Multi().empty());

    // As the entity's stored properties give it back: a texture without a
    // value gets one, an unknown texture nothing.
    xTest::eTextReader stored("{values {\"coat\" {variant red}} {\"unit\" {variant red}}}");
    xRix::xService::Load(mods, stored.reader);
    EXPECT_EQ(view->Texture(), "/tex/unit#red");
    EXPECT_EQ(mods->Multi(), (xView::xTexMod::eValues{{true, eTag("red"), mods->Textures()[0]}}));

    xTest::eTextReader every("\"red\"");
    mods->Load(every.reader);
    EXPECT_EQ(xTest::RixGet<string>(*mods, "values/[all]/variant"), "red");
    EXPECT_TRUE(xTest::RixSet(*mods, "values/[all]/variant", string("blue")));
    EXPECT_EQ(view->Texture(), "/tex/unit#blue$");
    EXPECT_EQ(mods->Multi(), (xView::xTexMod::eValues{{true, eTag("blue"), mods->Textures()[0]}}));
}

// What a script's call of the modifier's function gives, as text.
string Called(eTexModder& mods, const char* function, std::vector<string> arguments, const std::type_info* type)
{
    xRix::eArgs args(arguments.size());
    for (size_t i = 0; i < arguments.size(); ++i)
        xRix::Pack(arguments[i], &args[i].value);
    xRix::eValue result;
    EXPECT_TRUE(xRix::xService::Call(&mods, function, &result, &args, type)) << function;
    return type == &typeid(void) ? string() : string(xRix::ValueToString(result));
}

// Scripts ask whether the entity wears variants (aliases resolved) and what
// an alias stands for; inside a quant an alias of several variants takes
// exactly one draw of the synced generator.
TEST_F(TexModFiles, ScriptsAskThroughIsAndAlias)
{
    xEntity::eEntity entity;
    eMaterialView* view = Wear(entity, "/tex/unit");
    eTexModder* mods = Modder(entity);
    mods->Aliases() = {{eTag("team"), eTag("red")}, {eTag("any"), eTag("red")}, {eTag("any"), eTag("blue")}};
    Called(*mods, "Single", {"team"}, &typeid(void));
    EXPECT_EQ(view->Texture(), "/tex/unit");  // Single takes variants, not aliases
    Called(*mods, "Single", {"red"}, &typeid(void));
    EXPECT_EQ(view->Texture(), "/tex/unit#red");
    EXPECT_EQ(Called(*mods, "Is", {"blue team"}, &typeid(bool)), "1");
    EXPECT_EQ(Called(*mods, "Is", {"blue"}, &typeid(bool)), "0");
    EXPECT_EQ(Called(*mods, "Alias", {"team"}, &typeid(string)), "red");
    EXPECT_EQ(Called(*mods, "Alias", {"blue"}, &typeid(string)), "blue");
    EXPECT_EQ(Called(*mods, "Alias", {"green"}, &typeid(string)), "");

    xRnd::eRandomizer* const outside = xRnd::randomizer;
    const uint32_t draws = xRnd::synced.count;
    xRnd::randomizer = &xRnd::synced;  // as inside a quant
    const string drawn = Called(*mods, "Alias", {"any"}, &typeid(string));
    xRnd::randomizer = outside;
    EXPECT_TRUE(drawn == "red" || drawn == "blue") << drawn;
    EXPECT_EQ(xRnd::synced.count, draws + 1);
    Called(*mods, "Reset", {}, &typeid(void));
    EXPECT_EQ(view->Texture(), "/tex/unit");
}

// One target is the alias's variant; of several one is drawn from the
// generator in force, one draw a call.
TEST(TexModAlias, AnAliasNamesItsVariantOrDrawsOneOfThem)
{
    eTexModder mods;
    bool found = false;
    EXPECT_EQ(mods.Alias(eTag("team"), &found), eTag("team"));
    EXPECT_FALSE(found);
    mods.Aliases() = {{eTag("team"), eTag("red")}, {eTag("enemy"), eTag("blue")}, {eTag("enemy"), eTag("green")}};
    EXPECT_EQ(mods.Alias(eTag("team"), &found), eTag("red"));
    EXPECT_TRUE(found);
    EXPECT_EQ(mods.Alias(eTag(), &found), eTag());
    EXPECT_TRUE(found);

    xRnd::eSeeded seeded(7);
    std::set<eTag> drawn;
    for (uint32_t i = 1; i <= 32; ++i) {
        drawn.insert(mods.Alias(eTag("enemy"), nullptr));
        EXPECT_EQ(xRnd::randomizer->count, i);
    }
    EXPECT_EQ(drawn, (std::set<eTag>{eTag("blue"), eTag("green")}));
}

}  // namespace
