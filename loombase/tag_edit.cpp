/*
 * Applies add and remove edits to a list of tags in place, turning to an index once the list is
 * long. ApplyAll cuts a text into pieces; Apply looks each one up through Find and appends or
 * removes it. A short list is erased from at once, but after BuildIndex a removal only marks its
 * position, so that positions stay fixed. The destructor closes the gaps, so the list is final
 * only once the editor is gone.
 */
#include "loombase/internal/tag_edit.h"

#include <algorithm>

namespace xLoom::xInternal {

namespace {

// Lists up to this long are searched from the front: an index costs more.
constexpr size_t kScanned = 16;

}  // namespace

bool HoldsTag(const std::vector<eTag>& list, const eTag& tag)
{
    return std::find(list.begin(), list.end(), tag) != list.end();
}

void RemoveTag(std::vector<eTag>& list, const eTag& tag)
{
    if (auto found = std::find(list.begin(), list.end(), tag); found != list.end())
        list.erase(found);
}

eTagListEditor::eTagListEditor(std::vector<eTag>& list) : list_(list) {}

eTagListEditor::~eTagListEditor()
{
    if (removedCount_ == 0)
        return;
    size_t kept = 0;
    // The kept tags slide forward in order; kept never passes i, so no unread tag is overwritten.
    for (size_t i = 0; i < list_.size(); ++i)
        if (!removed_[i])
            list_[kept++] = list_[i];
    list_.resize(kept);
}

void eTagListEditor::BuildIndex()
{
    indexed_ = true;
    removed_.assign(list_.size(), false);
    next_.assign(list_.size(), none);
    first_.reserve(list_.size());
    // From the back, so that each tag's chain runs in list order.
    for (size_t i = list_.size(); i-- > 0;) {
        // For the list a, b, a this sets a to 2, then b to 1; at 0 it links next_[0] to 2 and
        // moves the start of a to 0.
        auto [at, added] = first_.try_emplace(list_[i].c_str(), i);
        if (!added) {
            next_[i] = at->second;
            at->second = i;
        }
    }
}

size_t eTagListEditor::Find(const eTag& tag) const
{
    if (!indexed_) {
        const auto found = std::find(list_.begin(), list_.end(), tag);
        return found == list_.end() ? none : size_t(found - list_.begin());
    }
    const auto found = first_.find(tag.c_str());
    return found == first_.end() ? none : found->second;
}

void eTagListEditor::Apply(std::string_view piece)
{
    if (piece.empty())
        return;
    if (!indexed_ && list_.size() >= kScanned)
        BuildIndex();
    const bool remove = piece.front() == '-';
    const eTag tag(string(remove ? piece.substr(1) : piece));
    const size_t at = Find(tag);
    if (remove) {
        if (at == none)
            return;
        if (!indexed_) {
            list_.erase(list_.begin() + std::ptrdiff_t(at));
            return;
        }
        // The next occurrence becomes the first; after the last one this is none, which Find then
        // returns as absent.
        first_[tag.c_str()] = next_[at];
        removed_[at] = true;
        ++removedCount_;
        return;
    }
    if (at != none)
        return;
    list_.push_back(tag);
    if (indexed_) {
        // The tag has no occurrence left: the new one starts its chain.
        first_[tag.c_str()] = list_.size() - 1;
        // Both vectors grow with the list, since a later removal indexes them by list position.
        next_.push_back(none);
        removed_.push_back(false);
    }
}

void eTagListEditor::ApplyAll(std::string_view text, char separator)
{
    for (;;) {
        const size_t at = text.find(separator);
        Apply(text.substr(0, at));
        if (at == std::string_view::npos)
            return;
        text.remove_prefix(at + 1);
    }
}

}  // namespace xLoom::xInternal
