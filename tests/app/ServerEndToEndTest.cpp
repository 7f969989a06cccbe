// The whole app headless against a local configuration host and red-packet server
// (strategy B): configuration in, registration, a seeded game with a level pass that
// reaches the server, the hammer bought with a simulated rewarded video, a full board and
// a continue on the lose panel. The game is recorded in-process with the real board and
// panels; what only the app shows (the splash, the red-packet windows, the ad screen) gets
// taps written for the binary alone, at frames where the recording waits.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/SimulatedAdScreen.h"
#include "app/ScriptedGame.h"
#include "config-host/ConfigHost.h"
#include "game/GameConfig.h"
#include "game/GameScreenInset.h"
#include "game/LoseWindow.h"
#include "game/LevelUpgradeWindow.h"
#include "game/StateDump.h"
#include "game/UIManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "redpacket-server/RedPacketServer.h"

namespace game::test {
namespace {

// Rewarded videos held open until the script's close tap; other ads show nothing.
class HeldVideos : public AdsBridge {
 public:
  bool ShowRewardVideo(std::string_view position, std::function<void()> onClose, std::function<void()>) override {
    positions.emplace_back(position);
    pending = std::move(onClose);
    return true;
  }
  bool ShowInterstitialVideo(std::string_view position) override {
    ADD_FAILURE() << "unexpected interstitial " << position;
    return false;
  }
  std::vector<std::string> positions;
  std::function<void()> pending;
};

// The first component of a type in a layout document.
const engine::json* FindComponent(const engine::json& node, const std::string& type) {
  if (node.contains("components"))
    for (const engine::json& c : node["components"])
      if (c.value("type", "") == type) return &c;
  if (node.contains("children"))
    for (const engine::json& child : node["children"])
      if (const engine::json* c = FindComponent(child, type)) return c;
  return nullptr;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keys of the red-packet server, from the same settings the app reads.
std::string Key(const char* file, const char* key) {
  std::optional<engine::json> doc = engine::ParseJson(ReadFile(std::string(TEST_DATA_DIR) + "/Configs/" + file));
  return doc && doc->contains(key) ? (*doc)[key].get<std::string>() : std::string();
}

class ServerEndToEndTest : public ScriptedGame {
 protected:
  ServerEndToEndTest() : ScriptedGame("e2e-servers") {
    rpserver::ServerOptions options;
    options.strategy = "B";
    options.transportKey = Key("RedPacketSettings.json", "transportKey");
    options.signKey = Key("AppConfig.json", "quviMd5Key");
    server_ = std::make_unique<rpserver::RedPacketServer>(options);
    // Interstitials and the rating prompt stay out of the way of the scripted game.
    config_.triggerInvByUpgrade = config_.triggerInvByLose = config_.triggerComment = 1000;

    GameServices& s = GameServices::Current();
    s.ads = &ads_;
    s.gameConfig = [this]() -> const GameConfig& { return config_; };
    if (!engine::SpriteAtlas::Get().Has("white"))
      engine::SpriteAtlas::Get().Load(engine::Paths::Join(TEST_DATA_DIR, "Sprites"), 1.f);
    UIManager::ResetInstanceForTests();
    ui_ = UIManager::Instance();
    s.panels = ui_;
    StartGame();
  }
  ~ServerEndToEndTest() override {
    UIManager::ResetInstanceForTests();
    host_.Stop();
    server_->Stop();
  }

  // The built-in configuration with red packets on at the local server, and the
  // in-process game's switches.
  std::string ServedDocument(const std::string& serverUrl) const {
    std::optional<engine::json> doc =
        engine::ParseJson(ReadFile(std::string(TEST_DATA_DIR) + "/Configs/GameConfig/GameConfig.json"));
    EXPECT_TRUE(doc);
    for (engine::json& c : (*doc)["configs"]) {
      engine::json& rp = c["redPacketConfig"];
      rp["isOpenRedEnvelope"] = true;
      rp["redPacketServerUrl"] = engine::json::array({serverUrl});
      rp["showImageCPInterval"] = 0;
      rp["isForceWechatLogin"] = true;
      c["triggerRedNeedCount"] = passes_.triggerRedNeedCount();
      c["triggerInvByUpgrade"] = config_.triggerInvByUpgrade;
      c["triggerInvByLose"] = config_.triggerInvByLose;
      c["triggerComment"] = config_.triggerComment;
    }
    return doc->dump();
  }

  // Window-pixel centres of nodes of the app's own windows ({layout, node path}), placed
  // as the app places them on this window.
  std::vector<Vec2> LayoutPoints(const std::vector<std::pair<const char*, const char*>>& nodes) {
    std::vector<engine::Ref<engine::GameObject>> roots;
    for (const auto& [layout, path] : nodes) {
      std::string error;
      roots.push_back(engine::Instantiate(layout, nullptr, &error));
      EXPECT_TRUE(roots.back()) << error;
    }
    std::vector<Vec2> points;
    for (size_t i = 0; i < nodes.size(); ++i) {
      engine::RectTransform* node = roots[i] ? roots[i]->transform()->Find(nodes[i].second) : nullptr;
      engine::Canvas* canvas = roots[i] ? roots[i]->GetComponent<engine::Canvas>() : nullptr;
      EXPECT_TRUE(node && canvas) << nodes[i].first << ": no " << nodes[i].second;
      if (!node || !canvas) {
        points.push_back({});
        continue;
      }
      canvas->UpdateRootTransform();
      const engine::Vector2 c = (canvas->worldToScreen() * node->localToWorldMatrix()).Apply(node->rect().center());
      points.push_back({c.x, c.y});
    }
    for (auto& root : roots)
      if (root) engine::Destroy(root.get());
    return points;
  }
  static Vec2 ButtonPoint(engine::Button* button) {
    engine::Canvas* canvas = button ? button->GetComponentInParent<engine::Canvas>() : nullptr;
    if (!canvas) return {};
    engine::RectTransform* t = button->transform();
    const engine::Vector2 c = (canvas->worldToScreen() * t->localToWorldMatrix()).Apply(t->rect().center());
    return {c.x, c.y};
  }

  // A level-up panel opened by the last move: the player taps on.
  void CloseLevelPanel() {
    if (!ui_->levelPanel() || !ui_->levelPanel()->activeSelf()) return;
    Frames(30);
    Tap(ButtonPoint(ui_->levelWindow()->nextBtn));
    Frames(4);
    ASSERT_FALSE(ui_->levelPanel()->activeSelf()) << "the level-up panel did not close";
  }
  // The strategy-B head-up window keeps a band at the top of the window free of the game
  // screen, which then fits below it; the recording holds the same band.
  void HoldHeadUpBand() {
    std::optional<engine::json> layout = engine::ParseJson(ReadFile(std::string(TEST_DATA_DIR) + "/UI/Red2AutoWindow.json"));
    ASSERT_TRUE(layout);
    const engine::json* inset = FindComponent(*layout, "GameScreenInset");
    ASSERT_NE(inset, nullptr) << "the head-up window keeps no band";
    band_ = engine::GameObject::Create("HeadUpBand");
    band_->AddComponent<GameScreenInset>()->top = inset->value("top", 0.f);
  }

  // Plays a move and answers what it opens: the level-up panel, and in the app the
  // first-reward notice of the first level pass ever. The game is planned so that no
  // second pass (and its cash-reward window) comes.
  void PlayAndAnswer(int cell) {
    const size_t passes = passes_.passes.size();
    ASSERT_NO_FATAL_FAILURE(Play(cell));
    ASSERT_NO_FATAL_FAILURE(CloseLevelPanel());
    if (passes_.passes.size() == passes) return;
    ASSERT_EQ(passes_.passes.size(), 1u) << "a second level pass: pick a seed or plan without one";
    Comment("the first-reward notice of the level pass");
    Frames(30);
    ScriptOnlyTap(firstRewardOk_, 20);
  }

  std::unique_ptr<rpserver::RedPacketServer> server_;
  tools::ConfigHost host_;
  HeldVideos ads_;
  GameConfig config_;
  UIManager* ui_ = nullptr;
  engine::Ref<engine::GameObject> band_;
  Vec2 firstRewardOk_;
};

TEST_F(ServerEndToEndTest, RegisterPassHammerLoseAndContinueAgainstLocalServers) {
  const int port = server_->Start();
  ASSERT_GT(port, 0);
  host_.SetDocument(ServedDocument(server_->BaseUrl()));
  ASSERT_TRUE(host_.Start());
  const std::vector<Vec2> points = LayoutPoints({{"UI/LoadManager", "WxLoginBtn"},
                                                 {"UI/Red2GoalTipWindow", "Panel/Content/OkBtn"},
                                                 {"UI/Red2FirstRewardWindow", "Panel/Content/ConfirmBtn"}});
  const Vec2 weChatLogin = points[0], goalTipOk = points[1];
  firstRewardOk_ = points[2];
  const ads::SimulatedAdScreen::Circle adClose = ads::SimulatedAdScreen::CloseButton(kWidth, kHeight);

  Comment("seeded game " + std::to_string(kSeed) + " against local servers, recorded in-process");
  // The app: configuration, the splash (1 s), and the loading overlay's WeChat login,
  // which the configuration requires before registering.
  Frames(30);
  Comment("the WeChat login of the loading overlay");
  ScriptOnlyTap(weChatLogin, 30);
  ASSERT_NO_FATAL_FAILURE(HoldHeadUpBand());
  // Registration and tables; strategy B shows its goal tip over the board.
  Comment("the goal tip");
  ScriptOnlyTap(goalTipOk, 20);

  // Merges until the first level pass.
  while (passes_.passes.empty() && !grid_->model().Endgame()) {
    const int cell = FittingCell(true);
    ASSERT_GE(cell, 0);
    ASSERT_NO_FATAL_FAILURE(PlayAndAnswer(cell));
  }
  ASSERT_EQ(passes_.passes.size(), 1u) << "no level pass before the board filled";

  // The hammer: its video plays in the app, closed by a tap once its countdown is over;
  // then the first tile on the board goes.
  Comment("the hammer and its video");
  const engine::json hammerIdle = StateDump::ToJson(*grid_)["hammerTint"];
  Tap(grid_->buttonCentre(GridController::kHammerButton));
  ASSERT_EQ(ads_.positions, std::vector<std::string>{"prop_hammer"});
  EXPECT_EQ(grid_->propState(), GridController::PropState::HammerPending);
  Frames(40);
  ScriptOnlyTap({adClose.x, adClose.y}, 1);
  ASSERT_TRUE(ads_.pending);
  ads_.pending();
  Frames(10);
  ASSERT_EQ(grid_->propState(), GridController::PropState::HammerArmed);
  const int hammered = grid_->model().tiles().front();
  const int tilesBefore = int(grid_->model().tiles().size());
  Tap(CellCentre(hammered));
  Frames(20);
  ASSERT_EQ(grid_->propState(), GridController::PropState::Idle);
  ASSERT_EQ(int(grid_->model().tiles().size()), tilesBefore - 1);
  EXPECT_EQ(grid_->model().tileAt(hammered).uid, 0u);

  // Fill the board without merging where it can, so few passes and level-ups follow.
  int moves = 0;
  while (!grid_->model().Endgame() && moves++ < 200) {
    const int cell = FittingCell(false);
    ASSERT_GE(cell, 0);
    ASSERT_NO_FATAL_FAILURE(PlayAndAnswer(cell));
  }
  ASSERT_TRUE(grid_->model().Endgame());
  const engine::json lost = StateDump::ToJson(*grid_);
  Frames(30);
  ASSERT_TRUE(ui_->losePanel()->activeSelf());
  Comment("continue on the lose panel");
  Tap(ButtonPoint(ui_->loseWindow()->continueBtn));
  Frames(30);
  ASSERT_FALSE(ui_->losePanel()->activeSelf());
  const engine::json expected = StateDump::ToJson(*grid_);
  EXPECT_EQ(expected["tiles"].size(), 27u);
  EXPECT_FALSE(expected["lost"].get<bool>());
  EXPECT_EQ(expected["score"], lost["score"]);

  const std::string args = "--config \"remoteConfigUrl=" + host_.BaseUrl() +
                           "/GameConfig/cn.json?v={0}&t={1}\" --config app.waitNetwork=1 --config clock.startMs=1767000000000 --config ads.countdown=1"
                           " --config wechat.auth=allow";
  ASSERT_TRUE(RunBinary(args)) << command_;
  std::optional<engine::json> actual = Dump();
  ASSERT_TRUE(actual) << "no dump written";
  EXPECT_EQ((*actual)["tiles"], expected["tiles"]);
  EXPECT_EQ((*actual)["score"], expected["score"]);
  EXPECT_EQ((*actual)["bestScore"], expected["bestScore"]);
  EXPECT_EQ((*actual)["goalLevel"], expected["goalLevel"]);
  EXPECT_EQ((*actual)["playerLevel"], expected["playerLevel"]);
  EXPECT_EQ((*actual)["experience"], expected["experience"]);
  EXPECT_EQ((*actual)["prop"], "idle");
  EXPECT_EQ((*actual)["hammerTint"], hammerIdle) << "the hammer's armed tint is gone";
  EXPECT_EQ(*actual, expected);

  // The configuration was fetched from the host, with the app version and the clock.
  const std::vector<std::string> fetched = host_.Requests();
  ASSERT_FALSE(fetched.empty());
  EXPECT_EQ(fetched.front(), "/GameConfig/cn.json?t=1767000000000&v=1.0.0");

  // The server's record: one registration after the WeChat login, the tables, the level pass with the merges and
  // the player level the game counted, every request signed. The prop's video goes
  // through the game's own ad front, which reports no ad view to the server.
  std::vector<rpserver::SeenRequest> seen = server_->Seen();
  auto count = [&](const std::string& kind) {
    return std::count_if(seen.begin(), seen.end(), [&](const rpserver::SeenRequest& r) { return r.kind == kind; });
  };
  for (const rpserver::SeenRequest& r : seen) {
    EXPECT_TRUE(r.signOk) << r.path;
    EXPECT_EQ(r.status, 200) << r.path;
  }
  ASSERT_EQ(count("register"), 1);
  std::optional<engine::json> registered = engine::ParseJson(seen[0].json);
  ASSERT_TRUE(registered);
  EXPECT_EQ(seen[0].kind, "register") << "nothing is sent before the registration";
  EXPECT_NE((*registered)["code"], "") << "registered with the code of the WeChat login";
  EXPECT_EQ(count("initmodel"), 1);
  EXPECT_EQ(count("adcount"), 0);
  ASSERT_EQ(count("gamepass"), 1);
  auto pass = std::find_if(seen.begin(), seen.end(), [](const rpserver::SeenRequest& r) { return r.kind == "gamepass"; });
  EXPECT_EQ(pass->path, "/new/gamepass");
  std::optional<engine::json> body = engine::ParseJson(pass->json);
  ASSERT_TRUE(body);
  EXPECT_EQ((*body)["maxPassId"], passes_.passes[0].first);
  EXPECT_EQ((*body)["playerLevel"], passes_.passes[0].second);
  EXPECT_EQ((*body)["userType"], "B");
  EXPECT_NE((*body)["userID"], 0) << "the pass is sent as the registered player";
}

}  // namespace
}  // namespace game::test
