// Resource and file names: normal form, parts, joining, trimming and the
// check that keeps ".." inside a name's root.
#include <gtest/gtest.h>

#include <map>
#include <type_traits>

#include "support/console_capture.h"
#include "io/name.h"

using namespace xIo;

// Backslashes become slashes and ASCII capitals become small letters, nothing more: doubled
// slashes, "." and ".." stay in the name.
TEST(Name, NormalForm)
{
    struct Case {
        const char* text;
        const char* normal;
    } cases[] = {
        {"\\Interface\\CS\\Start.CON", "/interface/cs/start.con"},
        {"A//B/./../C\\", "a//b/./../c/"},
        {"\xC4pfel.SET", "\xC4pfel.set"},  // only ASCII letters change, whatever the locale
        {"", ""},
    };
    for (const Case& c : cases) {
        // Both kinds of name, and construction from a character pointer as well as from a string,
        // must give the same normal form.
        EXPECT_EQ(eName<eResourceNameTag>(c.text), c.normal);
        EXPECT_EQ(eName<eFileNameTag>(string(c.text)), c.normal);
    }
    // A null pointer gives an empty name, in construction and in assignment alike. The cast makes
    // the argument a const char*, so that this overload is the one tested.
    eName<eResourceNameTag> name((const char*)nullptr);
    EXPECT_TRUE(name.empty());
    name = "X\\Y";
    EXPECT_EQ(name, "x/y");
    name = (const char*)nullptr;
    EXPECT_TRUE(name.empty());
}

TEST(Name, KindsDoNotConvertIntoEachOther)
{
    // These checks run at compile time: mixing up a file name and a resource name must not
    // compile, while either can be told apart from a plain string it converts to.
    static_assert(!std::is_convertible_v<eName<eFileNameTag>, eName<eResourceNameTag>>);
    static_assert(!std::is_convertible_v<eName<eResourceNameTag>, eName<eFileNameTag>>);
    static_assert(std::is_convertible_v<eName<eFileNameTag>, const string&>);
    // Names order as their texts, so they serve as map keys.
    std::map<eName<eResourceNameTag>, int> items{{"/b", 2}, {"/A", 1}, {"/a/b", 3}};
    // "/A" is stored as "/a" and comes before "/a/b", of which it is a prefix; "/b" comes last
    // because the second letter decides.
    EXPECT_EQ(items.begin()->first, "/a");
    EXPECT_EQ(items.rbegin()->first, "/b");
}

// The folder runs through the last slash, and the extension starts at the last dot after it. So
// the dot in "/dir.v2/file" starts no extension, "/a/b.tar.gz" has only ".gz", and "/a/.set" has
// an empty title. Folder, title and extension together give the whole name again.
TEST(Name, Parts)
{
    struct Case {
        const char* name;
        const char* folder;
        const char* title;
        const char* extension;
        const char* noExtension;
        const char* fileName;
    } cases[] = {
        {"/maps/w1/land.set", "/maps/w1/", "land", ".set", "/maps/w1/land", "land.set"},
        {"readme", "", "readme", "", "readme", "readme"},
        {"/dir.v2/file", "/dir.v2/", "file", "", "/dir.v2/file", "file"},
        {"/a/.set", "/a/", "", ".set", "/a/", ".set"},
        {"/a/b.tar.gz", "/a/", "b.tar", ".gz", "/a/b.tar", "b.tar.gz"},
        {"/folder/", "/folder/", "", "", "/folder/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetItem(c.name, eItemFolder), c.folder);
        EXPECT_EQ(GetItem(c.name, eItemTitle), c.title);
        EXPECT_EQ(GetItem(c.name, eItemExtension), c.extension);
        EXPECT_EQ(GetItem(c.name, eItemNoExtension), c.noExtension);
        EXPECT_EQ(GetItem(c.name, eItemFileName), c.fileName);
    }
}

// The seam gets one slash if neither side brings one and loses one if both do. Other slashes stay:
// "/a//" and "/b" give "/a//b". An empty side still gets the slash, so two empty names give "/".
TEST(Name, Join)
{
    using R = eName<eResourceNameTag>;
    struct Case {
        const char* left;
        const char* right;
        const char* joined;
    } cases[] = {
        {"/a", "b", "/a/b"}, {"/a/", "b", "/a/b"}, {"/a/", "/b", "/a/b"}, {"", "b", "/b"},
        {"/a//", "/b", "/a//b"}, {"", "", "/"}, {"/a", "", "/a/"}, {"@", "/save/slot1.sav", "@/save/slot1.sav"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R(c.left) / R(c.right), c.joined) << c.left << " / " << c.right;
}

TEST(Name, Trim)
{
    // Trim works in place and takes the root off with its closing slash, so the rest starts
    // without one.
    string path = "/maps/w1/land.set";
    EXPECT_TRUE(Trim(&path, "/maps/"));
    EXPECT_EQ(path, "w1/land.set");

    path = "/maps/w1/land.set";
    xTest::eConsoleCapture console;
    EXPECT_FALSE(Trim(&path, "/gfx/"));
    EXPECT_EQ(path, "/maps/w1/land.set");
    // A root that does not match leaves the path alone and warns. The text is compared whole, so
    // the number in brackets has to change with the message's place.
    EXPECT_EQ(console.Text(), "Cannot trim root \"/gfx/\" from path \"/maps/w1/land.set\" (name, 89)\n");
}

// What counts is the depth on the way, not only at the end: "/a/../../x" goes 1, 0, -1 and climbs,
// while "/a/b/../../x" goes 1, 2, 1, 0 and does not. "@" is a root itself and adds no depth. "..."
// and "b..c" are ordinary names.
TEST(Name, DotDotStaysInsideTheRoot)
{
    struct Case {
        const char* name;
        bool climbs;
    } cases[] = {
        {"/a/../../x", true},  {"@/../x", true},     {"/../x", true},       {"../x", true},
        {"@/a/../../b", true}, {"/a/b/../../x", false}, {"/a/./../x", false}, {"@/save/../x", false},
        {"/a//../x", false},   {"/a/..", false},     {"//../../etc/x", false}, {"/a/b..c/../x", false},
        {"/a/...", false},     {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClimbsAboveRoot(c.name), c.climbs) << c.name;
}
