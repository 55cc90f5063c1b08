/*
 * Checks functions registered in a collection and reached through a server's handler. The static
 * registration objects below pair names with factories, and eTarget's handler declares the
 * collection after its own properties, so one walk of the handler serves property requests,
 * listings and calls alike. The tests call by path, bind arguments, create by full name, export,
 * store, load and box. The fixture's guard turns reported errors into exceptions, while the tests
 * that expect warnings capture the console instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rix/call_binding.h"
#include "rix/function.h"
#include "rix/serve_param.h"
#include "rix/service.h"
#include "rix/value_text.h"
#include "tests/support/sdl_text.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

using namespace xRix;

namespace {

class eTarget : public eServer {
public:
    const char* RIX_Name() const override { return "eTarget"; }
    void RIX_Handle() override;
    int hp = 10;
    // Owned through a raw pointer that eTarget itself does not delete, so whoever holds the server
    // must delete it.
    eFunction* onDeath = nullptr;
};

// Must stay above the registrations below: objects in one source file are constructed in order of
// definition, and each registration is handed this collection.
eFunctionCollection targets("target");

class eAdd : public eFunctionX<eTarget> {
public:
    void RIX_Params(eTarget*) override
    {
        Param("a", a);
        Param("b", b);
    }
    void RIX_Call(eTarget* target) override
    {
        if (target)
            target->hp += a + b;
    }
    int a = 1;
    int b = 2;
};

class eReset : public eFunctionX<eTarget> {
public:
    void RIX_Call(eTarget* target) override { target->hp = 0; }
};

const eFunctionInfo addInfo(targets, "Add", nullptr, []() -> eFunction* { return new eAdd; });
const eFunctionInfo resetInfo(targets, "Reset", "admin/tools", []() -> eFunction* { return new eReset; });
// The trailing 0 arrives in `admitted`. Such a function stays registered, but it is left out of
// the name listing and a call by its path fails.
const eFunctionInfo hiddenInfo(targets, "Hidden", "admin", []() -> eFunction* { return new eReset; }, 0);

void eTarget::RIX_Handle()
{
    Param("hp", hp);
    Param("onDeath", onDeath);
    targets.RIX_Handle(this);
}

class Functions : public testing::Test {
protected:
    ~Functions() override { delete target.onDeath; }
    xTest::eThrowingHandlerGuard guard;
    eTarget target;
};

TEST_F(Functions, FullNames)
{
    EXPECT_EQ(addInfo.Name(), "target.Add");
    EXPECT_EQ(resetInfo.Name(), "target.admin/tools/Reset");
    EXPECT_EQ(hiddenInfo.admitted, 0);
    EXPECT_EQ(eFunctionCollection::Find("target"), &targets);
    EXPECT_EQ(eFunctionCollection::Find("Target"), nullptr);
}

TEST_F(Functions, CallsByPathInsideGroups)
{
    eArgs args(2);
    Pack(5, &args[0].value);
    Pack(6, &args[1].value);
    EXPECT_TRUE(xService::Call(&target, "Add", nullptr, &args, nullptr));
    EXPECT_EQ(target.hp, 21);
    // With one box left, a takes 5 and b stays at 2, so hp goes from 21 to 28. Each call starts
    // from fresh defaults, or b would still be 6 from the call before.
    args.resize(1);
    EXPECT_TRUE(xService::Call(&target, "Add", nullptr, &args, nullptr));
    EXPECT_EQ(target.hp, 21 + 5 + 2);  // the second argument keeps its default
    EXPECT_TRUE(xService::Call(&target, "admin/tools/Reset", nullptr, static_cast<eArgs*>(nullptr), nullptr));
    EXPECT_EQ(target.hp, 0);
    // The path must include the group: Reset is known as admin/tools/Reset, so its bare name finds
    // nothing.
    EXPECT_FALSE(xService::Call(&target, "Reset", nullptr, static_cast<eArgs*>(nullptr), nullptr));
    EXPECT_FALSE(xService::Call(&target, "admin/Hidden", nullptr, static_cast<eArgs*>(nullptr), nullptr));
    EXPECT_EQ(eContext::current, nullptr);
}

// Gives the argument of that name its value, after noting what it saw;
// refuses when told to.
class eNamedBinder : public eArgBinder {
public:
    eNamedBinder(const char* name, int value, bool refuse = false) : name_(name), value_(value), refuse_(refuse) {}
    bool Bind(eBoundArg* args, size_t count) override
    {
        for (size_t i = 0; i < count; ++i) {
            // Recorded before the value is replaced, so `seen` shows the defaults the function was
            // created with.
            seen += string(args[i].name) + "=" + ValueToString(args[i].value) + " ";
            if (string(args[i].name) == name_) {
                // This happens even when Bind is going to refuse, so an unchanged hp after a
                // refusal shows that the function was not run with the bound value.
                Pack(value_, &args[i].value);
                args[i].given = true;
            }
        }
        return !refuse_;
    }
    string seen;

private:
    const char* name_;
    int value_;
    bool refuse_;
};

TEST_F(Functions, BoundCallsListTheArgumentsAndSetThoseGiven)
{
    eNamedBinder binder("b", 7);
    EXPECT_EQ(xService::Call(&target, "Add", nullptr, binder, nullptr), eCallResult::eCalled);
    EXPECT_EQ(binder.seen, "a=1 b=2 ");
    EXPECT_EQ(target.hp, 10 + 1 + 7);
    eNamedBinder refusing("a", 5, true);
    EXPECT_EQ(xService::Call(&target, "Add", nullptr, refusing, nullptr), eCallResult::eRefused);
    EXPECT_EQ(target.hp, 18);
    EXPECT_EQ(xService::Call(&target, "Subtract", nullptr, binder, nullptr), eCallResult::eNotFound);
    EXPECT_EQ(eContext::current, nullptr);
}

TEST_F(Functions, NameListingAndArguments)
{
    xRequest::eNames names;
    {
        // The request is in progress for as long as this object lives, and the handler walk
        // answers it. The inner scope ends it before GetCallArgs is used.
        xRequest::eNameList list(names, xRequest::eKindFunctionNameList);
        target.RIX_Handle();
    }
    strings texts;
    for (const eName& name : names)
        texts.push_back(name.Text());
    EXPECT_EQ(texts, (strings{"Add", "admin/tools/Reset"}));

    eProperties arguments;
    EXPECT_TRUE(xService::GetCallArgs(&target, "Add", &arguments));
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[1].name.Text(), "b");
    EXPECT_EQ(arguments[1].text, "2");
}

TEST_F(Functions, CreateAndExport)
{
    // The part before the first dot picks the collection and the rest is the function's path
    // within it. The caller owns the new object.
    std::unique_ptr<eFunction> add(eFunction::Create("target.Add"));
    ASSERT_NE(add, nullptr);
    string text;
    Export(add.get(), &text, eValueInfo::ZERO);
    // Arguments follow in declaration order. A function without parameters gets no parentheses,
    // and a null function replaces the earlier text with an empty one.
    EXPECT_EQ(text, "target.Add(1, 2)");
    std::unique_ptr<eFunction> reset(eFunction::Create("target.admin/tools/Reset"));
    Export(reset.get(), &text, eValueInfo::ZERO);
    EXPECT_EQ(text, "target.admin/tools/Reset");
    Export(static_cast<eFunction*>(nullptr), &text, eValueInfo::ZERO);
    EXPECT_EQ(text, "");
}

TEST_F(Functions, CreateWarnsAboutUnknownNames)
{
    xTest::eConsoleCapture capture;
    EXPECT_EQ(eFunction::Create("nowhere.Add"), nullptr);
    EXPECT_EQ(eFunction::Create("target.Sub"), nullptr);
    // An unknown collection is reported by the part before the dot, an unknown function by its
    // whole name. Both are warnings, so Create returns null and does not throw.
    EXPECT_EQ(std::string(capture.Text()), "nowhere Unknown function collection (function_registered, 123)\n"
                                           "target.Sub: Unknown function (function_registered, 129)\n");
}

TEST_F(Functions, CallObjectRunsTheCarriedFunction)
{
    std::unique_ptr<eFunction> add(eFunction::Create("target.Add"));
    // The collection declares plain names, which the full name does not reach.
    EXPECT_FALSE(Call(&target, add.get()));
    // A handler that declares it under the full name is reached.
    const eFunctionInfo fullInfo(targets, "target.Add", nullptr, []() -> eFunction* { return new eAdd; });
    std::unique_ptr<eFunction> full(eFunction::Create("target.target.Add"));
    ASSERT_NE(full, nullptr);
    // The call looks for the full name in the function's info. Pointing it at addInfo makes that
    // name "target.Add", which is exactly the plain name that fullInfo declares.
    full->SetInfo(&addInfo);
    struct eFull : eTarget {
        const eFunctionInfo* info;
        // Declares this one function instead of the whole collection, so `info` must be set before
        // the server is walked.
        void RIX_Handle() override { ProcessFunctionEx(*info, this); }
    } server;
    server.info = &fullInfo;
    EXPECT_TRUE(Call(&server, full.get()));
    EXPECT_EQ(server.hp, 13);
    // Registering fullInfo appended an entry to the shared collection. It has to go before the
    // local fullInfo does, and popping the back relies on nothing having been registered since.
    targets.functions.pop_back();
}

TEST_F(Functions, ReferencesStoreLoadAndBox)
{
    target.onDeath = eFunction::Create("target.Add");
    static_cast<eAdd*>(target.onDeath)->a = 40;
    const std::string text = xTest::Written([&](xIo::xSdl::eWriter& w) { xService::Store(&target, w); });
    // Parameters are stored as blocks after the function's name, the changed a and the default b
    // alike.
    EXPECT_EQ(text, "{hp 10}\r\n{onDeath \"target.Add\"\r\n\t {a 40}\r\n\t{b 2}\r\n}\r\n");

    eTarget loaded;
    {
        xTest::eTextReader r(text);
        xService::Load(&loaded, r.reader);
    }
    ASSERT_NE(loaded.onDeath, nullptr);
    EXPECT_EQ(static_cast<eAdd*>(loaded.onDeath)->a, 40);
    // The two onDeath pointers refer to different objects, so they are compared by what they hold
    // and not by address.
    EXPECT_TRUE(xService::Compare(&loaded, &target));

    eValue boxed;
    Pack(target.onDeath, &boxed);
    // Starts as another kind of function on purpose: the cast to eAdd below is valid only because
    // Unpack puts a new object in its place.
    eFunction* back = eFunction::Create("target.admin/tools/Reset");
    Unpack(&back, boxed);  // the previous object is deleted
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<eAdd*>(back)->a, 40);
    delete back;
    delete loaded.onDeath;
}

TEST_F(Functions, ReferenceToAnUnknownFunctionStaysNull)
{
    xTest::eConsoleCapture capture;
    // The block after the unknown name has to be skipped as a whole, otherwise {hp 3} would not be
    // reached.
    xTest::eTextReader r("{onDeath \"target.Gone\" {a 1}} {hp 3}");
    xService::Load(&target, r.reader);
    EXPECT_EQ(target.onDeath, nullptr);
    EXPECT_EQ(target.hp, 3);
}

// Skipping what follows an unknown name stops at a character that starts no
// token, inside a block and in a box's bytes alike.
TEST_F(Functions, SkipAfterAnUnknownFunctionStopsAtAStrayCharacter)
{
    xTest::eConsoleCapture capture;
    const char* const blockError = "SDL: block terminator expected (sdl_reader, 276)\n";
    for (const char* text : {"{onDeath \"nope\" ~}", "{onDeath \"target.Gone\" {a 1} ~ {b 2}}"}) {
        SCOPED_TRACE(text);
        EXPECT_THAT(xTest::ErrorTextOf([&] {
                        xTest::eTextReader r(text);
                        xService::Load(&target, r.reader);
                    }),
                    testing::StartsWith(blockError));
        EXPECT_EQ(target.onDeath, nullptr);
    }
    const string stored = "\"target.Gone\" ~";
    eValue boxed;
    // The text is packed by hand as 15 bytes, because a box made from a live function would carry
    // a registered name.
    boxed.Pack(stored.data(), &typeid(eFunction*), int(stored.size()));
    EXPECT_THAT(xTest::ErrorTextOf([&] { Unpack(&target.onDeath, boxed); }), testing::StartsWith(blockError));
    EXPECT_EQ(target.onDeath, nullptr);
}

TEST_F(Functions, DefaultDescriptionBrowsesFunctions)
{
    // The null pointer only selects the overload by its type.
    const eValueInfo info = Default(static_cast<eFunction*>(nullptr));
    EXPECT_EQ(info.editKind, eValueInfo::eEditInput);
    EXPECT_EQ(info.itemsKind, eValueInfo::eItemsBrowser);
    EXPECT_STREQ(static_cast<const char*>(info.source), "function_browser");
    EXPECT_TRUE(info.Flag(eValueInfo::eBrowse));
    EXPECT_FALSE(info.Flag(eValueInfo::eEditable));
}

}  // namespace
