#include <gtest/gtest.h>

#include "rix/check_type.h"
#include "rix/service.h"
#include "rix/type_name.h"
#include "rix/value_text.h"
#include "support/throwing_handler.h"
#include "unit_server.h"

using namespace xRix;

namespace {

// The request test's unit, its set said to be fixed: answered through its
// class's index.
class eFixedUnit : public xTest::eUnit {
public:
    eDeclares RIX_Declares() const override { return eDeclares::eFixed; }
};

// Names the walk meets more than once, empty names and a placeholder, in
// both kinds of class, for the index to answer as the walk does.
template <eDeclares D>
class eShape : public eServer {
public:
    eDeclares RIX_Declares() const override { return D; }
    void RIX_Handle() override
    {
        Param("a", a);
        Param("hp", hp);
        if (SublevelBegin("a")) {
            Param("", inner);
            Param("hp", levelHp);
            SublevelEnd();
        }
        Param("hp", second);
        if (SublevelBegin("b")) {
            ParamDummy(false);
            Param("", behindDummy);
            SublevelEnd();
        }
        if (SublevelBegin("a")) {
            Param("late", late);
            SublevelEnd();
        }
        Param("", top);
    }
    int a = 1, hp = 2, inner = 3, levelHp = 4, second = 5, behindDummy = 6, late = 7, top = 8;
};

// What a get, a type query and an update of the path answer, as one text.
string Answers(eServer& server, const char* path)
{
    string text;
    eValue value;
    text += xService::Get(&server, path, &value, nullptr) ? "get " + Typename(value.Type()) + " " +
                                                               string(ValueToString(value))
                                                         : "no get";
    const std::type_info* type = nullptr;
    text += xService::Type(&server, path, &type) ? ", type " + Typename(type) : ", no type";
    eProperty property{path, value, string()};
    text += xService::Update(&server, property) ? ", update " + property.text : ", no update";
    return text;
}

TEST(ClassIndex, AnswersAsTheWalk)
{
    xTest::eThrowingHandlerGuard guard;
    xTest::eUnit walked;
    eFixedUnit indexed;
    eShape<eDeclares::eByState> shapeWalked;
    eShape<eDeclares::eFixed> shapeIndexed;
    const char* unitPaths[] = {"hp", "alive", "name", "tags", "secret", "move/speed", "move/deep/depth",
                               "armor/weight", "raw", "Heal", "move", "move/", "move/hp", "", "nothing", "hp/"};
    for (const char* path : unitPaths)
        EXPECT_EQ(Answers(indexed, path), Answers(walked, path)) << path;
    const char* shapePaths[] = {"a", "a/", "hp", "a/hp", "a/late", "b/", "b", "", "a/a", "late"};
    for (const char* path : shapePaths)
        EXPECT_EQ(Answers(shapeIndexed, path), Answers(shapeWalked, path)) << path;
    // The first declaration met wins: the top "a" before the level's empty
    // name, the placeholder before the field behind it.
    EXPECT_EQ(Answers(shapeIndexed, "a/"), "get int 1, type int, update 1");
    EXPECT_EQ(Answers(shapeIndexed, "b/"), "get string , type string, update ");
    EXPECT_EQ(Answers(shapeIndexed, ""), "get int 8, type int, update 8");
}

TEST(ClassIndex, SetsReportMismatchesAsTheWalk)
{
    eFixedUnit unit;
    eValue value;
    Pack(2.0f, &value);
    EXPECT_TRUE(xService::Set(&unit, "move/speed", value, &typeid(float)));
    EXPECT_EQ(unit.speed, 2.0f);
    EXPECT_FALSE(xService::Set(&unit, "move/nothing", value, &typeid(float)));
    EXPECT_EQ(xTest::ErrorTextOf([&] { xService::Get(&unit, "hp", &value, &typeid(float)); }),
              "Type mismatch when get property \"hp\"\nRequired type: <int>\nEncounted type: <float> (check, 77)\n");
    // The field is still served after the report.
    xCheckType::eActionScope silent(xCheckType::eSilent);
    eValue got;
    EXPECT_TRUE(xService::Get(&unit, "hp", &got, &typeid(float)));
    EXPECT_TRUE(xCheckType::IsError());
    EXPECT_STREQ(ValueToString(got), "100");
    Pack(9, &value);
    EXPECT_TRUE(xService::Set(&unit, "move/deep/depth", value, &typeid(float)));
    EXPECT_EQ(unit.depth, 9);
}

// Gives the value it was made with, or refuses every type; notes the type
// it was asked for.
class eMaker : public xService::eValueMaker {
public:
    explicit eMaker(const eValue* value) : value_(value) {}
    bool Make(const std::type_info* type, eValue* out) override
    {
        asked = type;
        if (value_)
            *out = *value_;
        return value_ != nullptr;
    }
    const std::type_info* asked = nullptr;

private:
    const eValue* value_;
};

// What a set through a maker of the value read before (or of none)
// answers, and the value read after, as one text.
string MadeSet(eServer& server, const char* path, bool refuse)
{
    static const char* const results[] = {"not found", "refused", "set"};
    eValue before;
    xService::Get(&server, path, &before, nullptr);
    eMaker maker(refuse ? nullptr : &before);
    const std::type_info* type = &typeid(void);
    const xService::eSetResult set = xService::Set(&server, path, maker, &type);
    eValue after;
    xService::Get(&server, path, &after, nullptr);
    return string(results[int(set)]) + " " + Typename(type) + " asked " + Typename(maker.asked) + ", " +
           (after.Empty() ? string() : string(ValueToString(after)));
}

TEST(ClassIndex, SetsThroughAMakerAsTheWalk)
{
    xTest::eThrowingHandlerGuard guard;
    xTest::eUnit walked;
    eFixedUnit indexed;
    const char* paths[] = {"hp", "alive", "name", "move/speed", "move/deep/depth", "armor/weight", "raw",
                           "Heal", "move", "", "nothing"};
    for (const char* path : paths)
        for (bool refuse : {false, true})
            EXPECT_EQ(MadeSet(indexed, path, refuse), MadeSet(walked, path, refuse)) << path << refuse;
    EXPECT_EQ(MadeSet(indexed, "nothing", false), "not found unknown asked unknown, ");
    EXPECT_EQ(MadeSet(indexed, "move/speed", true), "refused float asked float, 1.5");
    // The maker's value is what the field takes; a refusal sets nothing.
    eValue seven;
    Pack(7, &seven);
    for (eServer* server : {static_cast<eServer*>(&walked), static_cast<eServer*>(&indexed)}) {
        eMaker refusing(nullptr);
        const std::type_info* type = nullptr;
        EXPECT_EQ(xService::Set(server, "hp", refusing, &type), xService::eSetResult::eRefused);
        EXPECT_EQ(type, &typeid(int));
        eMaker giving(&seven);
        EXPECT_EQ(xService::Set(server, "hp", giving, &type), xService::eSetResult::eSet);
    }
    EXPECT_EQ(walked.hp, 7);
    EXPECT_EQ(indexed.hp, 7);
}

// Declares "extra" only while it is on.
class eChanging : public eServer {
public:
    void RIX_Handle() override
    {
        Param("base", base);
        if (on)
            Param("extra", extra);
    }
    bool on = false;
    int base = 1, extra = 2;
};

// A fixed class derived from another fixed class declares more: each class
// has an index of its own.
class eFixedBase : public eServer {
public:
    eDeclares RIX_Declares() const override { return eDeclares::eFixed; }
    void RIX_Handle() override { Param("base", base); }
    int base = 1;
};

class eFixedDerived : public eFixedBase {
public:
    void RIX_Handle() override
    {
        eFixedBase::RIX_Handle();
        Param("more", more);
    }
    int more = 3;
};

TEST(ClassIndex, NeverAnswersFromAStaleSet)
{
    eChanging changing;
    eValue value;
    EXPECT_FALSE(xService::Get(&changing, "extra", &value, nullptr));
    changing.on = true;
    EXPECT_TRUE(xService::Get(&changing, "extra", &value, nullptr));
    EXPECT_STREQ(ValueToString(value), "2");
    changing.on = false;
    const std::type_info* type = nullptr;
    EXPECT_FALSE(xService::Type(&changing, "extra", &type));

    eFixedBase base;
    eFixedDerived derived;
    derived.base = 5;
    EXPECT_FALSE(xService::Get(&base, "more", &value, nullptr));
    EXPECT_TRUE(xService::Get(&derived, "more", &value, nullptr));
    EXPECT_STREQ(ValueToString(value), "3");
    EXPECT_TRUE(xService::Get(&derived, "base", &value, nullptr));
    EXPECT_STREQ(ValueToString(value), "5");
    EXPECT_FALSE(xService::Get(&base, "more", &value, nullptr));
    // Each object's own field, though the index was built from another.
    eFixedDerived other;
    other.more = 8;
    EXPECT_TRUE(xService::Get(&other, "more", &value, nullptr));
    EXPECT_STREQ(ValueToString(value), "8");
}

}  // namespace
