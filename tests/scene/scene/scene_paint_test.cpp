// The paint handlers: called in the order they were made, gone once
// destroyed.
#include <gtest/gtest.h>

#include "base/string.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_paint.h"

namespace {

class eLoggedPaint : public xScene::ePaintEntity {
public:
    eLoggedPaint(const char* name, strings* log) : name_(name), log_(log) {}
    void Paint(xEntity::eEntity* entity) override
    {
        log_->push_back(name_ + (entity ? "" : " without entity"));
    }

private:
    string name_;
    strings* log_;
};

TEST(ScenePaint, HandlersAreCalledInTheOrderMadeUntilDestroyed)
{
    xEntity::eEntity entity;
    strings log;
    // The library's own handlers (the structures' fade) stand before ours.
    const auto* const own = xScene::ePaintEntity::Instances().First();
    xScene::ePaintEntity::PaintAll(&entity);
    EXPECT_TRUE(log.empty());
    {
        eLoggedPaint a("a", &log);
        auto b = std::make_unique<eLoggedPaint>("b", &log);
        eLoggedPaint c("c", &log);
        const eLoggedPaint d(c);  // a copy is a handler of its own
        xScene::ePaintEntity::PaintAll(&entity);
        EXPECT_EQ(log, (strings{"a", "b", "c", "c"}));

        log.clear();
        b.reset();
        xScene::ePaintEntity::PaintAll(&entity);
        EXPECT_EQ(log, (strings{"a", "c", "c"}));

        // A handler made after a removal goes last.
        log.clear();
        eLoggedPaint e("e", &log);
        xScene::ePaintEntity::PaintAll(&entity);
        EXPECT_EQ(log, (strings{"a", "c", "c", "e"}));
    }
    log.clear();
    xScene::ePaintEntity::PaintAll(&entity);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(xScene::ePaintEntity::Instances().First(), own);
}

}  // namespace
