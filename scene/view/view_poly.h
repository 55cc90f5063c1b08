#pragma once
// The poly view: a polygon mesh on a bone, drawn at its level of detail.
//
//     {poly "/mesh/house.mdl" {lod 1 last}}   // drawn at levels 1 and coarser
#include <cstdint>

#include "scene/view/view.h"

namespace xRender::xPolyMesh {
class ePolyMesh;
}
namespace xView::xLod {
struct eInfo;
}

class SCENE_API ePolyView : public eView {
public:
    static const eFlagId F_ANIMATED_MESH;
    // The type id drawn for the class when the library loads.
    static const int static_type;

    // Sets "active", "shadow_caster" and "shadow_receiver" and shows both
    // shadow switches to reflection.
    ePolyView();
    ePolyView(const ePolyView&) = default;
    ePolyView& operator=(const ePolyView&) = default;
    ~ePolyView() override;

    // Reads "lod" (a level and, optionally, the word "last"), then the
    // base's items.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base's copy, then the level and "last".
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;
    const eViewRegInfo* IR_Info() const override;
    const char* IR_Id() const override;

    int Type() const override { return static_type; }
    // Takes the bone's name when the view has none.
    void OnBone() override;
    // An animated mesh asks for its own copy of the vertex data.
    unsigned long GetCopyFlags() const override { return Flag(F_ANIMATED_MESH) ? 5 : 1; }
    // Draws the mesh when the level in force is the view's.
    void Paint(const Matrix34& world) override;

    xRender::xPolyMesh::ePolyMesh* Mesh() const { return mesh_; }
    uint8_t Lod() const { return lod_; }
    bool Last() const { return last_; }
    const eTag& LastMeshAnimator() const { return lastMeshAnimator_; }
    void LastMeshAnimator(const eTag& tag) { lastMeshAnimator_ = tag; }
    // Takes the bone's sync frame number; InvalidateSyncFrame forgets it.
    void ValidateSyncFrame();
    void InvalidateSyncFrame() { syncFrame_ = 0xFFFF; }
    uint16_t SeenSyncFrame() const { return syncFrame_; }

    // Whether the view is drawn at the level (null: full detail): its own
    // level, or any coarser one when it is the last.
    bool DrawnAt(const xView::xLod::eInfo* level) const;

    static ePolyView* Cast(eView* view) { return static_cast<ePolyView*>(view); }

protected:
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    void MakeInstanceLocal(const ePolyView* source, unsigned long key);

private:
    xRender::xPolyMesh::ePolyMesh* mesh_ = nullptr;
    uint16_t syncFrame_ = 0xFFFF;
    eTag lastMeshAnimator_;
    uint8_t lod_ = 0;
    bool last_ = true;
};
