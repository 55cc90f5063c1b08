// The scene control's selection: the entities picked, announced by 13067
// and 13068, and dropped once deleted.
#include <gtest/gtest.h>

#include <vector>

#include "app/scene_control_selection.h"
#include "base/event.h"
#include "scene/entity/entity.h"

namespace {

class Heard : public eEventable {
public:
    Heard()
    {
        SetHandler(xSceneControl::EVENT_SELECTION_CHANGED);
        SetHandler(xSceneControl::EVENT_SELECTION_CLEARED);
    }
    void HandleEvent(eEvent& event) override { ids.push_back(uint32_t(event)); }
    std::vector<uint32_t> ids;
};

TEST(SceneControlSelectionTest, TheSelectionIsAnnouncedAndLosesDeletedEntities)
{
    Heard heard;
    auto* a = new xEntity::eEntity;
    auto* b = new xEntity::eEntity;
    xSceneControl::SetSelection({a, nullptr, b});
    std::vector<xEntity::eEntity*> picked{a};
    xSceneControl::GetSelection(picked);
    EXPECT_EQ(picked, (std::vector<xEntity::eEntity*>{a, b}));
    delete a;
    xSceneControl::GetSelection(picked);
    EXPECT_EQ(picked, (std::vector<xEntity::eEntity*>{b}));
    xSceneControl::ClearSelection();
    xSceneControl::GetSelection(picked);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(heard.ids, (std::vector<uint32_t>{13067, 13068}));
    delete b;
}

}  // namespace
