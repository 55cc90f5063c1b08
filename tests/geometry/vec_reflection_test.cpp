/*
 * Checks that the vector types and Matrix33 can be used through the type registry alone, without
 * naming the type in code. A type is looked up by name or by its typeid, and the eInfo found
 * converts between text and an eValue or sets a default.
 */
#include <gtest/gtest.h>

#include "geometry/matrix33.h"
#include "geometry/vec3.h"
#include "geometry/vec4.h"
#include "rix/registered_type.h"
#include "rix/type_name.h"
#include "rix/value.h"
#include "rix/value_pack.h"

namespace {

using xRix::eValue;
using xRix::xRegisteredType;

TEST(VecReflection, RegisteredByName)
{
    // Typeid returns a pointer, so this compares addresses of type_info objects. Typename goes the
    // other way, from the pointer to the name.
    EXPECT_EQ(xRix::Typeid("Vec2"), &typeid(Vec2));
    EXPECT_EQ(xRix::Typeid("Vec3"), &typeid(Vec3));
    EXPECT_EQ(xRix::Typeid("Vec4"), &typeid(Vec4));
    EXPECT_EQ(xRix::Typeid("Matrix33"), &typeid(Matrix33));
    EXPECT_EQ(xRix::Typename(&typeid(Vec3)), "Vec3");
    ASSERT_NE(xRegisteredType::Find(&typeid(Vec2)), nullptr);
    EXPECT_EQ(xRegisteredType::Find(&typeid(Vec2))->name, "Vec2");
}

TEST(VecReflection, TextForms)
{
    const xRegisteredType::eInfo* vec3 = xRegisteredType::Find(&typeid(Vec3));
    const xRegisteredType::eInfo* vec2 = xRegisteredType::Find(&typeid(Vec2));
    const xRegisteredType::eInfo* vec4 = xRegisteredType::Find(&typeid(Vec4));
    const xRegisteredType::eInfo* m33 = xRegisteredType::Find(&typeid(Matrix33));
    // Find gives null for a type that is not registered, and the cases below use these pointers
    // without looking again.
    ASSERT_TRUE(vec3 && vec2 && vec4 && m33);
    // Missing numbers become 0 and surplus ones are dropped. This holds for Matrix33 too: six
    // numbers leave a last row of zeros, not that of the identity.
    struct eCase {
        const xRegisteredType::eInfo* type;
        const char* text;
        const char* shown;
    } cases[] = {
        {vec3, "1.5", "1.5 0 0"},
        {vec3, nullptr, "0 0 0"},
        {vec3, "1 -2.25 3e2", "1 -2.25 300"},
        {vec2, "1 2 3 4", "1 2"},
        {vec2, "  7   8 ", "7 8"},
        {vec4, "-50 -50 200 100", "-50 -50 200 100"},
        {vec4, "1 2", "1 2 0 0"},
        {m33, "1 0 0 0 1 0 0 0 1", "1 0 0 0 1 0 0 0 1"},
        {m33, "0 1 0 -1 0 0", "0 1 0 -1 0 0 0 0 0"},
    };
    for (const eCase& c : cases) {
        eValue v;
        c.type->fromText(&v, c.text);
        // The text shown is the normal form, so 3e2 comes back as 300 and extra spaces are gone.
        EXPECT_STREQ(c.type->toText(v), c.shown) << (c.text ? c.text : "null");
    }
}

TEST(VecReflection, DefaultIsZeroOrTheIdentity)
{
    const xRegisteredType::eInfo* vec3 = xRegisteredType::Find(&typeid(Vec3));
    const xRegisteredType::eInfo* m33 = xRegisteredType::Find(&typeid(Matrix33));
    ASSERT_TRUE(vec3 && m33);
    eValue v;
    vec3->setDefault(&v);
    // Starts at ones, so the zeros can only have come from Unpack.
    Vec3 out(1, 1, 1);
    xRix::Unpack(&out, v);
    EXPECT_EQ(out, Vec3::ZERO);
    eValue m;
    m33->setDefault(&m);
    // A default matrix is the identity, unlike one read from an empty or short text, whose missing
    // elements are 0.
    EXPECT_STREQ(m33->toText(m), "1 0 0 0 1 0 0 0 1");
}

}  // namespace
