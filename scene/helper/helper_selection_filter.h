#pragma once
// The filter of a selection group: include terms that must all hold and
// exclude terms of which none may hold, each term registered by name.
//
//     xHelper::xSelection::eFilter filter;
//     filter.include.Item_Create("tag");        // a term made by its name
//     if (filter.Test(entity)) ...
#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "rix/server.h"
#include "rix/vector_templates.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xHelper {
class eSearch;
namespace xSelection {
class eFilterTerm;
class eDumper;
}  // namespace xSelection
}  // namespace xHelper

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xHelper::xSelection::eFilterTerm, const char*>,
                           xHelper::xSelection::eFilterTerm);

namespace xHelper::xSelection {

class SCENE_API eFilterTerm : public xRix::eServer, public eIR_Item<eFilterTerm, const char*> {
public:
    using eInfo = eIntrusiveRegInfo<eFilterTerm, const char*>;

    ~eFilterTerm() override;
    const char* RIX_Name() const override;
    // Whether the entity has the term's property; false in the base.
    virtual bool Test(const xEntity::eEntity* entity) const;
    virtual void Search(eSearch& search);
    // The term's summary; empty in the base.
    virtual string Dump() const;
};

// Terms made by their registered names (compared exactly), offered in
// registration order and named by them.
class SCENE_API eFilterTerms : public xRix::eTemplatedVector<eFilterTerm> {
public:
    eFilterTerms();
    ~eFilterTerms() override;
    void Item_GetName(string& name, const xRix::eServer* item) const override;
    xRix::eServer* Item_New(const string& name) override;
    void Item_GetList(strings& names) const override;

    // The terms in order, read without a call: a filter asks them for
    // every entity it is shown.
    const eItems& Terms() const { return *terms_; }

private:
    const eItems* terms_;
};

class SCENE_API eFilter {
public:
    virtual ~eFilter();

    // No exclude term holds and every include term does; true without
    // terms.
    bool Test(const xEntity::eEntity* entity) const;
    // "+" before each include term's summary, "-" before each exclude
    // term's.
    void GetDump(eDumper& dumper) const;
    void Search(eSearch& search);
    // The levels "include" and "exclude".
    void RIX_Handle();

    eFilterTerms include;
    eFilterTerms exclude;
};

// The browser of tag parameters: an empty entry, then every tag an entity
// of the scene bears.
SCENE_API void GetTags(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason reason);

}  // namespace xHelper::xSelection
