/*
 * Exercises the object tree and the component registry: looking objects up by name, path and type,
 * ordering and moving them, sending messages by name, and filling component fields from JSON.
 * Components are declared here as small structs; those with a DescribeFields table are registered
 * by name, created through ComponentRegistry and then filled through their ComponentType. Failing
 * calls are checked as well, by their return value, their error text and the state they leave
 * behind.
 */
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

struct Marker : Component {
  int value = 0;
};
struct Other : Component {};

class GameObjectTest : public EngineFixture {};

TEST_F(GameObjectTest, FindByNamePathAndType) {
  Ref<GameObject> ui = GameObject::Create("UIFramework");
  Ref<GameObject> canvas = GameObject::Create("Canvas", ui);
  Ref<GameObject> top = GameObject::Create("Top", canvas);
  Ref<GameObject> hidden = GameObject::Create("Hidden", canvas);
  // Deactivated before its Marker is added, so the lookups below have one active and one inactive
  // Marker to tell apart.
  hidden->SetActive(false);
  auto* m = top->AddComponent<Marker>();
  auto* hm = hidden->AddComponent<Marker>();

  EXPECT_EQ(GameObject::Find("Top"), top.get());
  EXPECT_EQ(GameObject::Find("UIFramework/Canvas/Top"), top.get());
  EXPECT_EQ(GameObject::Find("/UIFramework/Canvas/Top"), top.get());
  EXPECT_EQ(GameObject::Find("Canvas/Top"), top.get());  // a path may start anywhere
  EXPECT_EQ(GameObject::Find("/Canvas/Top"), nullptr);   // unless it is anchored at a root
  EXPECT_EQ(GameObject::Find("Canvas/Hidden"), nullptr); // and it ends on an active object
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);      // inactive objects are not found by name
  EXPECT_EQ(ui->transform()->Find("Canvas/Hidden"), hidden->transform());  // by transform they are
  EXPECT_EQ(ui->transform()->Find("Canvas/Nope"), nullptr);
  EXPECT_EQ(ui->transform()->Find(""), ui->transform());

  EXPECT_EQ(FindObjectOfType<Marker>(), m);
  // Passing true includes components on inactive objects, so the Marker on Hidden is counted too;
  // the search on the line above finds only the active one.
  EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(ui->GetComponentInChildren<Marker>(), m);
  // Results come in tree order: Top was created before Hidden under the same parent.
  EXPECT_EQ(ui->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{m, hm}));
  // The upward search begins at the component's own object, so a Marker finds itself.
  EXPECT_EQ(m->GetComponentInParent<Marker>(), m);
  // No ancestor holds an Other yet, which gives null; once canvas gets one, the same search finds
  // it one level up.
  EXPECT_EQ(top->GetComponentInParent<Other>(), nullptr);
  canvas->AddComponent<Other>();
  EXPECT_EQ(top->GetComponentInParent<Other>(), canvas->GetComponent<Other>());
  EXPECT_EQ(top->GetComponent<RectTransform>(), top->transform());
}

TEST_F(GameObjectTest, SiblingOrderAndReparenting) {
  Ref<GameObject> p = GameObject::Create("p");
  Ref<GameObject> a = GameObject::Create("a", p);
  Ref<GameObject> b = GameObject::Create("b", p);
  Ref<GameObject> c = GameObject::Create("c", p);
  // Joins the child names in sibling order, so one string comparison checks the whole order.
  auto names = [&] {
    std::string s;
    for (auto* t : p->transform()->children()) s += t->gameObject()->name();
    return s;
  };
  EXPECT_EQ(names(), "abc");
  a->transform()->SetAsLastSibling();
  EXPECT_EQ(names(), "bca");
  a->transform()->SetSiblingIndex(0);
  EXPECT_EQ(names(), "abc");
  // With three children the highest index is 2, so c stays where it already is.
  c->transform()->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(names(), "abc");
  EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);

  // A parent inside the moved subtree is refused.
  p->transform()->SetParent(a->transform());
  // Accepting the move would have made p its own ancestor. The refused call leaves p a root.
  EXPECT_EQ(p->parent(), nullptr);

  // Moving under an inactive parent disables; moving out enables again.
  Ref<GameObject> off = GameObject::Create("off");
  off->SetActive(false);
  // Added while b is still active, so the Marker starts enabled and only the change of parent can
  // switch it off.
  auto* m = b->AddComponent<Marker>();
  b->transform()->SetParent(off->transform());
  EXPECT_FALSE(m->isActiveAndEnabled());
  EXPECT_EQ(names(), "ac");
  b->transform()->SetParent(nullptr);
  EXPECT_TRUE(m->isActiveAndEnabled());
  // A null parent turns b into a root, placed after the existing roots p and off.
  EXPECT_EQ(scene_->roots().back(), b->transform());
}

