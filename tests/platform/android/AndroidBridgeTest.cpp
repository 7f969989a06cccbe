#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AndroidPluginRegistry.h"

using namespace engine;

namespace {

// Serves as registry key, as the className() of the objects and as part of the error texts, so the
// literal in the "unknown method" case must change with it.
constexpr const char* kPlugin = "test.plugin.GamePlugin";
// Registered below without a constructor, which the "no constructor" case relies on.
constexpr const char* kApp = "test.game.android.MyApplication";

// A plugin as a later layer would provide it: a singleton object with instance
// methods, a static getter, a static field, a constructor and a listener slot.
class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plugin_ = std::make_shared<AndroidPluginObject>(kPlugin);
    plugin_->Method("GetLanguage", [](const AndroidArgs&) { return AndroidValue("zh"); })
        .Method("Dp2Px", [](const AndroidArgs& a) { return AndroidValue(a.Int(0) * 3); })
        .Method("ShowTips",
                [this](const AndroidArgs& a) {
                  // Throws on a wrong argument count before anything is recorded: ShowTips with
                  // "a" alone ends in "takes 2 arguments" and leaves toasts_ as it was.
                  a.Expect(2);
                  toasts_.push_back(a.String(0) + "/" + std::to_string(a.Int(1)));
                  return AndroidValue();
                })
        .Method("Fails", [](const AndroidArgs&) -> AndroidValue { throw std::runtime_error("boom"); })
        .Field("density", 3.0f);
    // The getInstance lambda returns the one plugin_ of this fixture, so handles obtained through
    // it share an object, while the constructor builds a new one per call.
    AndroidPluginRegistry::Define(kPlugin)
        .StaticMethod("getInstance", [this](const AndroidArgs&) { return AndroidValue(plugin_); })
        .StaticMethod("getAndroidMetaData",
                      [](const AndroidArgs& a) {
                        return AndroidValue(a.String(0) == "ZVChannelID" ? "desktop" : "");
                      })
        .StaticMethod("Nothing", [](const AndroidArgs&) { return AndroidValue(); })
        .StaticField("VERSION", 7)
        .Constructor([](const AndroidArgs& a) {
          // A constructed object has just the "name" field; the methods and the density set on
          // plugin_ are not on it.
          auto o = std::make_shared<AndroidPluginObject>(kPlugin);
          o->Field("name", a.String(0));
          return o;
        });
    AndroidPluginRegistry::Define(kApp).StaticMethod("setStateListener",
                                                     [this](const AndroidArgs& a) {
                                                       // Proxy(0) throws when the argument is no proxy, as
                                                       // with the 5 passed further down. The shared pointer
                                                       // keeps the listener alive after the call that
                                                       // delivered it.
                                                       listener_ = a.Proxy(0);
                                                       return AndroidValue();
                                                     });
  }
  // The registered lambdas capture the fixture's address, so a name left behind could call into a
  // destroyed fixture. One test has already removed kPlugin itself by this point, so removing an
  // absent name must stay harmless.
  void TearDown() override {
    AndroidPluginRegistry::Remove(kPlugin);
    AndroidPluginRegistry::Remove(kApp);
  }

  std::shared_ptr<AndroidPluginObject> plugin_;
  std::vector<std::string> toasts_;
  std::shared_ptr<AndroidJavaProxy> listener_;
};

class StateListener : public AndroidJavaProxy {
 public:
  StateListener() : AndroidJavaProxy("test.game.android.ApplicationStateListener") {
    // The one method this proxy answers; invoking another name on it throws, which the
    // onBackground check depends on.
    Handle("onForeground", [this](const AndroidArgs&) {
      ++foregrounds;
      return AndroidValue();
    });
  }
  // Atomic because the handler runs on the plugin's thread while the test reads the count from its
  // own.
  std::atomic<int> foregrounds{0};
};

}  // namespace

