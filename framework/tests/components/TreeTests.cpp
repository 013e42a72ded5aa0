// The component tree: order of children, moves between parents and their
// notifications, removal during an update, searches and re-parenting that
// keeps the place on screen.
#include "BraskPlayer.h"
#include "QORComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Brask::Ptr;
using QOR::Component;

namespace {

// Counts the tree notifications it receives.
class Watched : public Component {
public:
    explicit Watched(const char* n = "") { SetName(n); }
    // After counting, the base class still gets the call and does its own handling. The two child
    // notices below are counted and go no further.
    void OnParentChange() override {
        ++parentChanges;
        Component::OnParentChange();
    }
    void OnAddChild(Ptr<Component>) override { ++added; }
    void OnRemoveChild(Ptr<Component>) override { ++removed; }
    // Open to the tests, which may set a count back to 0 to leave out the notices caused by their
    // own set-up.
    int parentChanges = 0, added = 0, removed = 0;
};

// Joins the names of the direct children in list order, with no separator. Names of one letter
// keep the result readable as an order; a parent without children gives an empty string.
std::string Names(const Component& parent) {
    std::string out;
    for (const auto& child : parent.GetChildren())
        out += child->GetName().c_str();
    return out;
}

Ptr<Component> Named(const char* name) {
    Ptr<Component> c(new Component());
    c->SetName(name);
    return c;
}

} // namespace

TEST(ComponentTree, AddKeepsOrderAndAddAsFirstMovesToTheFront) {
    Ptr<Component> parent(new Component());
    Ptr<Component> a = parent->Add(Named("a")), b = parent->Add(Named("b")), c = parent->Add(Named("c"));
    EXPECT_EQ("abc", Names(*parent));
    parent->Add(a); // already a child: stays where it is
    EXPECT_EQ("abc", Names(*parent));
    // The child is moved and not added twice: it leaves its old place at the end, and "abc" turns
    // into "cab".
    parent->AddAsFirst(c);
    EXPECT_EQ("cab", Names(*parent));
    parent->AddAfter(Named("d"), b);
    // Step by step: "cab" becomes "cabd" with d after b, then "ceabd" with e before a. The last
    // call names a neighbour that is no child of this parent, so f goes to the end.
    parent->AddBefore(Named("e"), a);
    parent->AddAfter(Named("f"), Named("stranger")); // not a child: appended
    EXPECT_EQ("ceabdf", Names(*parent));
    EXPECT_EQ(parent.get(), c->GetParent());
    // Asked last, when each way of inserting has had its turn on the same parent.
    EXPECT_TRUE(parent->ValidateTreeIntegrity());
}

TEST(ComponentTree, MovingFromAnotherParentNotifiesEverySide) {
    Ptr<Watched> oldParent(new Watched()), newParent(new Watched()), child(new Watched("x"));
    oldParent->Add(child);
    // The first Add has already counted an arrival. Clearing it leaves the notices of the move
    // alone.
    child->parentChanges = 0;
    // The new parent's Add takes the child away from the old one; the caller need not remove it
    // first.
    newParent->Add(child);
    EXPECT_EQ(3, child->parentChanges) << "twice while leaving, once on arrival";
    EXPECT_EQ(1, oldParent->removed);
    EXPECT_EQ(1, newParent->added);
    EXPECT_TRUE(oldParent->GetChildren().empty());
    EXPECT_EQ(newParent.get(), child->GetParent());
}

TEST(ComponentTree, SafeRemovalDuringTheParentsUpdateFinishesTheChildsUpdate) {
    struct Leaver : Component {
        bool Update(float) override {
            ++updates;
            // The request comes while the parent is still walking through its children. It is
            // carried out by the time UpdateComponent returns, as the checks on the parent below
            // show.
            SafeRemoveFromParent();
            return true;
        }
        int updates = 0;
    };
    Ptr<Watched> parent(new Watched());
    Ptr<Leaver> leaver(new Leaver());
    Ptr<Component> stayer = Named("stay");
    // The leaver goes in ahead of the other child, so its removal shifts the one that stays from
    // index 1 to index 0.
    parent->Add(leaver);
    parent->Add(stayer);
    parent->UpdateComponent(16);
    EXPECT_EQ(1, leaver->updates);
    EXPECT_EQ(nullptr, leaver->GetParent());
    EXPECT_EQ(1, parent->removed);
    ASSERT_EQ(1u, parent->GetChildren().size());
    EXPECT_EQ(stayer, parent->GetChildren()[0]);
    // The flag stands for a request not yet carried out. It must be cleared with the removal, so
    // that the component carries no old request into its next parent.
    EXPECT_FALSE(leaver->HasFlag(Component::FLAG_REMOVE_REQUESTED));
}

