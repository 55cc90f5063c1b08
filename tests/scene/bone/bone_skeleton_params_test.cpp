// The skeleton's reflected parameters: path items of its block reaching
// every bone, view and material that has the name (flat) or one of them
// by bone, view and "mtl<i>" (structured), and the store of a skeleton as
// the difference of those parameters from a base's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/view/view.h"
#include "support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using xRender::xMaterial::eMaterial;

// A view with materials that show their linked light.
class eMaterialView : public eView {
public:
    eMaterialView(const char* name, int count)
    {
        Name(eTag(name));
        ExternalParam(EP_SHADOW_CASTER, true);
        for (int i = 0; i < count; ++i) {
            materials.push_back(xRender::xMaterial::Create("simple"));
            materials.back()->ExternalParams().Flag(xRender::xMaterial::EP_LOCAL_LIGHT, true);
        }
    }
    ~eMaterialView() override
    {
        for (eMaterial*& material : materials)
            ReleaseReference(material);
    }
    int MaterialCount() const override { return static_cast<int>(materials.size()); }
    eMaterial* Material(int index) const override { return materials[size_t(index)]; }

    std::vector<eMaterial*> materials;
};

// The root with the bones arm, leg and tail below it, each showing its
// state; with views, a view "body" of two materials on arm and on leg.
void Build(eSkeleton& skeleton, bool views = false)
{
    for (const char* name : {"arm", "leg", "tail"}) {
        auto* bone = new xBone::eBone;
        bone->Name(eTag(name));
        bone->ExternalParams().Flag(xBone::eBone::EP_STATE, true);
        bone->LinkTo(&skeleton);
        if (views && std::string(name) != "tail")
            bone->AddView(new eMaterialView("body", 2));
    }
}

xBone::eBone& Bone(eSkeleton& skeleton, const char* name) { return *skeleton.Find(eTag(name)); }

void LoadText(eSkeleton& skeleton, const std::string& text)
{
    xTest::eTextReader in(text);
    skeleton.Load(in.reader);
}

// The first token of every item: the paths written.
std::vector<std::string> Paths(const std::string& text)
{
    std::vector<std::string> paths;
    for (size_t at = text.find("{\""); at != std::string::npos; at = text.find("{\"", at + 1)) {
        const size_t end = text.find('"', at + 2);
        paths.push_back(text.substr(at + 2, end - at - 2));
    }
    return paths;
}

// What the bones show: visibility and position of arm, leg and tail.
std::string State(eSkeleton& skeleton)
{
    std::string state;
    for (const char* name : {"arm", "leg", "tail"}) {
        const xBone::eBone& bone = Bone(skeleton, name);
        const Vec3& p = bone.MatrixBase().Position();
        state += std::string(name) + (bone.Visible() ? " shown " : " hidden ") + std::to_string(p.x) + "; ";
    }
    return state;
}

TEST(SkeletonParams, TheStoreWritesOneFlatItemForASharedValueAndEachDifferingRecordStructured)
{
    struct eCase {
        const char* name;
        std::function<void(eSkeleton&)> change;
        std::vector<std::string> paths;
    };
    const auto hide = [](std::vector<const char*> names) {
        return [names](eSkeleton& s) {
            for (const char* name : names)
                Bone(s, name).Visible(false);
        };
    };
    const eCase cases[] = {
        {"as the base", [](eSkeleton&) {}, {}},
        {"every bone hidden", hide({"arm", "leg", "tail"}), {"visible"}},
        {"one bone hidden", hide({"arm"}), {"/arm/visible"}},
        // Both records of the changed value are written, not only the first.
        {"two of three hidden", hide({"arm", "tail"}), {"/arm/visible", "/tail/visible"}},
        {"one bone moved",
         [](eSkeleton& s) {
             Matrix34 base = Bone(s, "leg").MatrixBase();
             base.Position() = Vec3(2, 0, 0);
             Bone(s, "leg").MatrixBase(base);
         },
         {"/leg/position"}},
        {"the skeleton's own", [](eSkeleton& s) { s.UseInstancing(true); }, {"instancing"}},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        eSkeleton base;
        Build(base);
        eSkeleton changed;
        Build(changed);
        c.change(changed);
        const std::string text = xTest::Written([&](auto& w) { changed.Store(w, &base); });
        EXPECT_EQ(Paths(text), c.paths) << text;
        // The text gives a copy of the base the same state, which then
        // stores the same text.
        eSkeleton back;
        Build(back);
        LoadText(back, text);
        EXPECT_EQ(State(back), State(changed));
        EXPECT_EQ(back.UseInstancing(), changed.UseInstancing());
        EXPECT_EQ(xTest::Written([&](auto& w) { back.Store(w, &base); }), text);
    }
}

