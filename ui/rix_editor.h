#pragma once
// The reflection editor: the values of a server as an editable list. An
// edit changes the listed value, marks it changed and tells the parent
// (kChanged); ApplyChanges writes the marked values into a server.
//
//     editor->Setup(&options);
//     editor->Edit("video/grass", value);      // parent notified 4356
//     editor->ApplyChanges(nullptr);           // into the server set up
//     editor->ClearChanges();
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "rix/property.h"
#include "ui/dialog.h"
#include "ui/ui_api.h"

namespace xRix {
class eServer;
}

namespace xUi {

class UI_API eRIXEditor : public eDialog {
public:
    // The notification an edit sends the parent.
    static constexpr int kChanged = 4356;

    // How a window shows its editor.
    struct eDescription {
        string caption;
        uint32_t flags = 0;
        int width = 0;
        int height = 0;
        int itemHeight = 16;
        int nameColumn = 0;
    };

    explicit eRIXEditor(eDialog* parent) : eDialog(parent) {}

    // Lists the server's values; null lists nothing.
    void Setup(xRix::eServer* server);
    // The server set up, null for none.
    xRix::eServer* Server() const { return server_; }
    // Lists the values again; the change marks go.
    void Refresh(bool keepSelection);
    void TreeSortMode(int mode) { sortMode_ = mode; }
    int TreeSortMode() const { return sortMode_; }

    const xRix::eProperties& Items() const { return items_; }
    // The listed value of the path; false for a path not listed.
    bool Edit(const string& path, const xRix::eValue& value);
    bool Changed(size_t index) const { return index < changed_.size() && changed_[index]; }
    // Writes the values marked changed into the server (the one set up when
    // null).
    void ApplyChanges(xRix::eServer* server);
    void ClearChanges();

private:
    xRix::eServer* server_ = nullptr;
    xRix::eProperties items_;
    std::vector<bool> changed_;
    int sortMode_ = 0;
};

}  // namespace xUi
