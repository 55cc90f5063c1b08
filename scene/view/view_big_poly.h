#pragma once
// The big poly view: the view of a big mesh (the ground of a map). The
// land finds it among its entity's views by its type id and takes its mesh.
//
//     if (view->Type() == xBigMesh::eBigPolyView::static_type)
//         xBigMesh::eBigMesh* ground = static_cast<xBigMesh::eBigPolyView*>(view)->Mesh();
#include "base/string.h"
#include "scene/view/view.h"

namespace xBigMesh {

class eBigMesh;

class SCENE_API eBigPolyView : public eView {
public:
    static const int static_type;

    // Sets "decal_target", "active", "shadow_caster" and "shadow_receiver"
    // and shows both shadow switches to reflection.
    eBigPolyView();
    // A copy takes its own reference on the mesh.
    eBigPolyView(const eBigPolyView& other);
    eBigPolyView& operator=(const eBigPolyView& other);
    ~eBigPolyView() override;

    // The base's copy; the instance shares the template's mesh, whose
    // faces-changed flag it sets.
    void MakeInstance(const eResource* source, unsigned long key) override;
    // A new view with this view's name.
    eResource* NewObject(unsigned long key) const override;
    const eViewRegInfo* IR_Info() const override;
    const char* IR_Id() const override;
    int Type() const override { return static_type; }

    eBigMesh* Mesh() const { return mesh_; }
    // Takes the caller's reference on the mesh; the old one is released.
    void Mesh(eBigMesh* mesh);

private:
    string name_;
    eBigMesh* mesh_ = nullptr;
};

}  // namespace xBigMesh
