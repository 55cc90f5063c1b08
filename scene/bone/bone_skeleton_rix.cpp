// The skeleton's reflected parameters: its own, then those of every bone,
// view and material of its tree, flat (one name reaches every handler that
// has it) or structured (bone, view and "mtl<i>" levels); and what the
// skeleton does about the changes the handlers report.
#include "base/format.h"
#include "io/sdl_parser.h"
#include "io/sdl_reader.h"
#include "render/mesh/group_mesh.h"
#include "render/material/material.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"
#include "rix/value_info.h"
#include "rix/value_pack.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/internal/bone_structured_params.h"
#include "scene/bone/bone_walk.h"
#include "scene/view/view.h"

namespace {

using namespace xRix::xRequest;

// A flat walk lets every handler that has the name answer a load or a get:
// after each answer the request is open again, and a load reads the same
// value again from its start. When the walk ends, a request some handler
// took is done, and a load's reader stands after the value.
class eFlatAnswers {
public:
    explicit eFlatAnswers(eRequest* request) : request_(request)
    {
        const uint32_t kind = request ? request->Kind() : 0;
        rearm_ = kind == eKindGet || kind == eKindLoadOne;
        if (kind == eKindLoadOne && request->reader) {
            reader_ = request->reader;
            start_ = reader_->Parser().StateCurrent();
        }
    }
    ~eFlatAnswers()
    {
        if (!answered_)
            return;
        request_->SetDone();
        if (reader_) {
            reader_->Parser().StatePrev(end_);
            reader_->Back();
        }
    }
    eFlatAnswers(const eFlatAnswers&) = delete;
    eFlatAnswers& operator=(const eFlatAnswers&) = delete;

    // After a handler: an answer is noted and the request opened again.
    void Next()
    {
        if (!rearm_ || !request_->Done())
            return;
        answered_ = true;
        request_->kind &= ~eDone;
        if (reader_) {
            end_ = reader_->Parser().StateCurrent();
            reader_->Parser().StatePrev(start_);
            reader_->Back();
        }
    }

private:
    eRequest* request_;
    xIo::xSdl::eReader* reader_ = nullptr;
    xIo::xSdl::eParserState start_;
    xIo::xSdl::eParserState end_;
    bool rearm_ = false;
    bool answered_ = false;
};

// The request is an object query that does not go below the object
// addressed.
bool OnlyTheObject(const eRequest* request)
{
    return request && request->Kind() == eKindObjectQuery && !static_cast<const eObjectQuery*>(request)->descend;
}

}  // namespace

uint32_t eSkeleton::RIX_HandleOwn()
{
    static const xRix::eValueInfo colorInfo = xRix::BrowserInfo("color_browser");
    eRGBAColor color = Color();
    if (xRix::ServeCopy("color", color, colorInfo))
        Color(color);
    bool instancing = UseInstancing();
    if (xRix::ServeCopy("instancing", instancing))
        UseInstancing(instancing);
    return 0;
}

uint32_t eSkeleton::RIX_HandleFlat()
{
    eRequest* request = xRix::eContext::current ? xRix::eContext::current->request : nullptr;
    eFlatAnswers answers(request);
    uint32_t changes = RIX_HandleOwn();
    answers.Next();
    if (OnlyTheObject(request))
        return changes;
    xBone::WalkDepthFirst(this, [&](xBone::eBone* bone) {
        changes |= bone->RIX_Handle();
        answers.Next();
        for (eView* view : bone->Views()) {
            changes |= view->RIX_Handle();
            answers.Next();
            const int count = view->MaterialCount();
            if (count <= 0 || !xRix::SublevelBegin("materials"))
                continue;
            for (int i = 0; i < count; ++i) {
                if (xRender::xMaterial::eMaterial* material = view->Material(i)) {
                    changes |= material->RIX_Handle();
                    answers.Next();
                }
            }
            xRix::SublevelEnd();
        }
    });
    return changes;
}

uint32_t eSkeleton::RIX_HandleStructured()
{
    uint32_t changes = RIX_HandleOwn();
    if (OnlyTheObject(xRix::eContext::current ? xRix::eContext::current->request : nullptr))
        return changes;
    xBone::xInternal::eStructuredParamsProcessor walk(nullptr, false);
    xBone::WalkDepthFirst(this, walk);
    return changes | walk.Changes();
}

void eSkeleton::RIX_HandleEx(eRixExMode mode)
{
    UpdateChanges(mode == eRM_Structured ? RIX_HandleStructured() : RIX_HandleFlat());
}

void eSkeleton::UpdateChanges(uint32_t changes)
{
    if (changes == 0)
        return;
    if ((changes & uint32_t(xRender::EPC_GROUP_MESH.Value())) && xBone::GroupMeshAllowed(this)) {
        xBone::UpdateGroupMesh(this, xRender::GMU_REMOVE);
        xBone::UpdateGroupMesh(this, xRender::GMU_HIDE);
    }
    if (changes & eView::SHADOW_CHANGE)
        UpdateShadowCaster();
}

void eSkeleton::UpdateShadowCaster()
{
    // Every view that shows the switch answers in turn: the last one in
    // tree order stays.
    xRix::eValue value;
    bool answered = false;
    {
        eGet request(xRix::eName("shadow/caster"), &value, &typeid(bool));
        RIX_HandleEx(eRM_Flat);
        answered = request.Done();
    }
    if (!answered)
        return;
    bool caster = false;
    xRix::Unpack(&caster, value);
    Set(eS_ShadowCaster, caster);
}
