// The registry of textures that have variants: each base name with the
// variant files found beside it.
#include <map>
#include <memory>

#include "base/text.h"
#include "io/repository.h"
#include "render/bitmap/bitmap.h"
#include "scene/view/internal/view_texmod_pass.h"

namespace xView::xTexMod {
namespace {

using eRegistry = std::map<string, std::unique_ptr<eIds>>;

eRegistry& Registry()
{
    static eRegistry registry;
    return registry;
}

// The folder of the name, with its final slash.
string Folder(const string& name)
{
    const size_t slash = name.rfind('/');
    return slash == string::npos ? string("/") : name.substr(0, slash + 1);
}

}  // namespace

string BaseOf(const string& name)
{
    const size_t hash = name.rfind('#');
    if (hash == string::npos)
        return name;
    string base = name.substr(0, hash);
    AsciiLower(&base);
    for (char& c : base)
        if (c == '\\')
            c = '/';
    return base;
}

const eIds* Registered(const string& base)
{
    const auto found = Registry().find(base);
    return found == Registry().end() ? nullptr : found->second.get();
}

const eIds* Lookup(const string& name, const string& base)
{
    if (const eIds* known = Registered(base))
        return known;
    const string prefix = base + "#";
    std::vector<string> files;
    for (xIo::xRepository::eSelect s{xIo::eResourceName(Folder(base)), xIo::eResourceName("")}; s.Valid(); s.Next())
        if (s.Name().compare(0, prefix.size(), prefix) == 0)
            files.push_back(s.Name());
    if (files.empty())
        return nullptr;
    auto ids = std::make_unique<eIds>();
    ids->base = base;
    if (name == base || xRender::xBitmap::Find(base) != nullptr)
        ids->variants.push_back(eTag());
    for (const string& file : files) {
        string rest = file.substr(prefix.size());
        const size_t dot = rest.rfind('.');
        if (dot != string::npos)
            rest.erase(dot);
        // "$" marks an alpha-tested variant; the variant's name is without it.
        const bool tested = !rest.empty() && rest.back() == '$';
        if (tested)
            rest.pop_back();
        const eTag variant(rest);
        if (ids->Find(variant) >= 0)
            continue;
        if (tested && ids->variants.size() < 32)
            ids->alphaMask |= 1u << ids->variants.size();
        ids->variants.push_back(variant);
    }
    return (Registry()[base] = std::move(ids)).get();
}

void ClearRegistry() { Registry().clear(); }

}  // namespace xView::xTexMod
