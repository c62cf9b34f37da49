/*
 * Checks how component classes enter the type registry and what an entry holds. The small classes
 * here are registered by no one but the tests: one stays out to show the error, and a leaf with a
 * middle base shows that registering the leaf brings in its bases. The last test looks up engine
 * types that must already be there.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/Button.h"

namespace platform {
namespace {

// Classes of this file only: nothing registers them unless a test does.
class NeverRegistered : public Behaviour {
    CURVED_COMPONENT(NeverRegistered, Behaviour)
};

class MiddleBase : public Behaviour {
    CURVED_COMPONENT(MiddleBase, Behaviour)
    static void Bind(TypeBinder<MiddleBase>& b) { b.Field("depth", &MiddleBase::depth); }
    int depth = 0;
};

class LeafType final : public MiddleBase {
    CURVED_COMPONENT(LeafType, MiddleBase)
    static void Bind(TypeBinder<LeafType>& b) { b.Method("Ping", &LeafType::Ping); }
    void Ping() {}
};

TEST(Registration, AskingAnUnregisteredClassForItsTypeNamesTheClassAndTheFix) {
    try {
        NeverRegistered::StaticType();
        // Reached only if StaticType did not throw.
        FAIL() << "an unregistered class must not hand out a type";
    } catch (const std::logic_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("NeverRegistered"), std::string::npos) << message;
        EXPECT_NE(message.find("RegisterComponent<NeverRegistered>"), std::string::npos) << message;
    }
    // The failed request must not have entered the class as a side effect.
    EXPECT_EQ(TypeRegistry::Instance().Find("NeverRegistered"), nullptr);
}

TEST(Registration, RegisteringALeafEntersItsBasesFirstAndASecondCallChangesNothing) {
    // The registry is shared by all tests, so this holds only if nothing has registered MiddleBase
    // before.
    ASSERT_EQ(TypeRegistry::Instance().Find("MiddleBase"), nullptr);
    const TypeInfo& leaf = RegisterComponent<LeafType>(TypeRegistry::Instance());
    const TypeInfo* middle = TypeRegistry::Instance().Find("MiddleBase");
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(leaf.base, middle);
    EXPECT_EQ(middle->base, &Behaviour::StaticType());
    EXPECT_EQ(&LeafType::StaticType(), &leaf);
    EXPECT_NE(leaf.FindField("depth"), nullptr);  // inherited from the base's Bind
    EXPECT_NE(leaf.FindMethod("Ping"), nullptr);
    EXPECT_TRUE(leaf.create);
    EXPECT_TRUE(middle->create);

    const auto countBefore = TypeRegistry::Instance().Names().size();
    // Comparing addresses shows that the existing entry is kept, not replaced by an equal one; the
    // count shows that no duplicate was added.
    EXPECT_EQ(&RegisterComponent<LeafType>(TypeRegistry::Instance()), &leaf);
    EXPECT_EQ(&RegisterComponent<MiddleBase>(TypeRegistry::Instance()), middle);
    EXPECT_EQ(TypeRegistry::Instance().Names().size(), countBefore);
}

TEST(Registration, TheTestMainRegisteredTheEngineTypesByTheirClassNames) {
    for (const char* name : {"Transform", "Behaviour", "Button", "Camera", "Rigidbody", "AudioSource", "UIRect"}) {
        EXPECT_NE(TypeRegistry::Instance().Find(name), nullptr) << name;
    }
    EXPECT_EQ(&Transform::StaticType(), TypeRegistry::Instance().Find("Transform"));
    // Button must reach Behaviour through its chain of bases.
    EXPECT_TRUE(Button::StaticType().IsA(Behaviour::StaticType()));
}

}  // namespace
}  // namespace platform
