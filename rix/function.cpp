/*
 * Finds registered functions by full name and runs them for requests. Constructing an
 * eFunctionInfo appends a raw pointer to its collection's list and the destructor erases it, so
 * the list stays in step with the infos that exist. A collection's RIX_Handle walks that list in
 * order, opens the group's sublevels and passes admitted infos to ProcessFunctionEx until one
 * concerns the request. Call starts from the other end: it puts an existing function object in a
 * request and lets the server's RIX_Handle lead it to the eFunctionRunObject case.
 */
#include "rix/function.h"

#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "base/intrusive_registrator_head.h"
#include "rix/param.h"
#include "rix/request.h"

INTRUSIVE_REGISTRY(RIX_API, eIntrusiveRegInfo<xRix::eFunction, const char*>, xRix::eFunction);
INTRUSIVE_REGISTRY(RIX_API, xRix::eFunctionCollection, xRix::eFunctionCollection);

namespace xRix {

// Without a group the admitted argument is ignored and 1 is stored, so only a grouped function can
// be kept out of the walk. The destructor goes back to the collection, which must therefore
// outlive its infos.
eFunctionInfo::eFunctionInfo(eFunctionCollection& owner, const char* name, const char* group, eCreator creator,
                             int admitted)
    : eIntrusiveRegInfo(name, creator), group(group), admitted(group ? admitted : 1), collection(&owner)
{
    owner.functions.push_back(this);
}

eFunctionInfo::~eFunctionInfo()
{
    std::erase(collection->functions, this);
}

string eFunctionInfo::Name() const
{
    string name = collection->name + ".";
    if (group) {
        name += group;
        name += '/';
    }
    name += key;
    return name;
}

eFunction::~eFunction() = default;

const char* eFunction::RIX_Name() const
{
    return info_ ? info_->key : "eFunction";
}

void eFunction::RIX_Handle()
{
    // The null server reaches an eFunctionX as a null T*, so a RIX_Params override has to declare
    // its arguments without using the server.
    RIX_Params(nullptr);
}

void eFunction::RIX_Export(string* text, const eValueInfo& info)
{
    Export(this, text, info);
}

void eFunction::RIX_Params(eServer*) {}

void eFunction::RIX_Call(eServer*) {}

eFunction* eFunction::Create(const string& fullName)
{
    string collectionName = fullName, rest;
    // The first dot ends the collection name: "unit.a/Heal" looks in "unit". Text without a dot is
    // taken whole as the collection name, and can't match a function, as Name() has a dot in it.
    if (const size_t dot = fullName.find('.'); dot != string::npos) {
        collectionName = fullName.substr(0, dot);
        rest = fullName.substr(dot + 1);
    }
    eFunctionCollection* collection = eFunctionCollection::Find(collectionName);
    if (!collection) {
        xDebug::Warning(0, "function_registered", 123, format("%1% Unknown function collection") % collectionName);
        return nullptr;
    }
    for (const eFunctionInfo* info : collection->functions)
        if (info->Name() == fullName) {
            eFunction* function = info->creator();
            // A creator may give null, which is returned without a warning. SetInfo is what gives
            // the object its name; without it Export writes empty text and Store writes nothing.
            // The caller owns the result.
            if (function)
                function->SetInfo(info);
            return function;
        }
    xDebug::Warning(0, "function_registered", 129, format("%1%: Unknown function") % fullName);
    return nullptr;
}

eFunctionCollection* eFunctionCollection::Find(const string& name)
{
    for (eFunctionCollection& collection : Instances())
        if (collection.name == name)
            return &collection;
    return nullptr;
}

bool ProcessFunctionEx(const eFunctionInfo& info, eServer* server)
{
    eContext ctx(nullptr, true);
    const eFunctionAction action = FunctionEx(info.key, &typeid(void), ctx);
    switch (action) {
    case eFunctionArgs:
    case eFunctionCall: {
        // The object lives for this case only: it is made to declare its arguments to the request,
        // perhaps called, then deleted.
        std::unique_ptr<eFunction> function(info.creator());
        if (function) {
            function->SetInfo(&info);
            function->RIX_Params(server);
        }
        // A call (action 2) runs once its arguments are set, which a bound
        // call does only now.
        const bool run = ctx.PopForCall();
        if (function && run)
            function->RIX_Call(server);
        // True even when the creator gave null or the call did not run, so the collection's walk
        // ends here in either case.
        return true;
    }
    case eFunctionRunObject:
        // The caller's own object runs, with the arguments it already holds; RIX_Params is not
        // called and nothing is deleted. The unchecked cast relies on this action coming only with
        // an eCallObject request.
        if (auto* request = static_cast<xRequest::eCallObject*>(eContext::current->request); request->function)
            request->function->RIX_Call(server);
        return true;
    default:
        return false;
    }
}

void eFunctionCollection::RIX_Handle(eServer* server)
{
    // The sublevels now open, outermost first; leave() ends exactly these.
    strings entered;
    auto leave = [&entered] {
        for (; !entered.empty(); entered.pop_back())
            SublevelEnd();
    };
    for (const eFunctionInfo* info : functions) {
        if (!info->admitted)
            continue;
        const eName group(info->group ? info->group : "");
        bool same = group.Size() == entered.size();
        for (size_t i = 0; same && i < entered.size(); ++i)
            same = group[i].name == entered[i];
        // Neighbours of the same group share its open levels: the groups a, a, b, a enter a level
        // three times, not four. A change closes all levels, even outer ones the two groups have
        // in common.
        if (!same) {
            leave();
            bool refused = false;
            for (size_t i = 0; i < group.Size() && !refused; ++i) {
                if (SublevelBegin(group[i].name.c_str()))
                    entered.push_back(group[i].name);
                else
                    refused = true;
            }
            // A refused level was not pushed and gets no SublevelEnd; those entered before it are
            // closed. With entered empty again, the next function of that group tries anew.
            if (refused) {
                leave();
                continue;
            }
        }
        if (ProcessFunctionEx(*info, server))
            break;
    }
    leave();
}

bool Call(eServer* server, eFunction* function)
{
    const eFunctionInfo* info = function ? function->IR_Info() : nullptr;
    xRequest::eCallObject request(eName(info ? info->Name() : string()), function);
    request.target.SetOpen(false);
    server->RIX_Handle();
    return request.Done();
}

// The argument only selects the overload and is never read, so null will do.
eValueInfo Default(eFunction*)
{
    eValueInfo info;
    info.editKind = eValueInfo::eEditInput;
    info.itemsKind = eValueInfo::eItemsBrowser;
    info.source = "function_browser";
    info.SetFlag(eValueInfo::eBrowse, true);
    info.SetFlag(eValueInfo::eEditable, false);
    info.mask |= eValueInfo::eMaskEditor | eValueInfo::eMaskSource;
    return info;
}

}  // namespace xRix
