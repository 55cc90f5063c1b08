// Objects made by class name: registration order, refusals, creation and
// the factory's life.
#include <gtest/gtest.h>

#include <memory>

#include "game/utility/utility_object_factory.h"

struct FactoryShape {
    virtual ~FactoryShape() = default;
    virtual const char* What() const = 0;
};
struct FactoryCircle : FactoryShape {
    const char* What() const override { return "circle"; }
};
struct FactorySquare : FactoryShape {
    const char* What() const override { return "square"; }
};

namespace {

// Counts the creators that are gone.
int deletedCreators = 0;
// Creation is inherited and only the destructor is added, so the counter shows when the factory
// lets go of a creator it was handed.
template <class T>
struct CountedCreator : Utility::TrivialConstructorObjectCreator<T, FactoryShape> {
    ~CountedCreator() override { ++deletedCreators; }
};

}  // namespace

using ShapeFactory = Utility::ObjectFactory<FactoryShape, string>;
// An explicit specialization has to stand in a namespace that encloses the template, so this
// definition sits at global scope between the two unnamed namespaces. The pointer starts null and
// the first registration makes the factory.
template <>
ShapeFactory* ShapeFactory::instance = nullptr;

namespace {

TEST(ObjectFactoryTest, NamesKeepTheirOrderAndUnknownNamesThrowNotFound)
{
    ShapeFactory::RegisterClass<FactoryCircle>("FactoryCircle", new CountedCreator<FactoryCircle>);
    ShapeFactory::RegisterClass<FactorySquare>("FactorySquare", new CountedCreator<FactorySquare>);
    // One class may be registered under several names, since only the name has to be unique.
    // "Alpha" comes last in the list, which shows that names are not sorted.
    ShapeFactory::RegisterClass<FactoryCircle>("Alpha", new CountedCreator<FactoryCircle>);
    ASSERT_NE(ShapeFactory::instance, nullptr);
    EXPECT_EQ(ShapeFactory::instance->Names(), (std::vector<string>{"FactoryCircle", "FactorySquare", "Alpha"}));
    // The caller owns what `Create` returns.
    std::unique_ptr<FactoryShape> made(ShapeFactory::instance->Create("FactorySquare"));
    EXPECT_STREQ(made->What(), "square");
    EXPECT_EQ(ShapeFactory::instance->Find("Nope"), nullptr);
    EXPECT_EQ(ShapeFactory::instance->Find("FactoryCircle")->GetClassName(), nullptr);
    // Caught by hand instead of with EXPECT_THROW, so that the message can be checked as well.
    try {
        ShapeFactory::instance->Create("Nope");
        ADD_FAILURE() << "no throw";
    } catch (const ShapeFactory::EClassNotFound& error) {
        EXPECT_STREQ(error.what(), "Class Nope not found");
    }
    EXPECT_THROW(ShapeFactory::instance->Unregister("Nope"), ShapeFactory::EClassNotFound);

    // A second class of a name: its creator is deleted and the refusal names it.
    deletedCreators = 0;
    try {
        ShapeFactory::RegisterClass<FactorySquare>("FactoryCircle", new CountedCreator<FactorySquare>);
        ADD_FAILURE() << "no throw";
    } catch (const ShapeFactory::EDublicateError& error) {
        // The alias in the message is the class that was refused, not the one that already holds
        // the name.
        EXPECT_STREQ(error.what(), "Class FactoryCircle already registered with alias FactorySquare");
    }
    EXPECT_EQ(deletedCreators, 1);
    // The refusal leaves the first creator in its place, so the name still makes a circle.
    std::unique_ptr<FactoryShape> still(ShapeFactory::instance->Create("FactoryCircle"));
    EXPECT_STREQ(still->What(), "circle");

    // A middle name goes; the others keep their order.
    ShapeFactory::UnregisterClass("FactorySquare");
    EXPECT_EQ(deletedCreators, 2);
    EXPECT_EQ(ShapeFactory::instance->Names(), (std::vector<string>{"FactoryCircle", "Alpha"}));
    ShapeFactory::UnregisterClass("FactoryCircle");
    // "Alpha" is still registered, so the factory stays.
    ASSERT_NE(ShapeFactory::instance, nullptr);
    // The last name takes the factory with it.
    ShapeFactory::UnregisterClass("Alpha");
    EXPECT_EQ(ShapeFactory::instance, nullptr);
    // One creator went with the refusal and three with their names: 1 + 3 = 4.
    EXPECT_EQ(deletedCreators, 4);
}

}  // namespace
