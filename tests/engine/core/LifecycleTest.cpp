/*
 * Pins down the order of component callbacks, what switches a component on and off, when
 * destruction takes effect, and how objects are ordered and found in the tree. A probe component
 * writes its callbacks into a journal owned by the test, and the test drives frames by hand and
 * compares the journal in between. Activation changes show in the journal at once, while Destroy
 * only takes effect once a frame has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

using engine::Component;
using engine::GameObject;
using testing_support::TestWorld;

namespace {

// Records every callback it receives into a shared journal.
class Probe : public Component {
  public:
    Probe(std::vector<std::string>& journal, std::string tag)
        : _journal(journal), _tag(std::move(tag)) {}
    void Awake() override { _journal.push_back(_tag + ".Awake"); }
    void OnEnable() override { _journal.push_back(_tag + ".OnEnable"); }
    void Start() override { _journal.push_back(_tag + ".Start"); }
    // Counted instead of journalled, so that the journal stays free of per-frame entries and can
    // be compared as a whole.
    void Update() override { ++updates; }
    void OnDisable() override { _journal.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { _journal.push_back(_tag + ".OnDestroy"); }
    int updates = 0;

  private:
    // A reference, so the journal must live longer than the probe. The tests declare it before the
    // world because locals are destroyed in reverse order.
    std::vector<std::string>& _journal;
    std::string _tag;
};

}  // namespace

TEST(Lifecycle, CallbacksRunInOrderAndStartOnlyOnce) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    TestWorld world;
    GameObject* go = world.Create("A");
    auto* probe = go->AddComponent<Probe>(journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    EXPECT_EQ(probe->updates, 0);

    world.Frames(3);
    EXPECT_EQ(probe->updates, 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Start"), 1);

    go->SetActive(false);
    world.Frames(2);
    EXPECT_EQ(probe->updates, 3);
    // Switching back on gives a second OnEnable but no second Start, as the full journal below
    // shows.
    go->SetActive(true);
    GameObject::Destroy(go);
    EXPECT_EQ(journal.back(), "a.OnEnable") << "destruction waits for the end of the frame";
    world.Frames(1);
    // An active object gets OnDisable before OnDestroy when it is destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable",
                                                 "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, InactiveParentHidesChildrenAndStartWaitsForActivation) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    TestWorld world;
    GameObject* parent = world.Create("Parent");
    parent->SetActive(false);
    GameObject* child = world.Create("Child", parent);
    // Awake runs even under an inactive parent. OnEnable and Start wait, because the child's own
    // flag is on but its place in the hierarchy is not active.
    auto* probe = child->AddComponent<Probe>(journal, "c");
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake"}));
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    world.Frames(2);
    EXPECT_FALSE(probe->HasStarted());

    parent->SetActive(true);
    EXPECT_EQ(journal.back(), "c.OnEnable");
    world.Frames(1);
    EXPECT_TRUE(probe->HasStarted());
    // Start and the first Update fall in the same frame.
    EXPECT_EQ(probe->updates, 1);

    // Disabling the component alone, and re-parenting under an inactive object, both disable it.
    probe->SetEnabled(false);
    EXPECT_EQ(journal.back(), "c.OnDisable");
    // Enabled again so that the last check needs a new OnDisable from the re-parenting; otherwise
    // the entry from SetEnabled(false) would satisfy it.
    probe->SetEnabled(true);
    GameObject* hidden = world.Create("Hidden");
    hidden->SetActive(false);
    child->SetParent(hidden);
    EXPECT_EQ(journal.back(), "c.OnDisable");
}

TEST(Lifecycle, RefReadsAsAbsentOnceTheTargetIsDestroyed) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    TestWorld world;
    GameObject* go = world.Create("A");
    GameObject* child = world.Create("B", go);
    // Refs are used because the raw pointers go and child must not be followed after the
    // destroying frame, whereas a ref can still be asked.
    engine::Ref<GameObject> objectRef = go;
    engine::Ref<GameObject> childRef = child;
    engine::Ref<Probe> probeRef = child->AddComponent<Probe>(journal, "b");
    ASSERT_TRUE(objectRef && childRef && probeRef);

    GameObject::Destroy(go);
    world.Frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(probeRef.Get(), nullptr);
}

TEST(Lifecycle, DestroyingAComponentKeepsItsObject) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    TestWorld world;
    GameObject* go = world.Create("A");
    auto* probe = go->AddComponent<Probe>(journal, "a");
    engine::Ref<Probe> ref = probe;
    // Given a component, Destroy removes just that component; the object stays in the scene and
    // can still be found by name.
    GameObject::Destroy(probe);
    world.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(journal.back(), "a.OnDestroy");
    EXPECT_EQ(world.Engine().ActiveScene().Find("A"), go);
}

TEST(Hierarchy, SiblingOrderFindAndPaths) {
    TestWorld world;
    GameObject* root = world.Create("Canvas");
    GameObject* a = world.Create("A", root);
    GameObject* b = world.Create("B", root);
    GameObject* c = world.Create("C", b);
    EXPECT_EQ(world.Engine().ActiveScene().Find("Canvas/B/C"), c);
    EXPECT_EQ(root->FindDeep("C"), c);
    EXPECT_EQ(c->Path(), "Canvas/B/C");
    // The children go from A, B to B, A. Moving C to index 0 of the root then gives C, B, A and
    // leaves B without children.
    a->SetAsLastSibling();
    EXPECT_EQ(root->Child(0), b);
    EXPECT_EQ(a->SiblingIndex(), 1);
    c->SetParent(root, 0);
    EXPECT_EQ(root->Child(0), c);
    EXPECT_EQ(b->ChildCount(), 0u);
    root->SetParent(c);  // a cycle is refused
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_TRUE(world.Logs().Contains("own descendant"));
}
