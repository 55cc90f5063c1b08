#pragma once
// The searches the editor runs over every registered source: a find lists
// each searchable object holding a value of the id's kind that matches the
// pattern, once however many of its values match; a replace also rewrites
// each matching value with the replacement. A scope filter, when given,
// restricts matches to values reported inside its scopes (values reported
// outside every scope always count).
//
//     xHelper::eRemapableId from("gate"), to("north/gate");
//     xHelper::eSearchReplace rename(xHelper::SID_TRIGGER, &from, &to, nullptr);
//     rename.Process();
#include <vector>

#include "scene/helper/helper_search.h"
#include "scene/scene_api.h"

namespace xHelper {

class SCENE_API eSearchGeneric : public eSearch {
public:
    using eScopes = std::vector<const eScope*>;
    using eResults = std::vector<eSearchable*>;

    // The filter, when given, is the caller's and outlives the search.
    eSearchGeneric(const eId* id, const eScopes* filter) : id_(id), filter_(filter) {}

    void Push(const eScope* scope) override;
    void Pop() override;
    // Runs over every source in registration order; the objects listed.
    const eResults& Process();
    // The searched id, outside the filter's scopes or empty: false.
    bool Suitable(const eId* id, const void* value) const;

    const eResults& Results() const { return results_; }

protected:
    eResults results_;

private:
    const eId* id_;
    const eScopes* filter_;
    eScopes scopes_;
};

class SCENE_API eSearchFind : public eSearchGeneric {
public:
    eSearchFind(const eId* id, ePattern pattern, const eScopes* filter)
        : eSearchGeneric(id, filter), pattern_(pattern)
    {
    }

    // Lists the object when any of its values matched.
    void Search(eSearchable& searchable) override;
    void Test(const eId* id, ePattern value) override;

protected:
    // Marks the object being visited as found.
    void Found() { found_ = true; }
    ePattern Pattern() const { return pattern_; }

private:
    ePattern pattern_;
    bool found_ = false;
};

class SCENE_API eSearchReplace : public eSearchFind {
public:
    eSearchReplace(const eId* id, ePattern pattern, ePattern replacement, const eScopes* filter)
        : eSearchFind(id, pattern, filter), replacement_(replacement)
    {
    }

    // A matching value is rewritten in place.
    void Test(const eId* id, ePattern value) override;

private:
    ePattern replacement_;
};

}  // namespace xHelper