TEST(SkeletonParams, WithoutABaseTheStoreComparesWithAFreshSkeletonThatDrawsNoRenderId)
{
    eSkeleton s;
    Build(s);
    EXPECT_EQ(xTest::Written([&](auto& w) { s.Store(w, nullptr); }), "");
    s.UseInstancing(true);
    EXPECT_EQ(Paths(xTest::Written([&](auto& w) { s.Store(w, nullptr); })), std::vector<std::string>{"instancing"});
    const eSkeleton next;
    EXPECT_EQ(next.RenderId(), s.RenderId() + 1);
}

TEST(SkeletonParams, AStructuredPathReachesOneMaterialAndAFlatOneEveryMaterial)
{
    eSkeleton s;
    Build(s, true);
    const auto linked = [&] {
        std::string shown;
        for (const char* name : {"arm", "leg"})
            for (const eMaterial* m : static_cast<eMaterialView*>(Bone(s, name).Views()[0])->materials)
                shown += m->LinkedLight() ? '1' : '0';
        return shown;
    };
    LoadText(s, "{\"/arm/body/mtl0/local_light\" 1}");
    EXPECT_EQ(linked(), "1000");
    LoadText(s, "{\"/leg/body/mtl1/local_light\" 1}");
    EXPECT_EQ(linked(), "1001");
    LoadText(s, "{\"materials/local_light\" 1}");
    EXPECT_EQ(linked(), "1111");
    LoadText(s, "{\"materials/local_light\" 0} {\"/arm/body/mtl1/local_light\" 1}");
    EXPECT_EQ(linked(), "0100");
}

TEST(SkeletonParams, APathNamingNothingIsWarnedWithItsLineAndTheRestIsRead)
{
    xTest::eConsoleCapture capture;
    eSkeleton s;
    Build(s, true);
    LoadText(s, "{\"/arm/hand/mtl0/local_light\" 1}\n{\"/wing/visible\" 0}\n{\"/leg/visible\" 0}");
    EXPECT_NE(capture.Text().find("(1): no parameter \"/arm/hand/mtl0/local_light\""), std::string::npos)
        << capture.Text();
    EXPECT_NE(capture.Text().find("(2): no parameter \"/wing/visible\""), std::string::npos) << capture.Text();
    EXPECT_EQ(State(s), "arm shown 0.000000; leg hidden 0.000000; tail shown 0.000000; ");
}

TEST(SkeletonParams, AFlatLoadReachesEveryViewAndItsChangeAsksTheViewsForTheShadowAgain)
{
    eSkeleton s;
    Build(s, true);
    ASSERT_FALSE(s.ShadowCaster());
    LoadText(s, "{\"shadow/caster\" 1}");
    for (const char* name : {"arm", "leg"})
        EXPECT_TRUE(Bone(s, name).Views()[0]->Flag(eView::F_SHADOW_CASTER)) << name;
    EXPECT_TRUE(s.ShadowCaster());
    // The last view in tree order answers.
    LoadText(s, "{\"/leg/body/shadow/caster\" 0}");
    EXPECT_FALSE(s.ShadowCaster());
}

}  // namespace
