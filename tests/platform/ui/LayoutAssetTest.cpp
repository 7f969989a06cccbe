/*
 * Builds object trees from JSON layouts and checks the good path, where a controller has its
 * fields filled before Awake, and the failures, which must name the asset and the faulty field and
 * leave the scene as it was. Asset wraps inline JSON in a LayoutAsset, and Instantiate turns that
 * into live objects under the UIScene root. FixtureCtrl is registered by type name so that a
 * layout can ask for it, and its field table lists the keys a layout may set.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITestSupport.h"

namespace engine {
namespace {

using testing::UIScene;
using json = nlohmann::ordered_json;

// A controller reading its bound fields in Awake, as window controllers do.
class FixtureCtrl : public Component {
 public:
  // In the layout a Ref is written as a node path below the window, such as "Panel/CloseBtn", and
  // is resolved to the component of the field's type on that node.
  Ref<Button> closeBtn;
  std::vector<Ref<Text>> labels;
  int price = 0;
  bool sawFieldsInAwake = false;
  // Awake runs inside Instantiate, so it records what it saw for the test to read afterwards. If
  // binding came later, closeBtn would still be empty here.
  void Awake() override { sawFieldsInAwake = closeBtn && labels.size() == 2 && price == 7; }
  static void DescribeFields(FieldTable<FixtureCtrl>& f) {
    f.Field("closeBtn", &FixtureCtrl::closeBtn).Field("labels", &FixtureCtrl::labels).Field("price", &FixtureCtrl::price);
  }
};
REGISTER_COMPONENT(FixtureCtrl);

// The fixed path is what error messages have to mention. The parser throws on malformed text, so
// the cases below are valid JSON with wrong content.
LayoutAsset Asset(const char* text) {
  LayoutAsset a;
  a.path = "UI/TestWindow";
  a.root = json::parse(text);
  return a;
}

TEST(LayoutAssetTest, ControllerFieldsAreBoundByPathBeforeAwake) {
  UIScene ui;
  // The "set" key reaches into the included prefab by node path, component and field:
  // "Label/Text.text". "Sub" is inactive but still counts as the second label.
  auto go = Instantiate(Asset(R"({
    "name": "TestWindow", "rect": {"anchor": "stretch"},
    "components": [{"type": "FixtureCtrl", "closeBtn": "Panel/CloseBtn",
                    "labels": ["Panel/Title", "Panel/Sub"], "price": 7}],
    "children": [{"name": "Panel", "rect": {"size": [600, 400]},
      "children": [
        {"name": "CloseBtn", "prefab": "Prefabs/PillButtonGold", "set": {"Label/Text.text": "关闭"}},
        {"name": "Title", "components": [{"type": "Text", "text": "标题"}]},
        {"name": "Sub", "active": false, "components": [{"type": "Text", "text": "副标题"}]}]}]})"),
                        ui.root());
  // An ASSERT, because the lines below dereference the result.
  ASSERT_TRUE(go);
  auto* ctrl = go->GetComponent<FixtureCtrl>();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_TRUE(ctrl->sawFieldsInAwake);
  EXPECT_EQ(ctrl->closeBtn->gameObject()->name(), "CloseBtn");
  EXPECT_EQ(go->transform()->Find("Panel/CloseBtn/Label")->gameObject()->GetComponent<Text>()->text(), "关闭");
  EXPECT_FALSE(go->transform()->Find("Panel/Sub")->gameObject()->activeSelf());
  // A copy of a node built from a layout is rebuilt from it.
  auto copy = Instantiate(ctrl->closeBtn->gameObject(), go->transform());
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), ctrl->closeBtn->gameObject());
  EXPECT_NE(copy->GetComponent<Button>(), nullptr);
  // The text given through "set" survives the copy and does not fall back to the prefab's own.
  EXPECT_EQ(copy->transform()->Find("Label")->gameObject()->GetComponent<Text>()->text(), "关闭");
  // The last node of an included prefab is copied from its own node, not the including one.
  GameObject* label = go->transform()->Find("Panel/CloseBtn/Label")->gameObject();
  auto labelCopy = Instantiate(label, go->transform());
  ASSERT_TRUE(labelCopy);
  // A copy made from the including node would bring the button along, so its absence tells the two
  // apart.
  EXPECT_EQ(labelCopy->GetComponent<Button>(), nullptr);
  ASSERT_NE(labelCopy->GetComponent<Text>(), nullptr);
}

TEST(LayoutAssetTest, ErrorsFailTheLoadNameAssetAndFieldAndLeaveNothing) {
  UIScene ui;
  // Each layout has one fault, and expect is the part of the message that points at it. In the
  // second, the node "Title" exists but carries a Text where a Button is wanted, which counts as
  // an error on closeBtn just like a missing node.
  struct Case {
    const char* layout;
    const char* expect;
  } cases[] = {
      {R"({"name":"W","components":[{"type":"FixtureCtrl","closeBtn":"Nope/Btn"}]})", "closeBtn"},
      {R"({"name":"W","components":[{"type":"FixtureCtrl","closeBtn":"Title"}],
           "children":[{"name":"Title","components":[{"type":"Text"}]}]})", "closeBtn"},
      {R"({"name":"W","components":[{"type":"NoSuchThing"}]})", "unknown component \"NoSuchThing\""},
      {R"({"name":"W","components":[{"type":"Image","sprite":"no_such_sprite"}]})", "Image.sprite"},
      {R"({"name":"W","components":[{"type":"Text","fontSize":"big"}]})", "Text.fontSize"},
      {R"({"name":"W","components":[{"type":"Image","colour":"#FFFFFF"}]})", "no field \"colour\""},
      {R"({"name":"W","rect":{"anchor":"middle"}})", "rect.anchor"},
      {R"({"name":"W","children":[{"name":"B","prefab":"Prefabs/Missing"}]})", "Prefabs/Missing"},
      {R"({"name":"W","children":[{"name":"B","prefab":"Prefabs/Badge","set":{"Nope/Text.text":"1"}}]})", "no node \"Nope\""},
  };
  for (const Case& c : cases) {
    // Taken before each attempt: a load that fails halfway must also remove the objects it had
    // already made.
    size_t before = Scene::Current().objectCount();
    std::string err;
    auto go = Instantiate(Asset(c.layout), ui.root(), &err);
    EXPECT_FALSE(go) << c.layout;
    EXPECT_NE(err.find("UI/TestWindow"), std::string::npos) << err;
    EXPECT_NE(err.find(c.expect), std::string::npos) << err;
    EXPECT_EQ(Scene::Current().objectCount(), before) << c.layout;
  }
  std::string err;
  // A missing name and names that climb with ".." give an empty result.
  EXPECT_FALSE(Instantiate("UI/NotThere", ui.root(), &err));
  EXPECT_FALSE(Instantiate("../etc/passwd", ui.root(), &err));
  EXPECT_FALSE(Resources::LoadText("../../etc/passwd"));
}

}  // namespace
}  // namespace engine