TEST_F(GameObjectTest, SendMessageReachesRegisteredHandlers) {
  struct Receiver : Component {
    std::vector<std::string> got;
    void Awake() override {
      // The handler is registered in Awake, which runs inside AddComponent because the object is
      // active. SendMessage can therefore reach it without a frame having passed.
      RegisterMessage("LoginCallback", [this](const std::string& t) { got.push_back(t); });
    }
  };
  auto* r = GameObject::Create("GameManagers")->AddComponent<Receiver>();
  EXPECT_TRUE(SendMessage("GameManagers", "LoginCallback", "{\"code\":0}"));
  // Delivery needs both an object of that name and a handler for that message; if either is
  // missing the call returns false and nothing is recorded.
  EXPECT_FALSE(SendMessage("GameManagers", "Unknown", "x"));
  EXPECT_FALSE(SendMessage("Nobody", "LoginCallback", "x"));
  EXPECT_EQ(r->got, (std::vector<std::string>{"{\"code\":0}"}));
}

// Has both kinds of field: count and title are plain values written by SetField, while closeBtn,
// marker and rows are references that BindField resolves from paths in the object tree.
struct Bound : Component {
  int count = 0;
  std::string title;
  Ref<GameObject> closeBtn;
  Ref<Marker> marker;
  std::vector<Ref<RectTransform>> rows;
  // The strings are the names used in JSON. A field left out of this table cannot be set or bound
  // by name.
  static void DescribeFields(FieldTable<Bound>& f) {
    f.Field("count", &Bound::count)
        .Field("title", &Bound::title)
        .Field("closeBtn", &Bound::closeBtn)
        .Field("marker", &Bound::marker)
        .Field("rows", &Bound::rows);
  }
};
REGISTER_COMPONENT(Bound);

