// Only the keys of the bones are read; every other item is passed over.
#include "tools/demo_data/demo_data_skeleton.h"

#include <stdexcept>

#include "io/buffer_stream.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace DemoData {
namespace {

using xIo::xSdl::eReader;

// The bone's items: its name, its place and its child bones.
void ReadBone(eReader& reader, int self, std::vector<BoneRest>& bones)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("name")) {
            // Indexed afresh rather than through a kept reference, because the push_back for a
            // child bone may move the whole list.
            bones[size_t(self)].name = reader.GetString();
        } else if (it.IsKey("position")) {
            Point& p = bones[size_t(self)].position;
            // Three statements, because the order in which one call's arguments are evaluated is
            // not fixed.
            p.x = reader.GetFloat();
            p.y = reader.GetFloat();
            p.z = reader.GetFloat();
        } else if (it.IsKey("bone")) {
            // The child goes in before its own items are read, so a parent's index is lower than
            // its child's. A root holding A and C, with B inside A, gives the parents root -1, A
            // 0, B 1, C 0.
            bones.push_back({std::string(), self, Point()});
            ReadBone(reader, int(bones.size() - 1), bones);
        } else {
            it.MarkHandled();
            reader.SkipBlock(true);
        }
    }
}

}  // namespace

std::vector<BoneRest> SkeletonBones(const std::string& description, const std::string& name)
{
    std::vector<BoneRest> bones;
    xIo::eBufferStream source(description.data(), description.size());
    eReader reader(&source);
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        item.MarkHandled();
        if (!item.IsKey("entity")) {
            reader.SkipBlock(true);
            continue;
        }
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            if (it.IsKey("skeleton")) {
                bones.push_back({std::string(), -1, Point()});
                ReadBone(reader, 0, bones);
            } else {
                it.MarkHandled();
                reader.SkipBlock(true);
            }
        }
    }
    // Names are checked once everything is read, since a bone's name may follow its child bones.
    // With no skeleton the list is empty and nothing throws.
    for (const BoneRest& bone : bones)
        if (bone.name.empty())
            throw std::runtime_error(name + ": a bone of its skeleton has no name");
    return bones;
}

}  // namespace DemoData
