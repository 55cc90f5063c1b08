// The sequences "and" and "or": the type served by its name.
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_script_term_builtins.h"

namespace xHelper {
namespace {

// The names of the types, by value.
const char* const typeNames[] = {"or", "and"};
// Must match the length of typeNames, because the lookups below index the table up to this count.
constexpr int32_t typeCount = 2;

// A type outside the table, such as -1, gives an empty name instead of reading past the array.
const char* TypeName(int32_t type) { return type >= 0 && type < typeCount ? typeNames[type] : ""; }

void OfferTypes(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    for (const char* name : typeNames)
        items.items.push_back(name);
}

}  // namespace

// Unlike a condition, a sequence takes several terms, so adding is offered from the start and not
// withdrawn here when a term is enabled.
eST_Sequence::eST_Sequence(int32_t type) : type_(type) { VectorInfo().Set(xRix::eVectorInfo::eAddOffered); }

const char* eST_Sequence::IR_Id() const { return TypeName(type_); }

// Names compare exactly: "and" gives 1, while "And" matches nothing and leaves -1.
void eST_Sequence::Type(const string& name)
{
    type_ = -1;
    for (int32_t type = 0; type < typeCount; ++type)
        if (name == typeNames[type])
            type_ = type;
}

void eST_Sequence::RIX_Handle()
{
    const xRix::eValueInfo info = xRix::MakeSelectInfo(&OfferTypes, nullptr);
    // Param gets only the string type, not a variable, so the action it returns has to be carried
    // out here.
    const xRix::eAction action = xRix::Param("type", &typeid(string), info);
    xRix::eContext* c = xRix::eContext::current;
    // A get that requires storing goes through the writer and a set that requires loading through
    // the reader. Both tests come first, so the plain get and set branches below see only the
    // remaining cases.
    const bool store = action == xRix::eActionStore || (action == xRix::eActionGet && c->RequireStore());
    const bool load = action == xRix::eActionLoad || (action == xRix::eActionSet && c->RequireLoad());
    if (store) {
        // A name out of the table is stored as its value, -1.
        if (type_ >= 0 && type_ < typeCount)
            *c->Writer() << xIo::xSdl::ident(TypeName(type_));
        else
            *c->Writer() << -1;
    } else if (load) {
        xIo::xSdl::eReader& reader = *c->Reader();
        // The name is accepted both as a bare identifier and as a quoted string.
        if (reader.Test(xIo::xSdl::lexIdent))
            Type(reader.GetIdent(false));
        else if (reader.Test(xIo::xSdl::lexString))
            Type(reader.GetString());
        else
            type_ = reader.GetInt() == ST_Or ? ST_Or : -1;
    } else if (action == xRix::eActionGet) {
        xRix::PackField(string(TypeName(type_)), c->value, c->text, c->info);
    } else if (action == xRix::eActionSet) {
        string name;
        xRix::Unpack(&name, *c->value);
        Type(name);
    }
    // The terms follow the type, so this call stays last for storing and loading alike.
    eScriptTerms::RIX_Handle();
}

void eST_Sequence::OnStore(eCompiler& compiler) const
{
    // An empty "and" gives "{& }", as the list writes no separator without items. Disabled terms
    // are written as well, since the list does not test the switch.
    compiler << "{";
    if (type_ == ST_And)
        compiler << "&";
    else if (type_ == ST_Or)
        compiler << "|";
    compiler << " ";
    eScriptTerms::OnStore(compiler);
    compiler << "}";
}

}  // namespace xHelper
