/*
 * Checks registries whose records are plain objects that link themselves in when constructed and
 * drop out when destroyed. The records at file scope are the base state that the tests expect to
 * find, so a test must leave none of its own behind. Creation looks a key up among the records and
 * calls the function stored with it. The last two tests load shared libraries in child processes,
 * so that neither their records nor an exit at load reach the other tests.
 */
#include "base/intrusive_registrator.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include "base/intrusive_registrator_head.h"
#include "tests/base/plugins/registry_host.h"
#include "test_paths.h"

namespace xRegistryTest {

// Shapes created by name, and tools registered by number.
class eShape : public eIR_Item<eShape> {
public:
    explicit eShape(const char* kind) : kind(kind) {}
    const eIntrusiveRegInfo<eShape>* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return kind; }
    const char* kind;
};

class eTool : public eIR_Item<eTool, int> {
public:
    explicit eTool(int number) : number(number) {}
    const eIntrusiveRegInfo<eTool, int>* IR_Info() const override { return nullptr; }
    int IR_Id() const override { return number; }
    int number;
};

}  // namespace xRegistryTest

// The registries are declared and defined at global scope, before the first records below that
// link into them.
INTRUSIVE_REGISTRY_DECLARE(, eIntrusiveRegInfo<xRegistryTest::eShape>, xRegistryTest::eShape);
INTRUSIVE_REGISTRY(, eIntrusiveRegInfo<xRegistryTest::eShape>, xRegistryTest::eShape);
INTRUSIVE_REGISTRY_DECLARE(, eIntrusiveRegInfo<xRegistryTest::eTool, int>, xRegistryTest::eTool);
INTRUSIVE_REGISTRY(, eIntrusiveRegInfo<xRegistryTest::eTool, int>, xRegistryTest::eTool);

namespace xRegistryTest {
namespace {

eIntrusiveRegInfo<eShape> box("box", [] { return new eShape("box"); });
eIntrusiveRegInfo<eShape> sphere("sphere", [] { return new eShape("sphere"); });
// Shares its key with box: both stay in the list, but creation by "box" takes the earlier one.
eIntrusiveRegInfo<eShape> secondBox("box", [] { return new eShape("second box"); });
eIntrusiveRegInfo<eTool, int> hammer(7, [] { return new eTool(7); });

string Keys()
{
    string keys;
    for (const auto& info : eShape::IR_Infos())
        keys += string(info.key) + ";";
    return keys;
}

TEST(IntrusiveRegistrator, RecordsLinkInOrderAndUnlinkWhenDestroyed)
{
    EXPECT_EQ(Keys(), "box;sphere;box;");
    {
        eIntrusiveRegInfo<eShape> cone("cone", nullptr);
        eIntrusiveRegInfo<eShape> cube("cube", nullptr);
        EXPECT_EQ(Keys(), "box;sphere;box;cone;cube;");
        {
            // A copy becomes a record of its own at the end of the list, and its end leaves cone
            // linked.
            eIntrusiveRegInfo<eShape> copy(cone);
            EXPECT_EQ(Keys(), "box;sphere;box;cone;cube;cone;");
        }
        EXPECT_EQ(Keys(), "box;sphere;box;cone;cube;");
    }
    EXPECT_EQ(Keys(), "box;sphere;box;");
    // cube and then cone were the tail when they went, so this shows that appending continues
    // after the last record still linked.
    eIntrusiveRegInfo<eShape> last("last", nullptr);
    EXPECT_EQ(Keys(), "box;sphere;box;last;");
    EXPECT_EQ(eShape::IR_Infos().First(), &box);
    EXPECT_EQ(box.IR_Next(), &sphere);
}

TEST(IntrusiveRegistrator, CreationByKeyTakesTheFirstRecord)
{
    struct Case {
        const char* key;
        const char* made;
    };
    const Case cases[] = {{"box", "box"}, {"sphere", "sphere"}, {"Box", nullptr}, {"", nullptr}, {nullptr, nullptr}};
    for (const Case& c : cases) {
        // The caller owns what IR_Create returns.
        std::unique_ptr<eShape> shape(eShape::IR_Create(c.key));
        if (c.made) {
            ASSERT_NE(shape, nullptr) << c.key;
            EXPECT_STREQ(shape->kind, c.made);
        } else {
            EXPECT_EQ(shape, nullptr) << (c.key ? c.key : "null");
        }
    }
    std::unique_ptr<eTool> tool(eTool::IR_Create(7));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->IR_Id(), 7);
    EXPECT_EQ(eTool::IR_Create(8), nullptr);
}

// Opens lib<name>.so from VARN_BIN_DIR. RTLD_NOW makes an unresolved symbol fail here, and
// RTLD_LOCAL keeps a module's symbols from serving modules loaded later.
void* Load(const char* name)
{
    void* module = dlopen((string(VARN_BIN_DIR) + "/lib" + name + ".so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        ADD_FAILURE() << dlerror();
    return module;
}

TEST(IntrusiveRegistrator, ModulesRegisterThroughTheOwnersHead)
{
    // The block runs in a child, where a failed expectation would not reach the parent, so the
    // result is gathered in ok and told by the exit code.
    EXPECT_EXIT(
        {
            bool ok = RecordNames() == "host";
            void* a = Load("registry_plugin_a");
            void* b = Load("registry_plugin_b");
            ok = ok && RecordNames() == "host,registry_plugin_a,registry_plugin_b";
            dlclose(a);
            ok = ok && RecordNames() == "host,registry_plugin_b";
            dlclose(b);
            ok = ok && RecordNames() == "host";
            _exit(ok ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(IntrusiveRegistrator, ARegistryDefinedInTwoLibrariesIsCaughtAtLoad)
{
    // Exit code 0 is reached only if both libraries load, and then the test fails.
    EXPECT_EXIT(
        {
            Load("registry_twice_a");
            Load("registry_twice_b");
            _exit(0);
        },
        ::testing::ExitedWithCode(1),
        "Multiply static registration of eIntrusiveRegistrator<xRegistryTest::eTwice, xRegistryTest::eTwice>");
}

}  // namespace
}  // namespace xRegistryTest
