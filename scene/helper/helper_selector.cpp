/*
 * Holds one selection engine made by name and passes it the queries, searches, dumps and served
 * parameters. Init and a changed name given to Source, also from the served "source" parameter,
 * end in OnSource, which replaces the engine; with no engine the queries give empty lists. The
 * default name and the standard engine set are shared by the process and copied at construction,
 * so later additions do not reach selectors already made.
 */
#include "scene/helper/helper_selector.h"

#include "rix/serve_param.h"
#include "rix/service.h"

namespace xHelper {
namespace {

using xSelection::eEngine;

// The registered engines that the selector allows, in registration order.
void OfferEngines(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason)
{
    const auto* selector = static_cast<const eSelector*>(data);
    for (const eEngine::eInfo& info : eEngine::IR_Infos())
        if (info.key && selector->Engines().count(info.key))
            items.items.push_back(info.key);
}

}  // namespace

eSelector::eSelector() : engines_(StdEngines()), source_(DefaultEngine()) {}

eSelector::~eSelector() = default;

const char* eSelector::RIX_Name() const { return "selector"; }

void eSelector::RIX_Handle()
{
    xRix::eValueInfo info = xRix::MakeSelectInfo(&OfferEngines, this);
    // A selector initialised with "a" and now on "b" carries the flag; one still on "a" does not.
    info.SetFlag(xRix::eValueInfo::eStored, source_ != initialSource_);
    string source = source_;
    xRix::Param("source", source, &info);
    // Must precede the engine's own parameters: a new name replaces the engine, and what follows
    // then belongs to the new one.
    Source(source);
    if (engine_)
        engine_->RIX_Handle();
}

void eSelector::RIX_Export(string* text, const xRix::eValueInfo&)
{
    xSelection::eDumper dumper;
    GetDump(dumper);
    *text = dumper.text;
}

void eSelector::Init(eStyle style, const string& source)
{
    initialSource_ = source.empty() ? DefaultEngine() : source;
    source_ = initialSource_;
    style_ = style;
    // Called directly because Source would return early on an equal name, while the style may have
    // changed.
    OnSource();
}

void eSelector::Source(const string& source)
{
    if (source == source_)
        return;
    source_ = source;
    OnSource();
}

void eSelector::OnSource()
{
    engine_.reset();
    if (style_ == eS_Source || style_ == eS_Source2)
        engine_.reset(eEngine::IR_Create(source_.c_str()));
}

xSelection::eEntities eSelector::Entities() const
{
    xSelection::eEntities out;
    Entities(out);
    return out;
}

xSelection::eEntities eSelector::Actors() const
{
    xSelection::eEntities out;
    Actors(out);
    return out;
}

void eSelector::Entities(xSelection::eEntities& out) const
{
    out.clear();
    if (engine_)
        engine_->Select(&out, false);
}

void eSelector::Actors(xSelection::eEntities& out) const
{
    out.clear();
    if (engine_)
        engine_->Select(&out, true);
}

bool eSelector::Empty() const { return source_ == initialSource_ && (!engine_ || engine_->Empty()); }

// Source with the same name brings no engine back afterwards; Init or a different name does.
void eSelector::Clear() { engine_.reset(); }

void eSelector::Search(eSearch& search)
{
    if (engine_)
        engine_->Search(search);
}

void eSelector::GetDump(xSelection::eDumper& dumper) const
{
    xSelection::eDumper inner;
    if (engine_)
        engine_->Dump(inner);
    dumper.Token("[" + inner.text + "]");
}

eSelector* eSelector::GetInstance() const
{
    auto* copy = new eSelector;
    // The initial name goes in before the settings, so the copy's Empty compares against the same
    // name as this one's.
    copy->Init(style_, initialSource_);
    xRix::xService::CopyFrom(copy, this);
    return copy;
}

string& eSelector::DefaultEngine()
{
    static string name;
    return name;
}

std::set<string>& eSelector::StdEngines()
{
    static std::set<string> names;
    return names;
}

}  // namespace xHelper