TEST(ComponentTree, MoveChildToIndexClampsAndSwapsKeepOrder) {
    struct Case {
        int index;
        const char* order;
    };
    // The child "a" moves within "abc". An index past the end means the last place and a negative
    // one the first. The index counts places after the child has been taken out: "bc" with "a" put
    // in at 1 is "bac".
    for (const Case& c : {Case{100, "bca"}, Case{-5, "abc"}, Case{1, "bac"}}) {
        Ptr<Component> parent(new Component());
        Ptr<Component> a = parent->Add(Named("a"));
        parent->Add(Named("b"));
        parent->Add(Named("c"));
        // True means the child was found, not that the order changed: for -5 "a" is already first
        // and the call still succeeds.
        EXPECT_TRUE(parent->MoveChildToIndex(a.get(), c.index));
        EXPECT_EQ(c.order, Names(*parent)) << c.index;
    }
    Ptr<Component> parent(new Component());
    Ptr<Component> a = parent->Add(Named("a")), b = parent->Add(Named("b"));
    // Index 0 is valid here, so the refusal is due to the component not being a child.
    EXPECT_FALSE(parent->MoveChildToIndex(Named("z").get(), 0));
    // "Down" is towards the end of the list and "Up" towards its start. A child already at that
    // end stays put, and the call returns false.
    EXPECT_FALSE(parent->MoveSubcomponentDown(b)) << "last stays last";
    EXPECT_FALSE(parent->MoveSubcomponentUp(a));
    EXPECT_TRUE(parent->MoveSubcomponentUp(b));
    EXPECT_EQ("ba", Names(*parent));
}

TEST(ComponentTree, NameSearchFindsTheOuterBeforeTheInner) {
    Ptr<Component> root(new Component());
    Ptr<Component> outer = root->Add(Named("card"));
    Ptr<Component> inner = outer->Add(Named("card"));
    Ptr<Component> other = root->Add(Named("card"));
    std::vector<Ptr<Component>> found;
    // With true the search goes depth first: a match is reported, then the matches below it, and
    // then its next sibling.
    root->GetChildrenByName("card", found, true);
    ASSERT_EQ(3u, found.size());
    EXPECT_EQ(outer, found[0]);
    EXPECT_EQ(inner, found[1]);
    EXPECT_EQ(other, found[2]);
    found.clear();
    // Without the deep search the inner card, a grandchild of the root, is left out.
    root->GetChildrenByName("card", found, false);
    EXPECT_EQ(2u, found.size());
    EXPECT_EQ(outer, root->GetChildrenByName("card"));
    EXPECT_EQ(nullptr, root->GetChildrenByName("none"));
    found.clear();
    // The root has the same type but is not in the result: the search starts with its children,
    // which leaves the three cards.
    root->GetChildrenByType(Component::CLASS_NAME, found, true);
    EXPECT_EQ(3u, found.size());
}

TEST(ComponentTree, CountsIdentifiersAndAncestors) {
    Ptr<Component> root(new Component());
    Ptr<Component> hidden = root->Add(Named("hidden"));
    hidden->Add(Named("inside"));
    root->Add(Named("shown"));
    hidden->SetVisible(false);
    // Three descendants at two levels; the root does not count itself.
    EXPECT_EQ(3, root->GetSubcomponentsCount(false));
    EXPECT_EQ(1, root->GetSubcomponentsCount(true)) << "a hidden child hides its subtree";
    // The inner component was never hidden itself. The answer comes from its parent.
    EXPECT_TRUE(hidden->GetChildren()[0]->IsAnyParentUnvisible());
    // The second argument chooses between the whole chain of ancestors and the direct parent. The
    // root is two levels up, so it is found with true and missed with false.
    EXPECT_TRUE(hidden->GetChildren()[0]->HasParent(root.get(), true));
    EXPECT_FALSE(hidden->GetChildren()[0]->HasParent(root.get(), false));

    Ptr<Component> c(new Component());
    c->SetName("first");
    c->SetName("second");
    EXPECT_EQ("first", std::string(c->GetComponentId().c_str())) << "the identifier is taken once";
}

