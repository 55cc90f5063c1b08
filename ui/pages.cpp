// The registry of pages and the pages open on the screen.
#include "ui/pages.h"

#include "ui/internal/page_forget.h"
#include "ui/ui_frame.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace xUi {
namespace {

std::vector<ePageEntry*>& Entries()
{
    static std::vector<ePageEntry*> entries;
    return entries;
}

// The pages open on the screen by name (the screen owns them), the page
// Show shows and the pages it hid, the last one on top. A dialog going
// leaves them as it goes, even after they are gone at the program's end.
struct ePageStack {
    eDialog* current = nullptr;
    std::vector<eDialog*> back;
};

struct ePageLists {
    std::map<std::string, eDialog*> open;
    ePageStack stack;
    static inline bool gone = false;
    ~ePageLists() { gone = true; }
};

ePageLists& Lists()
{
    static ePageLists lists;
    return lists;
}

std::map<std::string, eDialog*>& Open() { return Lists().open; }

ePageStack& Stack() { return Lists().stack; }

// The page below the shown one comes back, visible.
void ShowTheOneBefore(ePageStack& stack)
{
    stack.current = nullptr;
    if (stack.back.empty())
        return;
    stack.current = stack.back.back();
    stack.back.pop_back();
    stack.current->Flag(eDialog::kVisible, true);
}

const ePageEntry* Entry(const char* name)
{
    for (const ePageEntry* entry : Entries())
        if (name && std::strcmp(entry->name, name) == 0)
            return entry;
    return nullptr;
}

// Pages are made on the root the frame paints and sends input to; before
// one is installed, on the screen.
eDialog* PageParent()
{
    eDialog* root = GetDesktop();
    return root != nullptr ? root : Desktop();
}

}  // namespace

ePageEntry::ePageEntry(const char* name, ePageMaker make, const char* description)
    : name(name), make(make), description(description)
{
    Entries().push_back(this);
}

ePageEntry::~ePageEntry()
{
    auto& entries = Entries();
    entries.erase(std::remove(entries.begin(), entries.end(), this), entries.end());
}

bool WindowToggle(const char* name)
{
    const ePageEntry* entry = Entry(name);
    if (!entry)
        return false;
    auto& open = Open();
    const auto found = open.find(name);
    if (found != open.end()) {
        eDialog* page = found->second;
        open.erase(found);
        delete page;
        return true;
    }
    if (eDialog* page = entry->make(PageParent()))
        open.emplace(name, page);
    return true;
}

eDialog* FindWindow(const char* name)
{
    const auto found = name ? Open().find(name) : Open().end();
    return found != Open().end() ? found->second : nullptr;
}

const char* PageDescription(const char* name)
{
    const ePageEntry* entry = Entry(name);
    return entry ? entry->description : nullptr;
}

}  // namespace xUi

namespace xUi::xInternal {

void ForgetPages()
{
    Open().clear();
    Stack() = ePageStack{};
}

void ForgetPage(eDialog* page)
{
    if (ePageLists::gone)
        return;
    std::erase_if(Open(), [page](const auto& entry) { return entry.second == page; });
    ePageStack& stack = Stack();
    if (stack.current == page)
        ShowTheOneBefore(stack);
    std::erase(stack.back, page);
}

}  // namespace xUi::xInternal

namespace xUi::xPage {

bool Show(const char* name, bool)
{
    const ePageEntry* entry = Entry(name);
    if (!entry)
        return false;
    ePageStack& stack = Stack();
    eDialog* page = entry->make(PageParent());
    if (!page)
        return false;
    page->Flag(eDialog::kVisible, true);
    if (stack.current) {
        stack.current->Flag(eDialog::kVisible, false);
        stack.back.push_back(stack.current);
    }
    stack.current = page;
    return true;
}

bool Back(bool)
{
    ePageStack& stack = Stack();
    if (stack.back.empty())
        return false;
    eDialog* shown = stack.current;
    ShowTheOneBefore(stack);
    delete shown;
    return true;
}

bool Close(const char* name)
{
    ePageStack& stack = Stack();
    if (!stack.current || !name || stack.current->Name() != name)
        return false;
    eDialog* shown = stack.current;
    ShowTheOneBefore(stack);
    delete shown;
    return true;
}

eDialog* Current() { return Stack().current; }

}  // namespace xUi::xPage
