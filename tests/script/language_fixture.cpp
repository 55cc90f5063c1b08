/*
 * Turns a script text into two strings that tests can compare, the described value and the
 * captured console. A run compiles the text, compares both ways of running on copies, then
 * executes it on the fixture's own instance, so what one case changes is there for the next.
 * Modules read from text go to the collection, and the instance is given plain pointers to them.
 */
#include "language_fixture.h"

#include "both_ways.h"

#include "base/convert.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "rix/type_name.h"
#include "script/error_marker.h"
#include "support/console_capture.h"

namespace xTest {

string Describe(const xRix::eValue& value)
{
    // Must come first, as the type is dereferenced below. A value of a type not listed gives its
    // type name and a trailing space.
    if (value.Empty())
        return "none";
    if (xScript::IsErr(value))
        return "error";
    const std::type_info& type = *value.Type();
    string text;
    if (type == typeid(int)) {
        int n = 0;
        value.Unpack(&n, &typeid(int), int(sizeof n));
        text = ToString(n);
    } else if (type == typeid(float)) {
        float f = 0;
        value.Unpack(&f, &typeid(float), int(sizeof f));
        text = ToString(f);
    } else if (type == typeid(bool)) {
        text = value.Data()[0] ? "1" : "0";
    } else if (type == typeid(string)) {
        text = value.UnpackStr(&typeid(string));
    }
    return xRix::Typename(&type) + " " + text;
}

eOutcome LanguageFixture::Run(const string& text)
{
    const xScript::eAtom* code = Compile(text);
    // Every text of the language tests runs both ways first, on copies.
    ExpectSameBothWays(*instance, code, text);
    // Starts after the comparison, so the output of the copies stays out of the outcome.
    eConsoleCapture capture;
    xRix::eValue result;
    instance->Execute(StackFor(code), false, &result);
    return {Describe(result), capture.Text()};
}

void LanguageFixture::Check(const std::vector<eCase>& cases)
{
    for (const eCase& c : cases) {
        const eOutcome outcome = Run(c.text);
        EXPECT_EQ(std::string(outcome.value), std::string(c.value)) << c.text;
        EXPECT_EQ(std::string(outcome.console), std::string(c.console)) << c.text;
    }
}

const xScript::eModule* LanguageFixture::LoadModule(const string& name, const string& text)
{
    // The length counts the terminating zero too.
    xIo::eBufferStream stream(text.c_str(), static_cast<unsigned long>(text.size() + 1));
    xIo::xSdl::eReader reader(&stream);
    auto module = std::make_unique<xScript::eModule>(name);
    module->Load(reader, &collection);
    // Taken before the move, which leaves module null.
    const xScript::eModule* loaded = module.get();
    collection.ModuleAdd(std::move(module));
    return loaded;
}

void LanguageFixture::AddModules(const std::vector<std::pair<string, string>>& modules)
{
    for (const auto& [name, text] : modules)
        instance->Add(LoadModule(name, text));
}

}  // namespace xTest
