// The skeleton as a resource: its "skeleton" block, what it stores of itself
// and the instances made from a prototype.
#include "base/debug.h"
#include "base/format.h"
#include "geometry/vec_sdl.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/name.h"
#include "rix/request.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/internal/bone_file_number.h"
#include "scene/entity/entity_skeleton_base.h"
#include "scene/scene/internal/scene_path_guard.h"

namespace {

constexpr xDebug::eWhere kBoneNotFound{"skeleton", 172};

// Takes the item without reading it: its values and blocks are skipped.
void Skip(xIo::xSdl::eReaderIterator& item)
{
    item.MarkHandled();
    item.Reader().SkipBlock(true);
}

}  // namespace

// Offers the item to the skeleton's own keys first and to the root bone's keys second, so the
// skeleton wins where both know a name. What neither takes is skipped with its block, which lets
// loading go on at the next item.
void eSkeleton::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (LoadLocal(item) || eBone::LoadLocal(item))
        return;
    Skip(item);
}

// True means the item has been dealt with, even when its value was rejected or its target was not
// found. False is left for keys unknown here, which LoadIt then offers to the bone. An item whose
// name is a string never gets that far.
bool eSkeleton::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.Flags() & xIo::xSdl::eReaderIterator::nameIsString) {
        // A reflected parameter of the skeleton or its tree: "/" in front
        // makes the path structured.
        item.MarkHandled();
        const string text = item.Token().text;
        const bool structured = !text.empty() && text[0] == '/';
        // The slash only selects the mode and is not part of the path: "/a/b" is looked up as
        // "a/b" in structured mode, while "a/b" goes through the flat walk.
        const xRix::eName path(structured ? text.c_str() + 1 : text.c_str());
        bool answered = false;
        {
            // RIX_HandleEx is not passed the request, so the request has to be alive during the
            // call, and its answer is copied out before the scope ends.
            xRix::xRequest::eLoadOne request(path, reader);
            RIX_HandleEx(structured ? eRM_Structured : eRM_Flat);
            answered = request.Done();
        }
        if (!answered)
            xBone::xInternal::NoParameter(reader, text);
        return true;
    }
    if (item.IsKey("viewvolume")) {
        Vec3 centre(ZERO_VALUE);
        Vec3 extent(ZERO_VALUE);
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            if (it.IsKey("center"))
                it >> centre;
            else if (it.IsKey("extent"))
                it >> extent;
            else
                Skip(it);
        }
        // All six numbers are checked before the volume is touched, so a bad one leaves the old
        // volume and its flag as they were.
        const float numbers[6] = {centre.x, centre.y, centre.z, extent.x, extent.y, extent.z};
        if (!xBone::xInternal::Finite(item, "viewvolume", numbers, 6))
            return true;
        // The extent is half the size: centre (1, 2, 3) with extent (4, 5, 6) gives min (-3, -3,
        // -3) and max (5, 7, 9). A key left out counts as zero.
        fixedVolume_.min = centre;
        fixedVolume_.min -= extent;
        fixedVolume_.max = centre;
        fixedVolume_.max += extent;
        Set(eS_FixedVolume, true);
    } else if (item.IsKey("animation")) {
        CreateAnimationSystem();
        animations_->Load(reader);
    } else if (item.IsKey("bonex")) {
        string name;
        item >> name;
        // The block adds settings to a bone already in the tree; it creates none. For an unknown
        // name the block is skipped after the warning, so the reader does not take its contents
        // for skeleton items.
        eBone* bone = Find(eTag(name));
        if (bone) {
            bone->Load(reader);
        } else {
            xDebug::Warning(0, kBoneNotFound, format("Bone %1% not found in %2%") % name % xBone::DumpOwner(this));
            reader.SkipBlock(true);
        }
    } else {
        return false;
    }
    return true;
}

void eSkeleton::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    // A null base, or one that is not a skeleton, fails the cast, and the difference is then taken
    // from a newly built skeleton.
    if (const auto* other = dynamic_cast<const eSkeleton*>(base)) {
        StoreLocal(writer, other);
        return;
    }
    // Declared before the fresh skeleton, so it is in force while that one is built and until
    // after it is destroyed.
    const xEntity::eSkeletonBase::eRenderIdScope scope;
    const eSkeleton fresh;
    StoreLocal(writer, &fresh);
}

eResource* eSkeleton::NewObject(unsigned long flags) const
{
    if (flags & eI_PlainBone)
        return new xBone::eBone;
    return new eSkeleton;
}

// The bone part is copied from whatever prototype is given; the skeleton part follows only if the
// prototype is itself a skeleton.
void eSkeleton::MakeInstance(const eResource* prototype, unsigned long flags)
{
    eBone::MakeInstance(prototype, flags);
    if (const auto* skeleton = dynamic_cast<const eSkeleton*>(prototype))
        MakeInstanceLocal(skeleton, flags);
}

void eSkeleton::MakeInstanceLocal(const eSkeleton* prototype, unsigned long flags)
{
    if (flags & eI_NoViews)
        return;
    Bit(eB_Skeleton, true);
    // The prototype's place in the pyramid is its own.
    flags_ = (prototype->flags_ & ~(eS_Marked | eS_Inserted)) | (flags_ & (eS_Marked | eS_Inserted));
    fixedVolume_ = prototype->fixedVolume_;
    AnimationSystem(prototype->animations_);
}

void eSkeleton::LoadAnimations(const char* folder)
{
    if (!folder)
        return;
    const xIo::eResourceName root(folder);
    string prefix = root;
    // The closing slash is needed for the exact comparison with each entry's folder below.
    if (prefix.empty() || prefix.back() != '/')
        prefix += '/';
    // Each animation names its file by its title, in the folder.
    const xScene::xInternal::ePathGuard path{xIo::eResourceName(prefix)};
    for (xIo::xRepository::eSelect s(root, xIo::eResourceName(".anm")); s.Valid(); s.Next()) {
        const string& entry = s.Name();
        // Entries from deeper folders are passed over; only those lying directly in the folder are
        // added.
        if (xIo::GetItem(entry, xIo::eItemFolder) != prefix)
            continue;
        // Done inside the loop, so a folder without matching entries does not ask for an animation
        // system.
        CreateAnimationSystem();
        animations_->Add(eTag(xIo::GetItem(entry, xIo::eItemTitle)));
    }
}
