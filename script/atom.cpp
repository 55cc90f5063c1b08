#include "script/atom.h"

#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "script/collection.h"
#include "script/internal/compiled.h"

namespace xScript {

namespace {
constexpr int kCantModifyLine = 63;
// Pure trees run by recursion on the native stack: deeper ones take frames.
constexpr int kPureHeightMax = 32;
}

eAtom::eAtom()
{
    if (eCollection* collection = GetScriptCollection(); collection && collection->KeepsAtoms())
        collection->AtomAdd(this);
}

eAtom::~eAtom()
{
    for (eAtom* child : children_)
        delete child;
}

void eAtom::Load(xIo::xSdl::eReader& reader)
{
    ValuesLoad(reader);
}

void eAtom::SerializeAtom(xIo::xSdl::eWriter& writer)
{
    for (eAtom* child : children_)
        if (child)
            child->SerializeAtom(writer);
}

void eAtom::DeserializeAtom(xIo::xSdl::eReader& reader)
{
    for (eAtom* child : children_)
        if (child)
            child->DeserializeAtom(reader);
}

string eAtom::Name() const
{
    return string(name_);
}

void eAtom::SetValue(const xRix::eValue&) const
{
    xDebug::Warning(0, "atom", kCantModifyLine, format("%1%: cant modify value") % Name());
}

const eAtom* eAtom::Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                         void**) const
{
    if (result && begin != end)
        *result = *begin;
    return nullptr;
}

bool eAtom::IsCyclic() const
{
    return false;
}

bool eAtom::Pure() const
{
    return false;
}

int eAtom::PureHeight() const
{
    if (pureHeight_ < 0) {
        int height = Pure() ? 1 : 0;
        for (const eAtom* child : children_) {
            if (height == 0)
                break;
            const int below = child ? child->PureHeight() : 0;
            height = below == 0 || below >= kPureHeightMax ? 0 : std::max(height, below + 1);
        }
        pureHeight_ = int8_t(height);
    }
    return pureHeight_;
}

bool eAtom::OperandsPureFind() const
{
    bool pure = !children_.empty();
    for (const eAtom* child : children_)
        pure = pure && child && child->PureHeight() > 0;
    operandsPure_ = pure ? 1 : 0;
    return pure;
}

bool eAtom::OperandInPlace() const
{
    return false;
}

bool eAtom::OperandInPlaceFind() const
{
    const bool inPlace = OperandInPlace();
    inPlace_ = inPlace ? 1 : 0;
    return inPlace;
}

bool eAtom::Standalone() const
{
    return false;
}

bool eAtom::Compile(xInternal::eCompiler& compiler, uint16_t dst) const
{
    return Standalone() && compiler.Generic(*this, dst);
}

void* eAtom::DataCreate() const
{
    return nullptr;
}

void* eAtom::DataGet() const
{
    return nullptr;
}

void eAtom::DataDestroy(void* data) const
{
    ::operator delete(data);
}

void eAtom::DataLoad(void*, xIo::xSdl::eReader&) const {}

void eAtom::DataStore(const void*, xIo::xSdl::eWriter&) const {}

void eAtom::Append(std::unique_ptr<eAtom> child)
{
    children_.push_back(nullptr);  // room first, so that a failed growth leaks nothing
    children_.back() = child.release();
    pureHeight_ = -1;
    operandsPure_ = -1;
}

}  // namespace xScript
