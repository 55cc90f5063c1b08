// "if" with its "elif" and "else" parts: the keyword tries its branches in
// turn, each branch returning its statements or handing the turn back.
#include <cstdint>

#include "base/debug.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"
#include "script/error_marker.h"
#include "script/internal/compiled.h"
#include "script/internal/data_pool.h"
#include "script/internal/inner_atom.h"
#include "script/internal/keywords.h"
#include "script/internal/token_position.h"
#include "script/load.h"

namespace xScript {

namespace {
constexpr int kUnexpectedWordLine = 104;
}

class eAtomIf;

// One condition and its statements; named "if".
class eAtomSingleIf : public xInternal::eAtomPart {
public:
    explicit eAtomSingleIf(const eAtom* parent) : eAtomPart(parent) {}
    string Name() const override { return "if"; }
    const eAtom* Body() const { return Statements(); }
    // True gives the statements; false hands the turn back to the "if".
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue*, void* data,
                      void** dataOut) const override
    {
        SetErr(result);
        bool holds = false;
        // A condition that can't be read as a bool returns neither the statements nor the keyword,
        // so no later branch is tried and the error marker remains.
        if (!ArgGet(&holds, *begin, *this, ""))
            return nullptr;
        if (holds)
            return Statements();
        *dataOut = data;
        // Handing the data back along with the keyword lets eAtomIf::Eval find its index again and
        // move on to the next branch.
        return keyword_;
    }
};

// Its frame data is the index of the branch being tried, -1 at the start.
class eAtomIf : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override
    {
        branches_ = std::make_unique<eAtom>();
        for (;;) {
            auto branch = std::make_unique<eAtomSingleIf>(this);
            branch->position = xInternal::TokenPosition(reader);
            branch->Load(reader);
            branches_->Append(std::move(branch));
            // Anything but a word after the statements ends the "if" without an "else", and
            // otherwise_ stays null.
            if (!reader.Test(xIo::xSdl::lexIdent))
                break;
            const string& word = reader.GetIdent(false);
            if (word == "elif")
                continue;
            if (word != "else")
                xDebug::Error("atom_structure", kUnexpectedWordLine, xIo::xSdl::eReader::defaultError);
            // The loop ends here, so an "elif" after the "else" is not taken as part of this "if".
            otherwise_ = xInternal::StatementsLoad(reader);
            break;
        }
    }
    // Each branch tests its condition and jumps on to the next when false;
    // a condition that is no bool ends the "if" with the error marker.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        // Holds two entries for each finished branch, its test and its jump, so half its size is
        // the index of the current branch: with 4 entries, the third branch is index 2.
        std::vector<size_t> ends;
        for (const eAtom* part : branches_->Children()) {
            const eAtomSingleIf* branch = static_cast<const eAtomSingleIf*>(part);
            // The tree tests the condition in the branch's own scope,
            // which ends before the statements run.
            xInternal::eSlot condition = 0;
            compiler.ScopePush();
            const bool same = compiler.SameScope(true);
            const bool tested = compiler.Condition(*branch, int32_t(ends.size() / 2),
                                                   branch->Children().empty() ? nullptr : branch->Children().front(),
                                                   &condition);
            compiler.SameScope(same);
            compiler.ScopePop();
            if (!tested)
                return false;
            const size_t test = compiler.Emit({xInternal::opTest, 0, condition, dst, 0, 0, 0, branch});
            ends.push_back(test);
            compiler.ListFrame();
            if (!compiler.Statements(branch->Body(), dst, true, !compiler.Dropped()))
                return false;
            ends.push_back(compiler.Emit({xInternal::opJump}));
            // The false exit can be set only now, after the branch's closing jump, because the
            // next op emitted is the first of whatever follows: the next branch, the "else" or the
            // end.
            compiler.At(test).target = int32_t(compiler.Here());
        }
        if (otherwise_) {
            compiler.ListFrame();
            if (!compiler.Statements(otherwise_.get(), dst, true, !compiler.Dropped()))
                return false;
        } else if (!compiler.Dropped()) {
            // Reached when no condition held and there is no "else"; the slot is emptied so that
            // it doesn't keep an older value.
            compiler.Emit({xInternal::opClear, 0, dst});
        }
        // The end is known only now. A test gets it as its second exit, for a condition that is no
        // bool, and its target must stay as set above; a jump gets it as its target.
        for (size_t at : ends) {
            xInternal::eOp& op = compiler.At(at);
            (op.code == xInternal::opTest ? op.other : op.target) = int32_t(compiler.Here());
        }
        return true;
    }
    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void* data,
                      void** dataOut) const override
    {
        if (!data)
            return nullptr;
        int32_t& index = *static_cast<int32_t*>(data);
        // Counting up first turns the starting -1 into 0 for the first branch. With two branches,
        // a third visit makes the index 2, which is past the end and gives the "else" statements,
        // or null without one. Only a chosen branch gets the data passed on, as only a branch can
        // hand the turn back.
        ++index;
        const std::vector<eAtom*>& branches = branches_->Children();
        if (index < 0 || size_t(index) >= branches.size())
            return otherwise_.get();
        *dataOut = data;
        return branches[size_t(index)];
    }
    void* DataCreate() const override
    {
        int32_t* index = blocks_.Take();
        *index = -1;
        return index;
    }
    // The block goes back to this atom's own pool, so data must be destroyed through the atom that
    // created it.
    void DataDestroy(void* data) const override { blocks_.Give(data); }
    void DataLoad(void* data, xIo::xSdl::eReader& reader) const override
    {
        *static_cast<int32_t*>(data) = reader.GetInt();
    }
    void DataStore(const void* data, xIo::xSdl::eWriter& writer) const override
    {
        writer << int(*static_cast<const int32_t*>(data));
    }

private:
    // Holds only eAtomSingleIf children, which the static_cast in Compile relies on.
    std::unique_ptr<eAtom> branches_;
    std::unique_ptr<eAtom> otherwise_;
    mutable xInternal::eDataPool<int32_t> blocks_;
};

namespace xInternal {

// Makes frame data as if the branch of this index were being tried, so the next Eval of the "if"
// would go on with index + 1. The atom passed must be one whose data is an int32_t, and the caller
// gives the block back through its DataDestroy.
void* BranchData(const eAtom& branch, int32_t index)
{
    void* data = branch.DataCreate();
    *static_cast<int32_t*>(data) = index;
    return data;
}

// Null data matches no index, not even -1.
bool BranchDataIs(const void* data, int32_t index)
{
    return data && *static_cast<const int32_t*>(data) == index;
}

void RegisterIfAtom(eBase& base)
{
    base.AtomRegister("if", []() -> eAtom* { return new eAtomIf; });
}

}  // namespace xInternal
}  // namespace xScript
