// A shader's source as the device gets it: the defines first, then the
// file with every include put in place. Includes are resolved under
// "/shader" only and nest at most 16 deep, so that a mod's source can
// neither read other files nor recurse for ever.
#include <memory>
#include <string_view>

#include "base/format.h"
#include "io/repository.h"
#include "io/stream.h"
#include "render/material/internal/shader_cache.h"

namespace xRender::xInternal::xShaderCache {

namespace {

constexpr int kMostNesting = 16;
constexpr std::string_view kInclude = "#include";

using eResourceName = xIo::eResourceName;

// The whole resource, or false when it is not there.
bool ReadAll(const eResourceName& name, string* text)
{
    if (!xIo::xRepository::Exist(name))
        return false;
    std::unique_ptr<xIo::eStream> stream(xIo::GetStream(name, xIo::eModeRead, xIo::defaultBufferSize));
    text->assign(size_t(stream->Size()), '\0');
    stream->Read(text->data(), stream->Size());
    return true;
}

// The included name of an include line: between quotes or angle brackets.
bool IncludedName(std::string_view line, string* name)
{
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line.compare(start, kInclude.size(), kInclude) != 0)
        return false;
    const size_t open = line.find_first_of("\"<", start + kInclude.size());
    if (open == std::string_view::npos)
        return false;
    const size_t close = line.find_first_of(line[open] == '"' ? "\"" : ">", open + 1);
    if (close == std::string_view::npos)
        return false;
    name->assign(line.substr(open + 1, close - open - 1));
    return true;
}

// "/shader" joined with the name, refused when a part of it climbs.
bool UnderShaderFolder(const string& included, eResourceName* resolved)
{
    const eResourceName joined = eResourceName(kShaderFolder) / eResourceName(included);
    const string& text = joined;
    size_t begin = 0;
    while (begin <= text.size()) {
        size_t end = text.find('/', begin);
        if (end == string::npos)
            end = text.size();
        if (text.compare(begin, end - begin, "..") == 0 && end - begin == 2)
            return false;
        begin = end + 1;
    }
    *resolved = joined;
    return text.compare(0, 8, "/shader/") == 0;
}

bool Expand(const eResourceName& name, int depth, string* out, string* why)
{
    string source;
    if (!ReadAll(name, &source)) {
        *why = format("%1%: file not found") % name;
        return false;
    }
    size_t begin = 0;
    while (begin < source.size()) {
        size_t end = source.find('\n', begin);
        end = end == string::npos ? source.size() : end + 1;
        const std::string_view line(source.data() + begin, end - begin);
        string included;
        if (!IncludedName(line, &included)) {
            out->append(line);
        } else {
            eResourceName resolved;
            if (!UnderShaderFolder(included, &resolved)) {
                *why = format("%1%: include \"%2%\" leaves %3%") % name % included % kShaderFolder;
                return false;
            }
            if (depth + 1 > kMostNesting) {
                *why = format("%1%: includes nest deeper than %2%") % name % kMostNesting;
                return false;
            }
            if (!Expand(resolved, depth + 1, out, why))
                return false;
            out->push_back('\n');
        }
        begin = end;
    }
    return true;
}

}  // namespace

bool Preprocess(const string& path, const char* entry, const xShader::eDefineItem* complete, const char* profile,
                string* text, string* why)
{
    string out = format("// %1%\n") % profile;
    for (const xShader::eDefineItem* item = complete; item && (item->name || item->value); ++item) {
        if (item->name == nullptr || *item->name == '\0')
            continue;
        out += "#define ";
        out += item->name;
        if (item->value != nullptr && *item->value != '\0') {
            out += ' ';
            out += item->value;
        }
        out += '\n';
    }
    if (!Expand(eResourceName(path), 0, &out, why))
        return false;
    out += format("\nvoid main() { %1%(); }\n") % entry;
    *text = std::move(out);
    return true;
}

}  // namespace xRender::xInternal::xShaderCache