TEST_F(GameObjectTest, RegistryCreatesByNameAndBindsFields) {
  using json = nlohmann::ordered_json;
  Ref<GameObject> root = GameObject::Create("Window");
  Ref<GameObject> bg = GameObject::Create("Bg", root);
  Ref<GameObject> btn = GameObject::Create("CloseBtn", bg);
  btn->AddComponent<Marker>();
  GameObject::Create("Row", bg);

  const ComponentType* type = ComponentRegistry::Find("Bound");
  ASSERT_NE(type, nullptr);
  // The cast is valid because the name "Bound" was registered for exactly this type. Create also
  // attaches the new component to root.
  auto* c = static_cast<Bound*>(ComponentRegistry::Create("Bound", *root));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(root->GetComponent<Bound>(), c);
  std::string error;
  RectTransform& rt = *root->transform();
  EXPECT_TRUE(type->SetField(*c, "count", json(3), error)) << error;
  EXPECT_TRUE(type->SetField(*c, "title", json("hi"), error)) << error;
  // Paths are resolved from rt, the transform of root, so they leave out the name "Window" itself.
  EXPECT_TRUE(type->BindField(*c, "closeBtn", json("Bg/CloseBtn"), rt, error)) << error;
  // The same path serves both references: a GameObject field takes the object found there, a
  // component field takes the matching component on it.
  EXPECT_TRUE(type->BindField(*c, "marker", json("Bg/CloseBtn"), rt, error)) << error;
  EXPECT_TRUE(type->BindField(*c, "rows", json::array({"Bg/Row", "Bg"}), rt, error)) << error;
  EXPECT_EQ(c->count, 3);
  EXPECT_EQ(c->title, "hi");
  EXPECT_EQ(c->closeBtn, btn.get());
  EXPECT_EQ(c->marker, btn->GetComponent<Marker>());
  ASSERT_EQ(c->rows.size(), 2u);
  // The list keeps the order of the paths, so the second entry is Bg, although Bg is the parent of
  // Row.
  EXPECT_EQ(c->rows[1], bg->transform());

  // One refused assignment: bind chooses between BindField and SetField, and inError is a piece of
  // text the message must contain.
  struct Bad {
    const char* field;
    json value;
    bool bind;
    const char* inError;
  };
  for (const Bad& b : std::vector<Bad>{
           {"count", json("three"), false, "Bound.count"},
           {"nope", json(1), false, "no field nope"},
           {"closeBtn", json("Bg/Missing"), true, "\"Bg/Missing\""},
           {"marker", json("Bg"), true, "lacks the component"},
           {"rows", json("Bg"), true, "list of paths"},
           {"count", json("Bg"), true, "is a value"},
       }) {
    // Cleared for each case, so a message left by the previous one cannot satisfy the check.
    error.clear();
    bool ok = b.bind ? type->BindField(*c, b.field, b.value, rt, error)
                     : type->SetField(*c, b.field, b.value, error);
    EXPECT_FALSE(ok) << b.field;
    EXPECT_NE(error.find(b.inError), std::string::npos) << error;
  }
  EXPECT_EQ(c->count, 3);  // a failed set leaves the field alone
  EXPECT_EQ(ComponentRegistry::Create("NoSuchType", *root), nullptr);
}

}  // namespace

namespace {

struct Placed : engine::Component {
  engine::Vector2 offset;
  static void DescribeFields(engine::FieldTable<Placed>& f) { f.Field("offset", &Placed::offset); }
};
REGISTER_COMPONENT(Placed);

// A vector may be written as [x, y] or as {"x": .., "y": ..}. A string, a list of one number, an
// object without y and a list of strings are refused, and the last good value stays.
TEST_F(GameObjectTest, VectorFieldsTakeArrayOrObject) {
  using json = nlohmann::ordered_json;
  auto go = GameObject::Create("p");
  auto* c = static_cast<Placed*>(ComponentRegistry::Create("Placed", *go));
  const ComponentType* type = ComponentRegistry::Find("Placed");
  std::string error;
  EXPECT_TRUE(type->SetField(*c, "offset", json::array({1.5, -2}), error)) << error;
  EXPECT_EQ(c->offset, Vector2(1.5f, -2.f));
  EXPECT_TRUE(type->SetField(*c, "offset", json{{"x", 3}, {"y", 4}}, error)) << error;
  EXPECT_EQ(c->offset, Vector2(3.f, 4.f));
  for (const json& bad : {json("1,2"), json::array({1}), json{{"x", 1}}, json::array({"a", "b"})})
    EXPECT_FALSE(type->SetField(*c, "offset", bad, error)) << bad.dump();
  EXPECT_EQ(c->offset, Vector2(3.f, 4.f));
}

}  // namespace

namespace {

// Uses plain TEST rather than the fixture, so the two scenes made here are the only ones this test
// adds. Destroying the older one first must not disturb which scene is current.
TEST(Scene, CurrentIsTheNewestLiveSceneWhateverOrderTheyGo) {
  auto a = std::make_unique<engine::Scene>();
  auto b = std::make_unique<engine::Scene>();
  EXPECT_EQ(&engine::Scene::Current(), b.get());
  a.reset();  // out of order
  EXPECT_EQ(&engine::Scene::Current(), b.get());
  b.reset();
  // Back to the default scene, which is alive and usable.
  auto go = engine::GameObject::Create("in default");
  EXPECT_EQ(engine::GameObject::Find("in default"), go.get());
  // The default scene outlives this test, so the object is removed by hand to leave nothing in it
  // for later lookups.
  engine::DestroyImmediate(go);
}

}  // namespace
