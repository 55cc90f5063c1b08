// The options dialog: its snapshot, OK, Cancel and live edits.
#include "app/options_dialog.h"

#include "app/options_all.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/service.h"

namespace xApp {

namespace {

constexpr uint32_t kEditorFlags = 14;
constexpr int kWidth = 300;
constexpr int kRows = 30;
constexpr int kNameColumn = 150;
constexpr int kTreeSort = 2;

}  // namespace

// Inside xApp the plain name eOptions means this dialog, so the cast spells out ::eOptions, the
// base of optionsAll. The editor thus works on the live options, not on a copy.
eOptions::eOptions()
    : eRIXServerWindow(static_cast<::eOptions*>(&optionsAll)),
      snapshot_(std::make_unique<xIo::eMemoryStream>(1024, -1))
{
    xUi::eRIXEditor::eDescription& description = EditorDescription();
    description.caption = "Options";
    description.flags = kEditorFlags;
    description.width = kWidth;
    // Counted in rows: an item height of 16 would give 480.
    description.height = kRows * description.itemHeight;
    description.nameColumn = kNameColumn;
    xIo::xSdl::eWriter writer(snapshot_.get());
    // Taken before the user can edit anything, as Cancel has no other record of the old values.
    xRix::xService::Store(Server(), writer);
}

eOptions::~eOptions() = default;

void eOptions::InitDialogs()
{
    eRIXServerWindow::InitDialogs();
    Editor()->TreeSortMode(kTreeSort);
    // Routes the editor's change notice to the kEdited case of OnNotify, which writes the edit
    // into the options.
    Notify(Editor(), nullptr, kEdited, xUi::eRIXEditor::kChanged);
}

void eOptions::OnNotify(xUi::eNotifyInfo& info)
{
    switch (info.code) {
    case kOk:
        optionsAll.ApplyChanges(false);
        Close();
        return;
    case kCancel: {
        {
            // The options already hold the edits, so closing alone would not undo them; the
            // snapshot is loaded over them first and then applied.
            xIo::eBufferStream source(snapshot_->Buffer(), static_cast<unsigned long>(snapshot_->Size()));
            xIo::xSdl::eReader reader(&source);
            xRix::xService::Load(Server(), reader);
        }
        optionsAll.ApplyChanges(true);
        Close();
        return;
    }
    case kEdited:
        Editor()->ApplyChanges(nullptr);
        // Cleared after being applied, so the next kEdited deals with new edits alone.
        Editor()->ClearChanges();
        return;
    default:
        eRIXServerWindow::OnNotify(info);
    }
}

}  // namespace xApp
