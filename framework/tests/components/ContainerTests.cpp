// Component containers: the newest component first, and the arranger
// called for each one.
#include "QORComponentContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Brask::Ptr;
using QOR::Component;

namespace {

// Logs each Arrange call as name@value and raises a flag when destroyed. Both pointers belong to
// the test, so the log and the flag must outlive the container that holds this arranger.
struct Recorder : QOR::IContainerArranger {
    explicit Recorder(std::vector<std::string>* log, bool* destroyed) : log(log), destroyed(destroyed) {}
    ~Recorder() override { *destroyed = true; }
    void Arrange(Component* component, float value) override {
        log->push_back(std::string(component->GetName().c_str()) + "@" + std::to_string(int(value)));
    }
    std::vector<std::string>* log;
    bool* destroyed;
};

Ptr<Component> Named(const char* name) {
    Ptr<Component> c(new Component());
    c->SetName(name);
    return c;
}

} // namespace

TEST(ComponentContainer, NewestFirstAndEveryAdditionArranged) {
    std::vector<std::string> log;
    bool destroyed = false;
    {
        // The inner scope destroys the box before the flag is read at the end.
        Ptr<QOR::ComponentContainer> box(new QOR::ComponentContainer(new Recorder(&log, &destroyed)));
        Ptr<Component> a = Named("a"), b = Named("b"), c = Named("c");
        box->AddComponent(a, 1);
        box->AddComponent(b, 2);
        box->AddComponent(c, 3);
        auto order = [&] {
            std::string s;
            for (const auto& child : box->GetContainer()->GetChildren())
                s += child->GetName().c_str();
            return s;
        };
        EXPECT_EQ("cba", order());
        // The order goes from c, b, a to a, c, b: the second add moves the child instead of
        // listing it twice, and still calls the arranger with the new value 4.
        box->AddComponent(a, 4);
        EXPECT_EQ("acb", order()) << "already inside: moved to the front and arranged again";
        // A fifth log entry here would mean the box had tried to put its own inner container
        // inside itself.
        box->AddComponent(Ptr<Component>(box->GetContainer()), 5);
        EXPECT_EQ((std::vector<std::string>{"a@1", "b@2", "c@3", "a@4"}), log) << "the inner container is refused";
        EXPECT_EQ(box.get(), box->GetContainer()->GetParent());
    }
    EXPECT_TRUE(destroyed) << "the container deletes its arranger";
}
