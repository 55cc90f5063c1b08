#pragma once
// The hidden atoms of the control structures (the branches of "if", the
// cases of "switch", the loop of "for" and "while") run on the frame data
// of their keyword, which hands its block to them and takes it back; their
// data operations are the keyword's, so that a stored frame of either
// reads back the same block.
#include <memory>

#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "script/atom.h"
#include "script/script_api.h"

namespace xScript::xInternal {

class SCRIPT_LOCAL eAtomInner : public eAtom {
public:
    explicit eAtomInner(const eAtom* keyword) : keyword_(keyword) {}
    void* DataCreate() const override { return keyword_->DataCreate(); }
    void DataDestroy(void* data) const override { keyword_->DataDestroy(data); }
    void DataLoad(void* data, xIo::xSdl::eReader& reader) const override { keyword_->DataLoad(data, reader); }
    void DataStore(const void* data, xIo::xSdl::eWriter& writer) const override
    {
        keyword_->DataStore(data, writer);
    }

protected:
    const eAtom* keyword_;
};

// A part of a keyword that holds one value (a condition, a case value) and
// the statements it may lead to.
class SCRIPT_LOCAL eAtomPart : public eAtomInner {
public:
    using eAtomInner::eAtomInner;
    // The value, then the statements.
    void Load(xIo::xSdl::eReader& reader) override;

protected:
    const eAtom* Statements() const { return statements_.get(); }

private:
    std::unique_ptr<eAtom> statements_;
};

// The atom of a statement list read from the text that follows.
SCRIPT_LOCAL std::unique_ptr<eAtom> StatementsLoad(xIo::xSdl::eReader& reader);

}  // namespace xScript::xInternal
