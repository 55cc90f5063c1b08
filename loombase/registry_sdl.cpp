/*
 * Writes a registry subtree as nested blocks and reads it back with two recursive walks of the
 * same shape. Each handles a node's value first, then one block per child, recursing for what
 * follows the child's name. Store writes no signs, so its text loads with reuse off throughout.
 */
#include "loombase/registry_sdl.h"

#include "base/debug.h"
#include "base/registry.h"
#include "base/text.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

using namespace xIo::xSdl;

namespace {

constexpr const char* kSource = "sdl";
constexpr int kValueLine = 28;
constexpr int kOperationLine = 42;
constexpr int kNameLine = 53;

void StoreNode(eWriter& writer, const eRegistry::eNode& node)
{
    // An empty value is left out; on load the node then keeps the value it already had.
    if (!node.value.empty())
        writer << node.value;
    if (node.children.empty())
        return;
    writer << endl;
    for (const auto& child : node.children) {
        writer << begb;
        if (IsIdent(child->name.c_str()))
            writer << ident(child->name.c_str());
        else
            writer << child->name;
        StoreNode(writer, *child);
        writer << endbl;
    }
}

void LoadNode(eReader& reader, eRegistry::eNode* node, bool reuse)
{
    const eToken& first = reader.GetToken(lexEos);
    switch (first.kind) {
    case lexBlockStart:
    case lexBlockEnd:
        // A block mark means there is no value. It is put back for the loop below, or for the
        // caller, which takes the closing mark with endb.
        reader.Back();
        break;
    case lexEos:  // the end of the source holds no value either
        break;
    case lexIdent:
    case lexString:
    case lexInt:
    case lexFloat:
        node->value = first.text;
        break;
    default:
        xDebug::Error(kSource, kValueLine, eReader::defaultError);
    }
    while (reader.Test(lexBlockStart)) {
        reader >> begb;
        eToken token = reader.GetToken(lexEos);
        // A sign changes this call's own copy of reuse, so it reaches later siblings and nested
        // blocks but not the caller. In {&a {|b} {c}} {d}, b and c are added while d still reuses.
        if (token.kind == lexOperator) {
            const char sign = token.text.empty() ? '\0' : token.text[0];
            if (sign == '&')
                reuse = true;
            else if (sign == '|')
                reuse = false;
            else
                xDebug::Error(kSource, kOperationLine, "Unknown registry node operation");
            token = reader.GetToken(lexEos);
        }
        if (token.kind != lexIdent && token.kind != lexString)
            xDebug::Error(kSource, kNameLine, eReader::defaultError);
        eRegistry::eNode* child = node->Create(token.text, reuse);
        LoadNode(reader, child, reuse);
        reader >> endb;
    }
}

}  // namespace

void Store(eWriter& writer, const eRegistry& registry)
{
    StoreNode(writer, *registry.Reader());
}

void Load(eReader& reader, eRegistry* registry)
{
    LoadNode(reader, registry->Writer(), false);
}