TEST_F(BridgeTest, StaticAndInstanceCallsReachThePlugin) {
  AndroidJavaClass cls(kPlugin);
  AndroidJavaObject instance = cls.CallStatic<AndroidJavaObject>("getInstance");
  ASSERT_FALSE(instance.isNull());
  EXPECT_EQ(instance.className(), kPlugin);
  EXPECT_EQ(instance.Call<std::string>("GetLanguage"), "zh");
  EXPECT_EQ(instance.Call<int>("Dp2Px", 10), 30);
  EXPECT_EQ(instance.Call<int64_t>("Dp2Px", 2), 6);  // int widens to long
  instance.Call("ShowTips", "Debug模式", 1);
  EXPECT_EQ(toasts_, std::vector<std::string>{"Debug模式/1"});
  // The field holds the float 3.0f; reading it as double widens it, just as int widens to long
  // above.
  EXPECT_EQ(instance.Get<double>("density"), 3.0);
  EXPECT_EQ(cls.CallStatic<std::string>("getAndroidMetaData", std::string("ZVChannelID")), "desktop");
  EXPECT_EQ(cls.CallStatic<std::string>("Nothing"), "");  // a null String reads as ""
  // The same empty result read as an object gives a null handle instead of an error; the throw
  // comes when a method is called on such a handle.
  EXPECT_TRUE(cls.CallStatic<AndroidJavaObject>("Nothing").isNull());
  EXPECT_EQ(cls.GetStatic<int>("VERSION"), 7);
  // The write goes to the registered class, not to this handle, so the separate handle made on the
  // next line reads 8.
  cls.SetStatic("VERSION", 8);
  EXPECT_EQ(AndroidJavaClass(kPlugin).GetStatic<int>("VERSION"), 8);
  AndroidJavaObject made(kPlugin, "made");
  EXPECT_EQ(made.Get<std::string>("name"), "made");
}

TEST_F(BridgeTest, MissingPluginsAndMembersThrowBridgeErrors) {
  // "part" is a fragment that must occur in the exception's text; the remaining wording is free to
  // change.
  struct Case { const char* what; std::function<void()> call; const char* part; };
  AndroidJavaObject instance = AndroidJavaClass(kPlugin).CallStatic<AndroidJavaObject>("getInstance");
  for (const Case& c : std::vector<Case>{
           {"unknown class", [] { AndroidJavaClass("cn.nowhere.Plugin"); }, "ClassNotFoundException"},
           {"unknown static", [] { AndroidJavaClass(kPlugin).CallStatic("nope"); }, "no static method"},
           {"unknown method", [&] { instance.Call("nope"); }, "no method test.plugin.GamePlugin.nope"},
           {"unknown field", [] { AndroidJavaClass(kPlugin).GetStatic<int>("NOPE"); }, "NoSuchFieldError"},
           {"wrong result type", [&] { instance.Call<int>("GetLanguage"); }, "expected int, got String"},
           {"narrowing result", [] { AndroidJavaClass(kPlugin).GetStatic<bool>("VERSION"); }, "expected boolean"},
           {"wrong argument type", [&] { instance.Call<int>("Dp2Px", "ten"); }, "argument 0: expected int"},
           {"missing argument", [&] { instance.Call<int>("Dp2Px"); }, "missing argument 0"},
           {"argument count", [&] { instance.Call("ShowTips", "a"); }, "takes 2 arguments"},
           {"failure inside", [&] { instance.Call("Fails"); }, "Fails failed: boom"},
           {"null object", [] { AndroidJavaObject().Call("GetLanguage"); }, "NullPointerException"},
           {"no constructor", [] { (void)AndroidJavaObject(std::string(kApp)); }, "no constructor"},
       }) {
    // An exception of another type is not caught here and fails the whole test. That also checks
    // that the std::runtime_error("boom") from Fails is wrapped in the bridge's own type. A call
    // that does not throw is reported, and the loop goes on.
    try {
      c.call();
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const AndroidJavaException& e) {
      EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST_F(BridgeTest, ProxiesImplementJavaInterfacesForPlugins) {
  auto listener = std::make_shared<StateListener>();
  AndroidJavaClass(kApp).CallStatic("setStateListener", listener);
  // Compares pointers: the plugin must receive the very proxy object that was passed, or the count
  // checked below would belong to another listener.
  ASSERT_EQ(listener_, listener);
  EXPECT_EQ(listener_->javaInterface(), "test.game.android.ApplicationStateListener");
  // The plugin calls back from its own thread, as on a phone.
  std::thread android([&] { listener_->Invoke("onForeground", {}); });
  // Joining first makes sure the callback has finished before the count is read.
  android.join();
  EXPECT_EQ(listener->foregrounds.load(), 1);
  EXPECT_THROW(listener_->Invoke("onBackground", {}), AndroidJavaException);
  // A plugin that wants a proxy and gets something else reports it.
  EXPECT_THROW(AndroidJavaClass(kApp).CallStatic("setStateListener", 5), AndroidJavaException);
}

TEST_F(BridgeTest, HandlesOutliveTheRegistration) {
  AndroidJavaClass cls(kPlugin);
  AndroidJavaObject instance = cls.CallStatic<AndroidJavaObject>("getInstance");
  // Removing the name only stops new lookups. Both handles made before it keep working, the static
  // field included, while constructing another handle for the name throws.
  AndroidPluginRegistry::Remove(kPlugin);
  EXPECT_EQ(instance.Call<std::string>("GetLanguage"), "zh");
  EXPECT_EQ(cls.GetStatic<int>("VERSION"), 7);
  EXPECT_THROW(AndroidJavaClass{kPlugin}, AndroidJavaException);
}