TEST(ComponentTree, ChangeParentKeepingPlaceKeepsThePivotAndTheApparentScale) {
    Ptr<Component> root(new Component());
    Ptr<Component> from = root->Add(Ptr<Component>(new Component()), 100, 50);
    from->SetScaleXY(2, 2);
    Ptr<Component> to = root->Add(Ptr<Component>(new Component()), 10, 300);
    to->SetScaleXY(0.5f, 4);
    Ptr<Component> child = from->Add(Ptr<Component>(new Component()), 20, 30);
    child->SetSize(10, 10);
    // With the pivot away from the corner, a move that kept the corner in place instead of the
    // pivot would show up in the positions below.
    child->SetPivot(0.5f, 0.5f);
    // Place and scale are read before the move: the pivot lies at 100 + 20 * 2 = 140 and 50 + 30 *
    // 2 = 110, with a world scale of 2, 2.
    const CIwFVec3 before = child->GetWorldPos(CIwFVec3(0, 0, 0));
    const float scaleX = child->GetWorldScaleX(), scaleY = child->GetWorldScaleY();
    // To look the same under the new parent, the child needs other values of its own: position
    // (140 - 10) / 0.5 = 260 and (110 - 300) / 4 = -47.5, scale 2 / 0.5 = 4 and 2 / 4 = 0.5.
    child->ChangeParent(to, true);
    EXPECT_EQ(to.get(), child->GetParent());
    const CIwFVec3 after = child->GetWorldPos(CIwFVec3(0, 0, 0));
    EXPECT_NEAR(before.x, after.x, 1e-3);
    EXPECT_NEAR(before.y, after.y, 1e-3);
    EXPECT_NEAR(scaleX, child->GetWorldScaleX(), 1e-5);
    EXPECT_NEAR(scaleY, child->GetWorldScaleY(), 1e-5);

    child->ChangeParent(nullptr, true);
    EXPECT_EQ(nullptr, child->GetParent());
    EXPECT_NEAR(before.x, child->GetX(), 1e-3) << "a detached component sits at its old world position";
}

TEST(ComponentTree, RemovingAllChildrenDetachesThemWithoutRemoveNotices) {
    Ptr<Watched> parent(new Watched());
    Ptr<Watched> a(new Watched("a")), b(new Watched("b"));
    parent->Add(a);
    parent->Add(b);
    parent->RemoveAllChildren();
    EXPECT_TRUE(parent->GetChildren().empty());
    EXPECT_EQ(nullptr, a->GetParent());
    // Code that does its tidying in OnRemoveChild gets no call from RemoveAllChildren; the
    // children still hear of it through OnParentChange.
    EXPECT_EQ(0, parent->removed);
    // One notice for being added and one for being detached.
    EXPECT_EQ(2, a->parentChanges);
}

TEST(ComponentTree, OwnerAndDebugPath) {
    Ptr<Component> root(new Component());
    Ptr<Component> middle = root->Add(Named("middle"));
    Ptr<Component> leaf = middle->Add(Named("leaf"));
    // The component does not take ownership of its owner: the test itself deletes the player
    // further down.
    auto* player = new Brask::Player();
    root->SetOwner(player);
    {
        Brask::Player gone;
        middle->SetOwner(&gone);
        // The leaf has no owner of its own. The search goes upwards and stops at the nearest one,
        // so the middle's owner wins over the root's.
        EXPECT_EQ(&gone, leaf->GetOwner());
    }
    EXPECT_EQ(player, leaf->GetOwner()) << "a destroyed owner is passed over";
    delete player;
    // With both owners destroyed the search ends in null and not in a pointer to a dead player.
    EXPECT_EQ(nullptr, leaf->GetOwner());

    // These lines give each level its own index: "zero" pushes the middle to 1, and behind "one"
    // and "two" the leaf stands at 2. The printed path thus shows that it runs from the root down.
    root->AddAsFirst(Named("zero"));
    middle->Add(Named("one"));
    middle->Add(Named("two"));
    middle->MoveChildToIndex(leaf.get(), 2);
    // The path is printed and not returned, so it has to be caught from standard output. The root
    // has no place in any parent and prints empty brackets.
    testing::internal::CaptureStdout();
    leaf->PrintDebugPath();
    root->PrintDebugPath();
    EXPECT_EQ("[1 2 ]\n[]\n", testing::internal::GetCapturedStdout());
}
