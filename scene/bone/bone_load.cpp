// A bone as a resource: its keys in an entity's description, the plain
// bone kind, and instances copied from a prototype tree.
#include <algorithm>
#include <utility>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/text_form.h"
#include "geometry/vec_sdl.h"
#include "io/sdl_iterator.h"
#include "io/sdl_nesting.h"
#include "io/sdl_reader.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/internal/bone_file_color.h"
#include "scene/bone/internal/bone_file_number.h"
#include "scene/view/internal/view_for_bones.h"
#include "scene/view/view.h"

namespace xBone {
namespace {

constexpr const char* kFile = "bone";
constexpr xDebug::eWhere kUnknownKind{kFile, 301};
constexpr xDebug::eWhere kBadColor{kFile, 356};
constexpr xDebug::eWhere kTooDeep{kFile, 318};

// A child of the kind named by an optional identifier: a plain bone without
// one, null (reported) for a kind nobody registered.
eBone* NewChild(xIo::xSdl::eReader& reader)
{
    if (!reader.Test(xIo::xSdl::lexIdent))
        return new eBone;
    const string kind = reader.GetIdent(true);
    eBone* child = eBone::IR_Create(kind.c_str());
    if (!child)
        xDebug::Error(kUnknownKind, format("%1%: Unknown bone type") % kind);
    return child;
}

// The bones from the tree's root down to the bone, both counted.
int Level(const eBone* bone)
{
    int level = 1;
    for (; bone->Parent(); bone = bone->Parent())
        ++level;
    return level;
}

// The bones on the longest way down from the bone, itself counted.
int Height(const eBone* top)
{
    int height = 0;
    std::vector<std::pair<const eBone*, int>> open{{top, 1}};
    while (!open.empty()) {
        const auto [bone, level] = open.back();
        open.pop_back();
        height = std::max(height, level);
        for (const eBone* child : bone->Childs())
            open.emplace_back(child, level + 1);
    }
    return height;
}

}  // namespace

void eBone::LoadIt(xIo::xSdl::eReaderIterator& item) { LoadLocal(item); }

bool eBone::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader* reader = (item.Flags() & xIo::xSdl::eReaderIterator::closing) ? nullptr : &item.Reader();
    if (item.IsKey("terminator")) {
        IK_Terminator(true);
    } else if (item.IsKey("bone")) {
        std::unique_ptr<eBone> child(NewChild(*reader));
        string name;
        if (reader->Test(xIo::xSdl::lexString))
            name = reader->GetString();
        if (!child) {
            reader->SkipBlock(true);
            return true;
        }
        child->Name(eTag(name));
        child->Load(*reader);
        // A "bonex" item adds below a bone the items before it made, so a
        // tree can grow deeper than its blocks nest: it is held to the same
        // bound, which keeps every walk down and up the tree within a
        // thread's stack.
        const int limit = xIo::xSdl::MaxNesting();
        if (Level(this) + Height(child.get()) > limit) {
            xDebug::Error(kTooDeep, format("%1%: bone tree deeper than the %2% levels g_sdlMaxNesting allows") %
                                        child->Name().str() % limit);
            return true;
        }
        child.release()->LinkTo(this);
    } else if (item.IsKey("name")) {
        string name;
        item >> name;
        Name(eTag(name));
    } else if (item.IsKey("matrix34")) {
        Matrix34 base;
        item >> base;
        if (xInternal::Finite(item, "matrix34", base.e, 12))
            MatrixBase(base);
    } else if (item.IsKey("position")) {
        Matrix34 base = base_;
        item >> base.Position();
        if (xInternal::Finite(item, "position", &base.e[9], 3))
            MatrixBase(base);
    } else if (item.IsKey("orientation")) {
        Matrix34 base = base_;
        item >> base.Rotation();
        if (xInternal::Finite(item, "orientation", base.e, 9))
            MatrixBase(base);
    } else if (item.IsKey("visibility")) {
        bool visible = true;
        item >> visible;
        Visible(visible);
    } else if (item.IsKey("parameters")) {
        string text;
        item >> text;
        _FromString(&Parameters(), text.c_str());
        OnParametersChanged();
    } else if (item.IsKey("view")) {
        AddView(xView::xInternal::LoadView(*reader));
    } else if (item.IsKey("color")) {
        externalParams_.Flag(EP_COLOR, true);
        if (reader->Test(xIo::xSdl::lexInt)) {
            unsigned int value = 0;
            item >> value;
            eRGBAColor color = xInternal::ColorOfFile(value);
            if (color.a != 0 && color.a != 255) {
                xDebug::Warning(2, kBadColor, format("Incorrect color for '%1%'") % DumpOwner(this));
                color = xColors::WHITE;
            }
            color.a = 255;
            Color(color);
        }
    } else {
        return false;
    }
    return true;
}

eResource* eBone::NewObject(unsigned long) const { return new eBone; }

void eBone::MakeInstance(const eResource* prototype, unsigned long flags)
{
    MakeInstanceLocal(static_cast<const eBone*>(prototype), flags);
}

void eBone::MakeInstanceLocal(const eBone* prototype, unsigned long flags)
{
    if (!prototype)
        return;
    parameters_ = prototype->parameters_;
    Name(prototype->name_);
    base_ = prototype->base_;
    world_ = prototype->world_;
    ++worldStamp_;
    Changed();
    // The bits that tell the class stay this bone's own.
    const uint16_t classBits = eB_Skeleton | eB_IK_Available;
    bits_ = uint16_t((prototype->bits_ & ~classBits) | (bits_ & classBits));
    color_ = prototype->color_;
    externalParams_ = prototype->externalParams_;
    for (const eBone* child : prototype->childs_)
        if (eBone* copy = static_cast<eBone*>(child->GetInstance_(flags)))
            copy->LinkTo(this);
    if (flags & eI_NoViews)
        return;
    for (const eView* view : prototype->views_)
        AddView(view->GetInstance(view->GetCopyFlags()));
}

const eIntrusiveRegInfo<eBone, const char*>* eBone::IR_Info() const { return &ir_info; }

const char* eBone::IR_Id() const { return ir_info.key; }

}  // namespace xBone
