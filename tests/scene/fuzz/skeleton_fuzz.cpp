// Fuzz target for the skeleton block and the bone blocks in it: the input is
// the text of a "skeleton" block. Any input must end in a tree (whole, or as
// far as it was read before an error on the error channel) that is no deeper
// than the reader's nesting bound, whose look-ups by name answer as a walk of
// the tree does, and whose instance is a copy of it; never in a crash, a hang
// or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "io/buffer_stream.h"
#include "io/sdl_nesting.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "scene/bone/bone_skeleton.h"
#include "tests/support/fuzz_input.h"

namespace {

using xBone::eBone;

// The bones in depth-first order (a bone, then its children in order), each
// with its level, the root at 1.
std::vector<std::pair<eBone*, int>> Walk(eBone* root)
{
    std::vector<std::pair<eBone*, int>> order;
    std::vector<std::pair<eBone*, int>> open{{root, 1}};
    while (!open.empty()) {
        const auto at = open.back();
        open.pop_back();
        order.push_back(at);
        const eBone::eChilds& childs = at.first->Childs();
        for (auto it = childs.rbegin(); it != childs.rend(); ++it)
            open.emplace_back(*it, at.second + 1);
    }
    return order;
}

// The first bone of each name at top or below it, in the walk's order.
std::unordered_map<std::string, eBone*> FirstOfEachName(eBone* top)
{
    std::unordered_map<std::string, eBone*> first;
    for (const auto& [bone, level] : Walk(top))
        first.emplace(bone->Name().str(), bone);
    return first;
}

// The tree's depth, and its look-ups by name from the root and from the
// first bones.
void Check(eBone* root)
{
    const std::vector<std::pair<eBone*, int>> order = Walk(root);
    for (const auto& [bone, level] : order)
        if (level > xIo::xSdl::MaxNesting())
            __builtin_trap();
    for (size_t i = 0; i < order.size() && i < 16; ++i) {
        eBone* top = order[i].first;
        for (const auto& [name, bone] : FirstOfEachName(top))
            if (top->Find(eTag(name)) != bone)
                __builtin_trap();
    }
    // A name the input may or may not have brought.
    const std::unordered_map<std::string, eBone*> all = FirstOfEachName(root);
    const auto found = all.find("hand");
    if (root->Find(eTag("hand")) != (found == all.end() ? nullptr : found->second))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    // A copy of exactly the input's size, so that a read past it is seen.
    const std::vector<char> bytes(data, data + size);
    {
        eSkeleton skeleton;
        try {
            xIo::eBufferStream stream(bytes.data(), bytes.size());
            xIo::xSdl::eReader reader(&stream);
            skeleton.Load(reader);
        } catch (const xFuzz::eFuzzError&) {
        }
        Check(&skeleton);
        try {
            std::unique_ptr<eResource> made(skeleton.GetInstance(0));
            auto* instance = dynamic_cast<eSkeleton*>(made.get());
            if (!instance || Walk(instance).size() != Walk(&skeleton).size())
                __builtin_trap();
            Check(instance);
            instance->FK_Calc(true);
            instance->Color(xColors::RED);
        } catch (const xFuzz::eFuzzError&) {
        }
    }
    // The names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
    return 0;
}

#endif
