// The texture modifier's reflection: the single variant, each texture's
// variant (both offering the variants of the selection), and the functions
// scripts call (Is, Reset, Single, Alias); the values vector is served in
// view_texmod_values.cpp.
#include <algorithm>
#include <sstream>

#include "rix/check_type.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"
#include "rix/value_pack.h"
#include "scene/view/internal/view_texmod_rix.h"
#include "scene/view/view_texmod.h"
#include "scene/view/view_texmod_selection.h"

namespace {

// What the editor writes for the prototype's look.
constexpr char kDefault[] = "[default]";

}  // namespace

namespace xView::xTexMod {

void VariantChoices(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason)
{
    items.items.push_back(kDefault);
    const string every;
    for (const string& name : xEntity::eSelectionMods::Get().Variants(data ? *static_cast<const string*>(data) : every))
        items.items.push_back(name);
}

string BareName(const string& base)
{
    const size_t slash = base.rfind('/');
    string bare = base;
    if (slash != string::npos)
        bare = base.substr(slash + 1);
    const size_t dot = bare.rfind('.');
    if (dot != string::npos)
        bare = bare.substr(0, dot);
    return bare;
}

}  // namespace xView::xTexMod

namespace xEntity {
namespace {

using xView::xTexMod::BareName;
using xView::xTexMod::eIds;
using xView::xTexMod::eValue;
using xView::xTexMod::VariantChoices;

xRix::eValue* CallResult() { return static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request)->result; }

}  // namespace

void eTexModder::RIX_Handle()
{
    if (!textures_.empty()) {
        string single = IsSingle() ? string(Single().c_str()) : string(xRix::empty_name);
        if (xRix::ServeCopy("single", single, xRix::MakeSelectInfo(&VariantChoices, nullptr))) {
            if (single == kDefault)
                Reset();
            else
                Single(eTag(single));
        }
    }
    if (textures_.size() > 1) {
        for (const eIds* texture : textures_) {
            const auto found = std::find_if(values_.begin(), values_.end(),
                                            [&](const eValue& v) { return v.texture == texture; });
            string variant = found == values_.end() ? string() : string(found->variant.c_str());
            if (xRix::ServeCopy(BareName(texture->base).c_str(), variant,
                                xRix::MakeSelectInfo(&VariantChoices, &texture->base)))
                Apply({true, eTag(variant), texture}, -1);
        }
    }
    if (xRix::SublevelBegin("values")) {
        // Applied once the vector is walked: applying changes the values.
        const xView::xTexMod::eValues written = xView::xTexMod::ServeValues(values_, textures_);
        xRix::SublevelEnd();
        for (const eValue& value : written) {
            if (value.perTexture)
                Apply(value, -1);
            else
                Single(value.variant);
        }
    }
    {
        xRix::eContext call(nullptr, true);
        switch (xRix::FunctionEx("Is", &typeid(bool), call)) {
        case xRix::eFunctionArgs:
        case xRix::eFunctionCall: {
            string names;
            xRix::Param("values", names);
            if (call.PopForCall()) {
                std::vector<eTag> wanted;
                std::istringstream words(names);
                for (string word; words >> word;) {
                    const eTag variant = Alias(eTag(word), nullptr);
                    if (std::find(wanted.begin(), wanted.end(), variant) == wanted.end())
                        wanted.push_back(variant);
                }
                const bool is = std::any_of(values_.begin(), values_.end(), [&](const eValue& v) {
                    return std::find(wanted.begin(), wanted.end(), v.variant) != wanted.end();
                });
                xRix::Pack(is, CallResult());
            }
            break;
        }
        default:
            break;
        }
    }
    {
        xRix::eContext call(nullptr, true);
        switch (xRix::FunctionEx("Reset", &typeid(void), call)) {
        case xRix::eFunctionArgs:
        case xRix::eFunctionCall:
            if (call.PopForCall())
                Reset();
            break;
        default:
            break;
        }
    }
    {
        xRix::eContext call(nullptr, true);
        switch (xRix::FunctionEx("Single", &typeid(void), call)) {
        case xRix::eFunctionArgs:
        case xRix::eFunctionCall: {
            string name;
            int slot = -1;
            xRix::Param("name", name);
            xRix::Param("no", slot);
            if (call.PopForCall()) {
                values_.clear();
                Apply({false, eTag(name), nullptr}, slot);
            }
            break;
        }
        default:
            break;
        }
    }
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx("Alias", &typeid(string), call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall: {
        string name;
        xRix::Param("name", name);
        if (call.PopForCall()) {
            bool found = false;
            const eTag target = Alias(eTag(name), &found);
            const bool known = found || std::any_of(textures_.begin(), textures_.end(), [&](const eIds* t) {
                                   return t->Find(target) >= 0;
                               });
            xRix::Pack(known ? string(target.c_str()) : string(), CallResult());
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace xEntity
