/*
 * Runs an HTTP server on a background thread and turns each POST into a handler call on a player's
 * JSON account. Start registers the routes, binds and launches the thread; Handle then decodes,
 * verifies, routes, applies a scripted fault, runs the handler, encodes its reply and has Finish
 * record the request. Handlers change the account in place and return the reply object. One mutex
 * guards accounts, faults, the request record and the random generator, so handlers run one at a
 * time. Methods that take the lock themselves, Finish among them, must be called without it. Stop
 * has to wake stalled requests before it joins the thread.
 */
#pragma once
// Local red-packet server on 127.0.0.1 for tests and desktop runs. It checks
// each request's signature, unscrambles the body, answers every request of the
// message catalogue from a small in-memory account store, and can be scripted
// to fail, stall or answer with bad data. Tests embed it directly; the
// redpacket-server executable wraps it with command-line switches.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "redpacket-server/ServerCodec.h"
#include "redpacket-server/ServerTables.h"

namespace rpserver {

// Where a fault strikes decides what happens to the account. Status500 is answered before the
// handler runs, so nothing changes. NotBase64, NoTimestamp, Tips, BadJson and Empty spoil the
// reply after the handler ran, so a reward is already booked although the client cannot read it.
// Stall delays the handler by at most stallMs and then answers normally, unless the server stops
// first.
enum class FaultKind {
  None,
  Status500,     // HTTP 500, empty body
  Stall,         // hold the reply until the client gives up (or the server stops)
  NotBase64,     // a body that does not unscramble into Base64
  NoTimestamp,   // a good body without the "servertimestamp" header
  Tips,          // a well-formed reply whose text carries "TIPS"
  BadJson,       // Base64 of text that is not JSON
  Empty,         // an empty body
};

// Several names map to one kind ("500" and "fail"). An unknown name gives None; queued as a fault,
// None still matches requests and uses up its count, but lets them through unspoiled.
inline FaultKind ParseFaultKind(const std::string& name) {
  if (name == "500" || name == "fail") return FaultKind::Status500;
  if (name == "stall") return FaultKind::Stall;
  if (name == "notbase64") return FaultKind::NotBase64;
  if (name == "notimestamp") return FaultKind::NoTimestamp;
  if (name == "tips") return FaultKind::Tips;
  if (name == "badjson") return FaultKind::BadJson;
  if (name == "empty") return FaultKind::Empty;
  return FaultKind::None;
}

struct Fault {
  FaultKind kind = FaultKind::None;
  // Compared with the path after Handle has dropped one leading "/": a request for "/register" is
  // seen as "register", so the text "/register" would not hit it while "register" does.
  std::string path;  // a request is hit when its path contains this text; empty: every path
  // TakeFault counts down positive values only, so 0 lasts just like -1.
  int count = -1;    // replies still to spoil; -1: for good
};

// strategy and failTips can change while serving and are read under the server's mutex. Handle
// reads the two keys without the lock, which holds because nothing writes them after construction.
struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  // Letter given to accounts created from now on; an existing account keeps the letter stored in
  // its "userType".
  std::string strategy = "B";
  std::string transportKey;
  std::string signKey;
  std::string failTips;  // refusal text put into register replies
  // Longest time a Stall fault holds a request. A client timeout under test has to be shorter than
  // this, or the client receives the normal reply late instead of timing out.
  int stallMs = 15000;
  bool verbose = false;
};

// One request as the server saw it, for tests to inspect.
struct SeenRequest {
  std::string path;   // as received, leading "/" included
  std::string kind;   // catalogue operation, e.g. "gamepass"; empty when unknown
  std::map<std::string, std::string> headers;
  // Stays empty when the request was refused with 400, because it is filled in after the body has
  // decoded and parsed as an object.
  std::string json;   // the unscrambled body text
  bool signOk = false;
  int status = 0;     // HTTP status answered
};

class RedPacketServer {
 public:
  explicit RedPacketServer(ServerOptions options) : options_(std::move(options)) {}
  // The serving thread uses the members, and destroying a joinable std::thread ends the process,
  // so the thread must be joined before the members go.
  ~RedPacketServer() { Stop(); }
  RedPacketServer(const RedPacketServer&) = delete;
  RedPacketServer& operator=(const RedPacketServer&) = delete;

  // Binds and starts serving on a thread; returns the port, or -1.
  int Start() {
    // One request per connection, so stopping never waits on an idle keep-alive.
    server_.set_keep_alive_max_count(1);
    // httplib tries handlers in the order they were registered, so the control path must come
    // before the catch-all pattern below; otherwise Handle would take it and refuse its plain JSON
    // as an unreadable body.
    server_.Post("/__control", [this](const httplib::Request& req, httplib::Response& res) {
      Control(req, res);
    });
    server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      Handle(req, res);
    });
    // Binding happens on the caller's thread, so a port in use is reported as -1 straight away and
    // the real port is known before the serving thread starts. With port 0 the system picks a free
    // one.
    int port = options_.port == 0 ? server_.bind_to_any_port(options_.host)
                                  : (server_.bind_to_port(options_.host, options_.port)
                                         ? options_.port
                                         : -1);
    if (port <= 0) return -1;
    port_ = port;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the accept loop runs would be lost and Stop would hang.
    while (!server_.is_running()) std::this_thread::yield();
    return port;
  }

  // Raising stopping_ under the mutex and notifying comes first: a request held by a Stall fault
  // would otherwise keep its handler busy, and the join would wait for it up to stallMs. Calling
  // Stop again is harmless, since the thread is no longer joinable after the first join.
  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    stallWake_.notify_all();
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }

  int port() const { return port_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Scripting, safe from any thread.
  void SetStrategy(const std::string& letter) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Affects accounts created later. Requests for an existing account go on using that account's
    // own letter.
    options_.strategy = letter;
  }
  void SetFailTips(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    options_.failTips = text;
  }
  void AddFault(Fault fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Faults are kept in order and TakeFault uses the first that matches, so an earlier fault with
    // an empty path hides the ones added after it until its count runs out.
    faults_.push_back(std::move(fault));
  }
  void ClearFaults() {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.clear();
  }
  // Fixes the "servertimestamp" of replies (0: the server's clock).
  void SetServerTime(int64_t ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Changes the header value and the timestamp the reply is scrambled with, nothing else.
    // Handlers still take times such as countdowns from the real clock through NowMs.
    fixedServerTime_ = ms;
  }
  // Edits a stored account (by player id) before its next reply.
  void EditAccount(int64_t id, const std::function<void(Json&)>& edit) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = accounts_.find(id);
    // The callback runs with mutex_ held, and the mutex is not recursive: calling SetStrategy,
    // Seen or another locking method from inside it would deadlock. An unknown id is ignored and
    // the callback is not called.
    if (it != accounts_.end()) edit(it->second);
  }
  std::vector<SeenRequest> Seen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy, so a test can go through it while requests keep arriving.
    return seen_;
  }
  size_t SeenCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_.size();
  }

 private:
  using Handler = Json (RedPacketServer::*)(const Json& body, Json& account, const std::string& letter);

  // What a path leads to: the name stored in SeenRequest::kind and the member function that builds
  // the reply. Several paths may share one kind, as the five "wechatcash" entries do.
  struct Route {
    std::string kind;
    Handler handler;
  };

  // Paths matched whole, looked up before the prefixed ones. Handle drops one leading slash, so a
  // key that itself starts with "/" matches a request with two: "//d/turntable" arrives as
  // "/d/turntable", while "/d/turntable" becomes "d/turntable" and misses this table. Keep the
  // slashes of a key exactly as the client sends them.
  static const std::map<std::string, Route>& ExactRoutes() {
    static const std::map<std::string, Route> routes = {
        {"register", {"register", &RedPacketServer::OnRegister}},
        {"login/v2", {"login", &RedPacketServer::OnLogin}},
        {"new/login", {"newlogin", &RedPacketServer::OnNewLogin}},
        {"c/init/simple_models", {"initmodel", &RedPacketServer::OnInitModel}},
        {"/d/init/simple_models", {"initmodel", &RedPacketServer::OnInitModel}},
        {"/e/init/simple_modules", {"initmodel", &RedPacketServer::OnInitModel}},
        {"/f/init/simple_modules", {"initmodel", &RedPacketServer::OnInitModel}},
        {"init/simple/models", {"initmodel", &RedPacketServer::OnInitModel}},
        {"c/bind/wechat", {"bindwechat", &RedPacketServer::OnBindWechat}},
        {"d/bind/wechat", {"bindwechat", &RedPacketServer::OnBindWechat}},
        {"e/bind/wechat", {"bindwechat", &RedPacketServer::OnBindWechat}},
        {"f/bind/wechat", {"bindwechat", &RedPacketServer::OnBindWechat}},
        {"bind/wechat", {"bindwechat", &RedPacketServer::OnBindWechat}},
        {"c/bubble/red", {"bubblered", &RedPacketServer::OnBubbleRed}},
        {"bubble/red", {"bubblered", &RedPacketServer::OnBubbleRed}},
        {"cash/v2", {"cash", &RedPacketServer::OnCash}},
        {"cash/record/v2", {"cashrecord", &RedPacketServer::OnCashRecord}},
        {"cash/trigger/v2", {"cashtrigger", &RedPacketServer::OnCashTrigger}},
        {"look/ad/v2", {"lookad", &RedPacketServer::OnLookAd}},
        {"/d/turntable", {"turntable", &RedPacketServer::OnTurnTable}},
        {"/b/gold/convert", {"convertgold", &RedPacketServer::OnConvertGold}},
        {"money/record", {"moneyrecord", &RedPacketServer::OnMoneyRecord}},
        {"/f/divide/record", {"dividerecord", &RedPacketServer::OnDivideRecord}},
        {"/log/out", {"logout", &RedPacketServer::OnLogout}},
        {"c/target/reward", {"target/reward", &RedPacketServer::OnCTargetReward}},
        {"/c/play/single_draw", {"singledraw", &RedPacketServer::OnSingleDraw}},
        {"/e/receive/red", {"receivered", &RedPacketServer::OnReceiveRed}},
        {"e/red/trigger", {"redtrigger", &RedPacketServer::OnRedTrigger}},
        {"/f/increase/cash_num", {"addcashnum", &RedPacketServer::OnAddCashNum}},
        {"/f/receive/clock_reward", {"getdaka", &RedPacketServer::OnGetDaka}},
        {"/f/ad/divident", {"requestred", &RedPacketServer::OnRequestRed}},
        {"c/wechat/cash", {"wechatcash", &RedPacketServer::OnWechatCash}},
        {"/d/wechat/cash", {"wechatcash", &RedPacketServer::OnWechatCash}},
        {"/e/wechat/cash", {"wechatcash", &RedPacketServer::OnWechatCash}},
        {"/f/wechat/cash", {"wechatcash", &RedPacketServer::OnWechatCash}},
        {"wechat/cash", {"wechatcash", &RedPacketServer::OnWechatCash}},
        {"ad/counting", {"adcount", &RedPacketServer::OnAdCount}},
        {"/f/trackio", {"trackio", &RedPacketServer::OnEmpty}},
    };
    return routes;
  }

  // Paths sent behind the strategy prefix ("c/", "d/", "e/", "f/", "new/").
  static const std::map<std::string, Route>& PrefixedRoutes() {
    // The rest of the path after the prefix must equal the key. "/captcha/check" keeps its slash,
    // so it answers "new//captcha/check" and not "new/captcha/check".
    static const std::map<std::string, Route> routes = {
        {"cashdraw", {"cashdraw", &RedPacketServer::OnCashDraw}},
        {"double/reward", {"double/reward", &RedPacketServer::OnDoubleReward}},
        {"gamepass", {"gamepass", &RedPacketServer::OnGamePass}},
        {"drawtrigger", {"drawtrigger", &RedPacketServer::OnLotteryTrigger}},
        {"redrain", {"redrain", &RedPacketServer::OnRedRain}},
        {"signtrigger", {"signtrigger", &RedPacketServer::OnSignTrigger}},
        {"target/reward", {"target/reward", &RedPacketServer::OnTaskReward}},
        {"achieve", {"achieve", &RedPacketServer::OnTask}},
        {"/captcha/check", {"captcha", &RedPacketServer::OnCaptcha}},
    };
    return routes;
  }

  static std::string LetterPrefix(const std::string& letter) {
    if (letter == "C") return "c/";
    if (letter == "D") return "d/";
    if (letter == "E") return "e/";
    if (letter == "F") return "f/";
    return "new/";
  }

  // Wall-clock milliseconds since 1970, not affected by SetServerTime.
  int64_t NowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }

  void Log(const std::string& line) const {
    if (options_.verbose) std::fprintf(stderr, "[redpacket-server] %s\n", line.c_str());
  }

  // Scripts the running server with plain JSON: no scrambling, no signature, and no entry in
  // seen_. For example {"clear":true,"fault":"stall","path":"gamepass","count":2} drops the old
  // faults and stalls the next two game passes. It must not hold mutex_, because the setters it
  // calls each lock it.
  void Control(const httplib::Request& req, httplib::Response& res) {
    // With exceptions switched off a parse error gives a discarded value, which the next check
    // turns into 400.
    Json cmd = Json::parse(req.body, nullptr, false);
    if (cmd.is_discarded() || !cmd.is_object()) {
      res.status = 400;
      return;
    }
    if (cmd.contains("strategy")) SetStrategy(cmd["strategy"].get<std::string>());
    if (cmd.contains("failTips")) SetFailTips(cmd["failTips"].get<std::string>());
    // Clearing comes before adding, so one command can replace the whole fault list.
    if (cmd.value("clear", false)) ClearFaults();
    if (cmd.contains("fault")) {
      Fault f;
      f.kind = ParseFaultKind(cmd["fault"].get<std::string>());
      f.path = cmd.value("path", std::string());
      f.count = cmd.value("count", -1);
      AddFault(f);
    }
    res.set_content("{\"ok\":true}", "application/json");
  }

  // Takes the first fault that matches the path, using up one of its count.
  FaultKind TakeFault(const std::string& path) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
      // An empty path skips this test and so matches every request. The caller must hold mutex_.
      if (!it->path.empty() && path.find(it->path) == std::string::npos) continue;
      FaultKind kind = it->kind;
      // With count 2 the first hit leaves 1 and the second reaches 0 and removes the entry. The
      // erase invalidates the iterator, which is why kind is copied beforehand and the loop is
      // left right away.
      if (it->count > 0 && --it->count == 0) faults_.erase(it);
      return kind;
    }
    return FaultKind::None;
  }

  // Refusals come in a fixed order: 400 for an unreadable body, 403 for a bad signature, 404 for
  // an unknown path. None of them touches an account or uses up a fault, but each is recorded
  // through Finish.
  void Handle(const httplib::Request& req, httplib::Response& res) {
    SeenRequest seen;
    seen.path = req.path;
    for (const char* name : {"gamePackage", "deviceudid", "timestamp", "sign", "token", "apiver",
                             "Content-Type", "Expect"})
      if (req.has_header(name)) seen.headers[name] = req.get_header_value(name);

    std::string timestamp = req.get_header_value("timestamp");
    // The timestamp header takes part in the unscrambling, so a missing or altered one usually
    // shows up as an unreadable body.
    std::optional<std::string> json = DecodeBody(req.body, options_.transportKey, timestamp);
    Json body = json ? Json::parse(*json, nullptr, false) : Json();
    if (!json || body.is_discarded() || !body.is_object()) {
      Log("unreadable body on " + req.path);
      Finish(res, seen, 400);
      return;
    }
    seen.json = *json;
    int64_t userId = body.value("userID", int64_t(0));
    // Two conditions: the sign header must match the one computed from player id, body text,
    // timestamp and key, and the body's own "time" must print to exactly the header's text.
    // Without a "time" field the comparison is against "-1". The signature covers the decoded text
    // as received, so it must not be computed from a re-dumped Json, whose spacing and key order
    // could differ.
    seen.signOk = req.get_header_value("sign") ==
                      NetSign(userId, *json, std::strtoll(timestamp.c_str(), nullptr, 10),
                              options_.signKey) &&
                  std::to_string(body.value("time", int64_t(-1))) == timestamp;
    if (!seen.signOk) {
      Log("bad signature on " + req.path);
      Finish(res, seen, 403);
      return;
    }

    // Exactly one slash goes; a second one stays and is significant in the route tables.
    std::string path = req.path.size() > 0 && req.path[0] == '/' ? req.path.substr(1) : req.path;
    const Route* route = nullptr;
    auto exact = ExactRoutes().find(path);
    // The exact table wins. "c/target/reward" therefore reaches OnCTargetReward although the
    // prefix loop would also resolve it, to OnTaskReward.
    if (exact != ExactRoutes().end()) {
      route = &exact->second;
    } else {
      // No two of these prefixes can match the same path, so the loop needs no break.
      // "/e/gamepass" was cut to "e/gamepass", loses "e/" here and finds "gamepass".
      for (const char* prefix : {"new/", "c/", "d/", "e/", "f/"}) {
        std::string p(prefix);
        if (path.compare(0, p.size(), p) != 0) continue;
        auto it = PrefixedRoutes().find(path.substr(p.size()));
        if (it != PrefixedRoutes().end()) route = &it->second;
      }
    }
    if (!route) {
      Log("no such path " + req.path);
      Finish(res, seen, 404);
      return;
    }
    seen.kind = route->kind;

    std::unique_lock<std::mutex> lock(mutex_);
    // Taken after routing, so an unknown path does not use up a fault's count. The lock is held
    // from here until the reply object is complete.
    FaultKind fault = TakeFault(path);
    if (fault == FaultKind::Status500) {
      // Finish locks mutex_ itself, so the lock has to be released first or this thread would
      // deadlock.
      lock.unlock();
      Finish(res, seen, 500);
      return;
    }
    if (fault == FaultKind::Stall) {
      // wait_for releases the mutex while it waits, so other requests are still served during a
      // stall. When the time runs out without a stop, the code carries on to the normal reply.
      stallWake_.wait_for(lock, std::chrono::milliseconds(options_.stallMs),
                          [this] { return stopping_; });
      if (stopping_) {
        lock.unlock();
        Finish(res, seen, 503);
        return;
      }
    }

    Json reply;
    // Register finds or creates its account itself. Going through AccountFor for a new player
    // would create one account here and a second one in the handler.
    if (seen.kind == "register") {
      reply = OnRegister(body, Dummy(), options_.strategy);
    } else {
      Json& account = AccountFor(userId);
      // The account's own letter decides the reply, even after SetStrategy has changed the letter
      // for newcomers.
      std::string letter = account.value("userType", options_.strategy);
      reply = (this->*(route->handler))(body, account, letter);
    }
    // Read under the lock, because SetServerTime may run on another thread. The reply object is
    // separate from the account by now, so dumping and encoding need no lock.
    int64_t serverTime = fixedServerTime_ != 0 ? fixedServerTime_ : NowMs();
    lock.unlock();

    std::string replyText = reply.dump();
    if (fault == FaultKind::Tips) replyText = R"({"TIPS":"服务器繁忙,请稍后再试"})";
    if (fault == FaultKind::BadJson) replyText = "{not json";
    std::string st = std::to_string(serverTime);
    // Scrambled with the same timestamp text that goes into the header; the two must stay equal
    // for the client to decode the body. NotBase64 and Empty replace the result afterwards, so
    // they bypass the encoding, whereas Tips and BadJson went through it.
    std::string wire = EncodeBody(replyText, options_.transportKey, st);
    if (fault == FaultKind::NotBase64) wire = "*** this is not base64 ***";
    if (fault == FaultKind::Empty) wire.clear();
    if (fault != FaultKind::NoTimestamp) res.set_header("servertimestamp", st);
    res.set_content(wire, "text/plain");
    Log(req.path + " -> " + replyText.substr(0, 200));
    Finish(res, seen, 200);
  }

  // Takes mutex_, so callers must have let go of it. The entry is added before httplib sends the
  // response, so a test that has its reply finds the request in Seen(); a stalled request appears
  // there once its wait is over.
  void Finish(httplib::Response& res, SeenRequest& seen, int status) {
    res.status = status;
    seen.status = status;
    std::lock_guard<std::mutex> lock(mutex_);
    seen_.push_back(seen);
  }

  // Fills the account parameter for OnRegister, which ignores it. The one static object is shared,
  // so it must not be written to.
  Json& Dummy() {
    static Json none;
    return none;
  }

  // The account of a player id; an unknown id gets a fresh account.
  Json& AccountFor(int64_t id) {
    auto it = accounts_.find(id);
    if (it != accounts_.end()) return it->second;
    // The fresh account is stored under the next number from nextId_, not under the id that was
    // asked for.
    return CreateAccount(options_.strategy);
  }

  // Needs mutex_ held, as it uses nextId_ and accounts_. The letter is stored inside the account
  // and stays with it for later requests.
  Json& CreateAccount(const std::string& letter) {
    int64_t id = nextId_++;
    std::string token = Md5Hex("token" + std::to_string(id) + std::to_string(NowMs()));
    Json account = NewAccount(id, token, letter);
    account["userType"] = letter;
    if (letter == "B") {
      // The first packet can be opened at once, the others are counting.
      Json& readyAt = PacketReadyAt(account);
      // Times at which packets 2 and 3 may be opened, 150000 ms (two and a half minutes) and
      // 600000 ms (ten minutes) from now. Packet 1 has no entry, and a missing entry reads as 0,
      // which means ready.
      readyAt["2"] = NowMs() + 150000;
      readyAt["3"] = NowMs() + 600000;
      RefreshCountdowns(account);
    }
    // The assignment copies the local account into the map and yields a reference to the stored
    // one, which stays valid while other accounts are added.
    return accounts_[id] = account;
  }

  // Keeps amounts at two decimals so that binary fractions do not pile up: 0.1 + 0.2 gives
  // 0.30000000000000004 and comes back as 0.3.
  static double Round2(double v) { return std::round(v * 100.0) / 100.0; }

  // A whole number in [0, count).
  int Pick(int count) { return count <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, count - 1)(random_)); }

  // A random amount with two decimals; rounding can make it equal to high. Each call advances the
  // shared generator, so adding or removing one shifts all later draws of the run.
  double Reward(double low, double high) {
    std::uniform_real_distribution<double> dist(low, high);
    return Round2(dist(random_));
  }

  // Account JSON as the client knows it (without the server's own bookkeeping).
  static std::string AccountText(const Json& account) {
    // Works on a copy because the server still needs these fields. A new bookkeeping key must be
    // added to the list below, or it will be sent to the client.
    Json copy = account;
    copy.erase("userType");
    for (const char* key : {"_claimedDaily", "_claimedAchieve", "_packetReadyAt"}) copy.erase(key);
    return copy.dump();
  }

  // ---- handlers (mutex_ held) ----

  Json OnRegister(const Json& body, Json&, const std::string& strategy) {
    // A known userID gets its stored account back, and an unknown one, 0 included, gets a new
    // account whose id the client learns from the reply.
    int64_t id = body.value("userID", int64_t(0));
    auto it = accounts_.find(id);
    Json& account = it != accounts_.end() ? it->second : CreateAccount(strategy);
    std::string code = body.value("code", std::string());
    // Login code is used once: when openId is already set, a later code changes neither openId nor
    // nickName. The id is "wx" plus 16 hex digits of the code's MD5, so the same code gives the
    // same openId.
    if (!code.empty() && account["openId"].get<std::string>().empty()) {
      account["openId"] = "wx" + Md5Hex(code).substr(0, 16);
      account["nickName"] = "玩家" + std::to_string(account["id"].get<int64_t>());
    }
    std::string letter = account["userType"];
    // Must come before AccountText, so that the countdown list in the reply shows the seconds left
    // now and not those of the last request.
    RefreshCountdowns(account);
    Json r;
    r["indulgeState"] = false;
    r["userType"] = letter;
    // Strategy A gets a small five-field entity, the others the whole account. Both are sent as
    // JSON text inside a string, so the client has to parse userEntity a second time.
    if (letter == "A") {
      r["userEntity"] = Json{{"id", account["id"]},
                             {"hasRedPacket", true},
                             {"sumCash", account["currentMoney"]},
                             {"surplusTurntableNum", 3},
                             {"cashLimit", 30}}
                            .dump();
    } else {
      r["userEntity"] = AccountText(account);
    }
    Json modules = Json::array();
    if (letter == "C") modules = Json::array({"red88", "red100"});
    if (letter == "E") modules = Json::array({"dakaModule"});
    if (letter == "F") modules = Json::array({"dakaModule", "qiandaoModule"});
    r["subModuleList"] = modules;
    r["cashPage"] = letter == "D" ? CashPage("D") : Json::array();
    r["sub_user_type"] = letter + "1";
    r["failTips"] = options_.failTips;
    r["adTips"] = "";
    r["unlockSingleDraw"] = {{"aDrawUnlockLevel", 2},
                             {"aDrawUnlockType", 1},
                             {"bDrawUnlockLevel", 5},
                             {"bDrawUnlockType", 1}};
    return r;
  }

  Json OnLogin(const Json&, Json& account, const std::string&) {
    return {{"id", account["id"]},
            {"hasRedPacket", true},
            {"sumCash", account["currentMoney"]},
            {"surplusTurntableNum", 3},
            {"cashLimit", 30}};
  }

  Json OnNewLogin(const Json&, Json& account, const std::string&) {
    RefreshCountdowns(account);
    // Parsed back so that the reply is the object itself, unlike register, which sends the same
    // account as text.
    return Json::parse(AccountText(account));
  }

  Json OnInitModel(const Json&, Json&, const std::string& letter) { return InitModel(letter); }

  Json OnBindWechat(const Json& body, Json& account, const std::string&) {
    std::string code = body.value("code", std::string());
    // Overwrites an existing openId, while register sets it only when it is empty.
    account["openId"] = "wx" + Md5Hex(code).substr(0, 16);
    account["bindIcon"] = "http://127.0.0.1:" + std::to_string(port_) + "/head.png";
    return {{"bindIcon", account["bindIcon"]}, {"oldUserId", account["id"]}, {"openId", account["openId"]}};
  }

  // Credits current and lifetime money and returns the new balance, so that it can stand directly
  // in a reply. Entries of a braced list are evaluated left to right: anything that must show the
  // state before the payment has to be read earlier. An amount of 0 just reads the balance.
  // Withdrawals lower currentMoney and leave totalMoney alone.
  Json AddMoney(Json& account, double amount) {
    double money = Round2(account["currentMoney"].get<double>() + amount);
    account["currentMoney"] = money;
    account["totalMoney"] = Round2(account["totalMoney"].get<double>() + amount);
    return money;
  }

  Json OnBubbleRed(const Json& body, Json& account, const std::string&) {
    double red = Reward(0.01, 0.2);
    // Type 2 takes the box, any other type the red packet. OnGamePass raises these flags again.
    if (body.value("type", 1) == 2) account["hadBoxRed"] = false; else account["hadBubbleRed"] = false;
    return {{"currentMoney", AddMoney(account, red)}, {"redMoney", red}, {"bonusType", 0},
            {"gold", 0}, {"nextMultipleRed", Round2(red * 3)}};
  }

  Json OnCash(const Json&, Json& account, const std::string&) {
    double red = Reward(0.1, 1.0);
    // redMoney is text here. to_string writes six decimals, so 0.37 is "0.370000" and four
    // characters leave "0.37"; this suits one digit before the point, which the range 0.1 to 1.0
    // guarantees.
    return {{"redMoney", std::to_string(red).substr(0, 4)}, {"sumCash", AddMoney(account, red)},
            {"hasRedPacket", true}, {"isIndulge", false}};
  }

  Json OnCashRecord(const Json&, Json&, const std::string&) {
    return {{"uuid", "rec-0001"}, {"cashNum", 30}, {"createTime", "2026-01-01 12:00:00"}};
  }

  Json OnCashTrigger(const Json& body, Json& account, const std::string&) {
    double want = body.value("cashNum", 0.0);
    double have = account["currentMoney"].get<double>();
    // A missing cashNum reads as 0 and is refused. With a balance of 0.5, asking for 0.3 leaves
    // 0.2, while asking for 0.6 leaves the balance as it was.
    bool ok = want > 0 && want <= have;
    if (ok) account["currentMoney"] = Round2(have - want);
    return {{"isCash", ok}, {"surplusCash", account["currentMoney"]}, {"uuid", ok ? "cash-0001" : ""},
            {"TIP", ok ? "" : "余额不足"}};
  }

  Json OnLookAd(const Json&, Json&, const std::string&) { return {{"hasRedPacket", true}}; }

  // A cell of the cash-draw table: a cash prize is paid into the balance, a
  // withdrawal chance of that amount is handed out instead of money.
  Json OnCashDraw(const Json&, Json& account, const std::string&) {
    const Json rows = CashDrawRows();
    const int cell = Pick(int(rows.size()));
    const Json& row = rows[size_t(cell)];
    const double bonus = row["bonusNum"].get<double>();
    // In this table bonusType 1 means cash. In the task and game-pass replies 1 means gold, so the
    // two must not share code that reads the type.
    const bool cash = row["bonusType"].get<int>() == 1;
    account["totalCashDrawCount"] = account["totalCashDrawCount"].get<int>() + 1;
    // Worked out before the reply is built, so the payment happens once. For a withdrawal chance
    // the balance is just copied and the amount goes into "count" below.
    Json money = cash ? AddMoney(account, bonus) : account["currentMoney"];
    return {{"areaId", cell}, {"surplusCashDrawTime", 1800}, {"bonusNum", bonus}, {"bonusType", row["bonusType"]},
            {"currentMoney", money},
            {"cashChanceData", {{"startTime", NowMs()}, {"surplusTime", 1800}, {"count", cash ? 0.0 : bonus}}},
            {"totalCashDrawCount", account["totalCashDrawCount"]}, {"result", true}};
  }

  Json OnTurnTable(const Json&, Json& account, const std::string&) {
    double bonus = Reward(0.1, 0.8);
    return {{"areaID", 3}, {"surplusTurntableNum", 2}, {"currentMoney", AddMoney(account, bonus)},
            {"bonusType", 0}, {"bonusNum", bonus}, {"result", true}, {"canUseTenSignTurntable", false}};
  }

  Json OnConvertGold(const Json&, Json& account, const std::string&) {
    int64_t gold = account["currentGold"].get<int64_t>();
    if (gold < 10000) return {{"result", false}, {"tip", "金币不足"}, {"currentGold", gold},
                              {"currentMoney", account["currentMoney"]}, {"redMoney", 0.0}};
    // Integer division first, so whole units only: 25300 gold pays 2 and leaves 5300 for the next
    // time. Less than 10000 was refused above with nothing changed.
    double red = Round2(double(gold / 10000));
    account["currentGold"] = gold % 10000;
    return {{"result", true}, {"tip", ""}, {"currentGold", account["currentGold"]},
            {"currentMoney", AddMoney(account, red)}, {"redMoney", red}};
  }

  Json OnMoneyRecord(const Json&, Json& account, const std::string&) {
    int64_t now = NowMs();
    // The list is made up for each request, not kept as history; only the last row follows the
    // account, showing its present balance.
    return {{"moneyRecord",
             Json::array({{{"param", 0.3}, {"balance", 0.3}, {"recordType", 2}, {"createTime", now - 60000}},
                          {{"param", 100.0}, {"balance", 1000.0}, {"recordType", -2}, {"createTime", now - 30000}},
                          {{"param", 0.05}, {"balance", account["currentMoney"]}, {"recordType", 3}, {"createTime", now}}})}};
  }

  Json OnDivideRecord(const Json&, Json&, const std::string&) {
    return {{"dividentRecord", Json::array({{{"param", 0.1}, {"recordType", 1}, {"createTime", NowMs()}}})}};
  }

  Json OnLogout(const Json&, Json&, const std::string&) { return {{"result", true}}; }

  Json OnDoubleReward(const Json& body, Json& account, const std::string&) {
    double red = Reward(0.05, 0.5);
    return {{"currentMoney", AddMoney(account, red)}, {"currentGold", account["currentGold"]},
            {"redMoney", red}, {"bonusType", 0}, {"gold", 0}, {"welfareLevel", account["welfareLevel"]},
            {"welfareExp", account["welfareExp"]}, {"exp", 0.0}};
  }

  Json OnGamePass(const Json& body, Json& account, const std::string& letter) {
    // Both pass counters go up on each call, so sending the same pass again counts it again.
    account["totalPassCount"] = account["totalPassCount"].get<int>() + 1;
    account["todayPassCount"] = account["todayPassCount"].get<int>() + 1;
    // The highest level never goes down: a replay of level 3 after level 8, or a request without
    // the field, keeps 8.
    account["maxPassId"] = std::max(account["maxPassId"].get<int>(), body.value("maxPassId", 0));
    // Floating bubbles come back as the player goes on: a red packet every 3 passes, a box every 5.
    if (letter == "B" || letter == "C") {
      // Pass 15 raises both flags, being divisible by 3 and by 5. A flag still up from an earlier
      // pass stays up and does not add a second packet.
      const int passes = account["totalPassCount"].get<int>();
      if (passes % 3 == 0) account["hadBubbleRed"] = true;
      if (passes % 5 == 0) account["hadBoxRed"] = true;
    }
    // For strategy B the even passes pay 200 gold and no money, the odd ones money; other
    // strategies get money each time. A gold pass makes no random draw, and its nextMultipleRed is
    // 0.
    bool gold = letter == "B" && account["totalPassCount"].get<int>() % 2 == 0;
    double red = gold ? 0.0 : Reward(0.01, 0.3);
    int goldWon = gold ? 200 : 0;
    if (gold) account["currentGold"] = account["currentGold"].get<int64_t>() + goldWon;
    // Gold and counters are updated above, so the copied fields show the state after this pass.
    // needPassForExchangeCash counts down from 10: after 3 passes it is 7, from the tenth on it
    // stays 0.
    return {{"redMoney", red}, {"gold", goldWon}, {"bonusType", gold ? 1 : 0}, {"nextMultipleRed", Round2(red * 5)},
            {"surplusCashDrawTime", 0}, {"currentMoney", AddMoney(account, red)},
            {"currentGold", account["currentGold"]}, {"cumulateClock", account["cumulateClock"]},
            {"redPoint", account["redPoint"]}, {"indulgeState", false},
            {"needPassForExchangeCash", std::max(0, 10 - account["totalPassCount"].get<int>())},
            {"hadBubbleRed", account["hadBubbleRed"]}, {"hadBoxRed", account["hadBoxRed"]},
            {"todayPassCount", account["todayPassCount"]}, {"hadClock", account["hadClock"]},
            {"clockedCashIdList", account["clockedCashIdList"]}, {"totalPassCount", account["totalPassCount"]},
            {"hadAdShow", 0}, {"totalCashDrawCount", account["totalCashDrawCount"]},
            {"singleADrawRemainTime", 0}, {"singleASurplusCount", account["singleASurplusCount"]},
            {"singleBDrawRemainTime", 0}, {"singleBSurplusCount", account["singleBSurplusCount"]},
            {"increaseCashNeedPass", account["increaseCashNeedPass"]},
            {"hadPassForIncreaseCash", account["hadPassForIncreaseCash"]}, {"result", 1}, {"needCaptcha", false}};
  }

  // A sector of the lottery table (1-based), paying that sector's prize; none
  // once the day's draws are used up.
  Json OnLotteryTrigger(const Json&, Json& account, const std::string&) {
    const int before = account["surplusDrawNum"].get<int>();
    // areaId 0 is no sector, since sectors count from 1, and marks that nothing was drawn.
    if (before <= 0) return {{"areaId", 0}, {"surplusDrawNum", 0}, {"redMoney", 0.0}, {"nextMultipleRed", 0.0}, {"hadAdShow", 0}};
    account["surplusDrawNum"] = before - 1;
    const Json rows = LotteryRows();
    // Small prizes come up far more often than the big ones.
    const int weights[] = {1, 30, 1, 25, 8, 20, 4, 30};
    // The eight weights add up to 119, and the number here must follow if they change. A roll of
    // 40 loses 1, 30 and 1, leaving 8, which is below 25: sector index 3, sent as areaId 4. Index
    // 7 needs no test of its own, because it takes whatever is left.
    int roll = Pick(119), sector = 0;
    while (sector < 7 && roll >= weights[sector]) roll -= weights[sector++];
    // Weights and table rows are matched by position, so reordering the rows changes the odds of
    // each prize.
    const double red = rows[size_t(sector)]["bonusNum"].get<double>();
    AddMoney(account, red);
    return {{"areaId", sector + 1}, {"surplusDrawNum", before - 1}, {"redMoney", red},
            {"nextMultipleRed", Round2(red * 3)}, {"hadAdShow", 0}};
  }

  Json OnRedRain(const Json&, Json& account, const std::string&) {
    double red = Reward(0.1, 0.6);
    return {{"rainWaitTime", 300}, {"rainMoney", red}, {"bonusType", 0}, {"nextMultipleRed", Round2(red * 2)},
            {"currentMoney", AddMoney(account, red)}};
  }

  Json OnSignTrigger(const Json& body, Json& account, const std::string& letter) {
    if (body.contains("signType")) {  // the strategy-D sign-in shares this path
      int type = body.value("signType", 1);
      // signType 1 is the ten-day series, any other value the seven-day one. Each has its own flag
      // and counter, and both feed totalSignCount.
      bool already = type == 1 ? account["tenDaysHadSign"].get<bool>() : account["sevenDaysHadSign"].get<bool>();
      // A repeated sign-in still gets a full reply, with result false, a bonus of 0 and unchanged
      // counters.
      double bonus = already ? 0.0 : Reward(0.1, 0.5);
      if (!already) {
        if (type == 1) {
          account["tenDaysHadSign"] = true;
          account["cumulateSignCount"] = account["cumulateSignCount"].get<int>() + 1;
        } else {
          account["sevenDaysHadSign"] = true;
          account["sevenDaySignCount"] = account["sevenDaySignCount"].get<int>() + 1;
        }
        account["totalSignCount"] = account["totalSignCount"].get<int>() + 1;
      }
      return {{"cumulateSignCount", account["cumulateSignCount"]}, {"totalSignCount", account["totalSignCount"]},
              {"result", !already}, {"signType", type}, {"bonusType", 0}, {"bonusNum", bonus},
              {"currentMoney", AddMoney(account, bonus)}, {"tenDaysHadSign", account["tenDaysHadSign"]},
              {"sevenDaysHadSign", account["sevenDaysHadSign"]}, {"sevenDaySignCount", account["sevenDaySignCount"]},
              {"canUseTenSignTurntable", account["canUseTenSignTurntable"]}};
    }
    // The amount and the counter both depend on hadSign, so they must be settled before the flag
    // is set below. A second call pays 0 and leaves the count alone.
    double red = account["hadSign"].get<bool>() ? 0.0 : Reward(0.1, 0.5);
    if (!account["hadSign"].get<bool>())
      account["cumulateSignCount"] = account["cumulateSignCount"].get<int>() + 1;
    account["hadSign"] = true;
    return {{"redMoney", red}, {"hadSign", true}, {"cumulateSignCount", account["cumulateSignCount"]},
            {"currentMoney", AddMoney(account, red)}};
  }

  // Task rewards by claim type: 1 daily task, 2 achievement, 3 moment sign,
  // 4 countdown packet, 6 strategy D's daily red packet. A claim that is not due (unfinished, already claimed,
  // packet still counting) is refused with result false and a tip, and pays nothing.
  Json OnTaskReward(const Json& body, Json& account, const std::string&) {
    const int type = body.value("type", 1);
    const int id = body.value("id", 0);
    // Drawn for each claim, even one that is refused or has a fixed prize. Types 1 to 4 replace it
    // when accepted; type 6 pays this draw.
    double bonus = Reward(0.05, 0.3);
    int bonusType = 0;
    std::string refused;
    if (type == 1 || type == 2) {
      // A reference into the account, so the push_back further down is stored. The key depends on
      // the type, and daily tasks and achievements may therefore use the same ids.
      Json& claimed = ServerList(account, type == 1 ? "_claimedDaily" : "_claimedAchieve");
      // A row's state decides the claim: 1 can be claimed, 2 is claimed already, anything else is
      // unfinished. The missing-row test comes first, because the other two read through the
      // iterator.
      Json rows = TaskRows(type, account, claimed);
      auto row = std::find_if(rows.begin(), rows.end(), [&](const Json& r) { return r["excelId"] == id; });
      if (row == rows.end()) refused = "任务不存在";
      else if ((*row)["state"] == 2) refused = "已经领取过了";
      else if ((*row)["state"] != 1) refused = "任务未完成";
      if (refused.empty()) {
        claimed.push_back(id);
        bonus = (*row)["bonusNum"].get<double>();
        bonusType = (*row)["bonusType"].get<int>();
      }
    } else if (type == 3) {
      // The account keeps this list as JSON text, so it is parsed, extended and dumped again. Text
      // that does not parse counts as an empty list.
      Json list = Json::parse(account["momentSignList"].get<std::string>(), nullptr, false);
      if (!list.is_array()) list = Json::array();
      if (std::find(list.begin(), list.end(), id) != list.end()) refused = "已经领取过了";
      if (refused.empty()) {
        list.push_back(id);
        account["momentSignList"] = list.dump();
        // The same 0.2 that OnTask announces for moment signs; change both together.
        bonus = 0.2;
      }
    } else if (type == 4) {
      Json& readyAt = PacketReadyAt(account);
      auto packet = std::find_if(CountdownPackets().begin(), CountdownPackets().end(),
                                 [&](const CountdownPacket& p) { return p.id == id; });
      const std::string key = std::to_string(id);
      if (packet == CountdownPackets().end()) refused = "红包不存在";
      else if (readyAt.value(key, int64_t(0)) > NowMs()) refused = "时间未到";
      if (refused.empty()) {
        // Claiming restarts the countdown. countTime is in minutes, so a packet of 10 minutes
        // becomes ready 600000 ms from now.
        readyAt[key] = NowMs() + int64_t(packet->countTime) * 60000;
        bonus = packet->bonusNum;
      }
    } else if (type == 6) {
      // Strategy D's daily red packet: a few a day, each claimed once.
      const int left = account.value("surplusDailyRedCount", 0);
      if (left <= 0) refused = "今日已领完，请明日再来";
      else account["surplusDailyRedCount"] = left - 1;
    }
    // From here on a refused claim runs the same path with an amount of 0, so the reply keeps its
    // full set of fields and the balance stays unchanged.
    if (!refused.empty()) bonus = 0;
    // The red point counts open task claims, so moment signs, countdown packets and the daily
    // packet leave it alone. It stops at 0.
    if (refused.empty() && type != 3 && type != 4 && type != 6)
      account["redPoint"] = std::max(0, account["redPoint"].get<int>() - 1);
    int gold = 0;
    // Here bonusType 1 means gold: the amount is cut to a whole number and goes to currentGold,
    // and money is left as it is.
    if (bonusType == 1) {
      gold = int(bonus);
      account["currentGold"] = account["currentGold"].get<int64_t>() + gold;
    }
    Json money = bonusType == 1 ? account["currentMoney"] : AddMoney(account, bonus);
    // After the packet times have changed, so that the reply already shows the restarted countdown
    // of a type 4 claim.
    RefreshCountdowns(account);
    return {{"tip", refused}, {"bonusType", bonusType}, {"gold", gold}, {"bonusNum", bonusType == 1 ? 0.0 : bonus},
            {"nextMultipleRed", Round2(bonus * 3)}, {"currentMoney", money}, {"currentGold", account["currentGold"]},
            {"result", refused.empty()}, {"countdownTimeRedList", account["countdownTimeRedList"]},
            {"momentSignList", account["momentSignList"]}, {"hadAdShow", 0}, {"welfareLevel", account["welfareLevel"]},
            {"welfareExp", account["welfareExp"]}, {"type", type}, {"exp", 0.0},
            {"surplusDailyRedCount", account["surplusDailyRedCount"]}};
  }

  // A list the server keeps beside the account (never sent to the client).
  static Json& ServerList(Json& account, const char* key) {
    // A missing entry or one of the wrong type is replaced by an empty array, so callers can push
    // to the result at once. It points into the account; a change through it is a change to the
    // stored account.
    if (!account.contains(key) || !account[key].is_array()) account[key] = Json::array();
    return account[key];
  }
  // Packet id as text mapped to the time in milliseconds from which it may be opened. Creates the
  // object on first use; an absent id counts as ready.
  static Json& PacketReadyAt(Json& account) {
    if (!account.contains("_packetReadyAt") || !account["_packetReadyAt"].is_object())
      account["_packetReadyAt"] = Json::object();
    return account["_packetReadyAt"];
  }
  // The account's packet countdowns as the client reads them, from the server's clock.
  void RefreshCountdowns(Json& account) const {
    // The countdown list belongs to strategy B; other accounts keep what they have.
    if (account.value("userType", std::string()) != "B") return;
    Json& readyAt = PacketReadyAt(account);
    Json list = Json::array();
    const int64_t now = NowMs();
    for (const CountdownPacket& p : CountdownPackets()) {
      const int64_t at = readyAt.value(std::to_string(p.id), int64_t(0));
      // Rounded up to whole seconds: 1500 ms left gives (1500 + 999) / 1000 = 2, and 1 ms still
      // gives 1. The client thus does not see 0 while a claim would still be refused as too early.
      const int64_t left = at > now ? (at - now + 999) / 1000 : 0;
      list.push_back({{"startTime", at - int64_t(p.countTime) * 60000}, {"surplusTime", left}, {"id", p.id}});
    }
    // Stored as text, the form in which the replies pass it on.
    account["countdownTimeRedList"] = list.dump();
  }

  // "c/target/reward" answers both the strategy-C task reward (with an "id")
  // and the strategy-C online countdown packet (without one).
  Json OnCTargetReward(const Json& body, Json& account, const std::string& letter) {
    if (body.contains("id")) return OnTaskReward(body, account, letter);
    double red = Reward(0.05, 0.3);
    return {{"singleASurplusCount", account["singleASurplusCount"]},
            {"singleBSurplusCount", account["singleBSurplusCount"]}, {"redMoney", red},
            {"currentMoney", AddMoney(account, red)}, {"nextMultipleRed", Round2(red * 3)},
            {"downTimeRed", Json{{"startTime", NowMs()}, {"surplusTime", 600}, {"id", 1}}.dump()}};
  }

  Json OnTask(const Json& body, Json& account, const std::string&) {
    // Only the list that belongs to the type is filled; the others are sent as empty arrays, so
    // the reply has the same fields for each type.
    int type = body.value("type", 1);
    Json r;
    r["type"] = type;
    r["achieveList"] = type == 2 ? TaskRows(2, account, ServerList(account, "_claimedAchieve")) : Json::array();
    r["taskList"] = type == 1 ? TaskRows(1, account, ServerList(account, "_claimedDaily")) : Json::array();
    Json down = Json::array();
    if (type == 4)
      for (const CountdownPacket& p : CountdownPackets())
        down.push_back({{"bonusNum", p.bonusNum}, {"countTime", p.countTime}, {"id", p.id}});
    r["timeDownRedList"] = down;
    // Three moments with ids 1 to 3 and moment values 8, 14 and 20, from 8 + i * 6.
    Json moment = Json::array();
    if (type == 3)
      for (int i = 0; i < 3; ++i) moment.push_back({{"bonusNum", 0.2}, {"id", i + 1}, {"moment", 8 + i * 6}});
    r["momentSignList"] = moment;
    return r;
  }

  Json OnSingleDraw(const Json& body, Json& account, const std::string&) {
    int playType = body.value("playType", 100);
    double red = Reward(0.05, 0.5);
    // The prize is paid while this object is built. Play type 100 then uses up an A draw and 101 a
    // B draw, and neither count falls below 0.
    Json r{{"playType", playType}, {"redMoney", red}, {"currentMoney", AddMoney(account, red)}};
    if (playType == 100) account["singleASurplusCount"] = std::max(0, account["singleASurplusCount"].get<int>() - 1);
    if (playType == 101) account["singleBSurplusCount"] = std::max(0, account["singleBSurplusCount"].get<int>() - 1);
    r["singleBSurplusCount"] = account["singleBSurplusCount"];
    r["todayUsedSingleBCount"] = 0;
    r["totalUseSingleACount"] = 1;
    r["singleASurplusCount"] = account["singleASurplusCount"];
    r["singleBCurLuckyStar"] = 0;
    // The results go out as JSON text holding one row, with an empty string for the side not
    // played. Any type other than 100 fills the B list.
    r["resultAList"] = playType == 100 ? Json::array({SingleDrawRows(1, red)[0]}).dump() : "";
    r["resultBList"] = playType != 100 ? Json::array({SingleDrawRows(1, red)[0]}).dump() : "";
    r["singleACurrentMoney"] = red;
    r["todayUsedSingleACount"] = 1;
    r["totalUseSingleBCount"] = 0;
    return r;
  }

  Json OnReceiveRed(const Json&, Json& account, const std::string&) {
    // The flag must be read before it is cleared. A second call without a new trigger from
    // OnRedTrigger pays 0 and does not raise totalRedCount.
    double red = account["hadRed"].get<bool>() ? Reward(0.1, 0.5) : 0.0;
    account["hadRed"] = false;
    account["totalRedCount"] = account["totalRedCount"].get<int>() + (red > 0 ? 1 : 0);
    return {{"currentMoney", AddMoney(account, red)}, {"hadRed", false}, {"redMoney", red}};
  }

  Json OnRedTrigger(const Json& body, Json& account, const std::string&) {
    if (body.value("isNeedTriggerRed", false)) account["hadRed"] = true;
    // A pass reported here raises today's counter but not totalPassCount, which drives the bubbles
    // in OnGamePass.
    if (body.value("maxPassId", 0) > 0) account["todayPassCount"] = account["todayPassCount"].get<int>() + 1;
    return {{"hadRed", account["hadRed"]}, {"clockedCashIdList", account["clockedCashIdList"]},
            {"todayPassCount", account["todayPassCount"]}, {"totalClock", account["totalClock"]}};
  }

  Json OnAddCashNum(const Json&, Json& account, const std::string&) {
    return {{"hadPassForIncreaseCash", account["hadPassForIncreaseCash"]},
            {"increaseCashNeedPass", account["increaseCashNeedPass"]}, {"pointThreeCashNum", 1}};
  }

  Json OnCaptcha(const Json& body, Json&, const std::string&) {
    // Any non-empty ticket passes; a missing or empty one gives result false.
    return {{"result", !body.value("captchaTicket", std::string()).empty()}};
  }

  Json OnGetDaka(const Json& body, Json& account, const std::string&) {
    int id = body.value("id", 0);
    Json list = Json::parse(account["receiveClockIdList"].get<std::string>(), nullptr, false);
    if (!list.is_array()) list = Json::array();
    list.push_back(id);
    account["receiveClockIdList"] = list.dump();
    // Tickets grow with the id: 3 gives 3000. The lower bound makes id 0, or a missing one, worth
    // 1000.
    int tickets = 1000 * std::max(1, id);
    account["currentTicket"] = account["currentTicket"].get<int>() + tickets;
    return {{"receiveClockIdList", account["receiveClockIdList"]}, {"currentTicket", account["currentTicket"]},
            {"clockTicket", tickets}};
  }

  Json OnRequestRed(const Json& body, Json& account, const std::string&) {
    int type = body.value("dividentType", 1);
    // The ad price sets the payout: 0.25 gives 100 + 250 = 350 tickets, and no price gives 100.
    int tickets = 100 + static_cast<int>(body.value("price", 0.0) * 1000);
    // Saved in extraTicket by each request except a type 3 payout, so ten of them reach the 100 at
    // which canGetExtraTicket turns true.
    int extra = 10;
    int rewardLevel = 1;
    if (type == 3) {
      // The piggy bank pays out what it saved, once.
      tickets = account["extraTicket"].get<int>() >= 100 ? account["extraTicket"].get<int>() : 0;
      // Emptied after the amount was read into tickets. Setting extra to 0 keeps the payout itself
      // from starting the next saving.
      account["extraTicket"] = 0;
      extra = 0;
    }
    if (type == 6) {
      // A spin uses one turn; the prize level decides the wheel's cell.
      account["surplusTurntableNum"] = std::max(0, account["surplusTurntableNum"].get<int>() - 1);
      // Reward returns 0 to 2.99, cut to 0, 1 or 2, so the level is 1 to 3. At level 3 the 350
      // tickets of the example above become 1050.
      rewardLevel = 1 + static_cast<int>(Reward(0, 2.99));
      tickets *= rewardLevel;
    }
    account["currentTicket"] = account["currentTicket"].get<int>() + tickets;
    account["todayRedCount"] = account["todayRedCount"].get<int>() + 1;
    account["extraTicket"] = account["extraTicket"].get<int>() + extra;
    if (type == 7) {
      account["hadSign"] = true;
      account["totalSignCount"] = account["totalSignCount"].get<int>() + 1;
    }
    return {{"dividentType", type}, {"currentTicket", account["currentTicket"]}, {"dividents", tickets},
            {"extraDividents", extra}, {"extraTicket", account["extraTicket"]}, {"redPoint", account["redPoint"]},
            {"surplusTurntableNum", account["surplusTurntableNum"]}, {"totalSignCount", account["totalSignCount"]},
            {"hadSign", account["hadSign"]}, {"adTips", ""}, {"rewardLevel", rewardLevel}, {"isShowHelpWindow", false},
            {"canGetExtraTicket", account["extraTicket"].get<int>() >= 100}, {"multipleIconSurplusTime", 0},
            {"needCaptcha", false}, {"todayRedCount", account["todayRedCount"]},
            {"cumulateClockInCount", account["cumulateClockInCount"]}};
  }

  Json OnWechatCash(const Json& body, Json& account, const std::string& letter) {
    int cashId = body.value("cashId", 0);
    Json page = CashPage(letter);
    double amount = 0;
    // Tiers carry their number in "cashId" for strategies C, E and F and in "id" for the others.
    // If no tier matches, amount stays 0 and the request is refused.
    for (auto& tier : page)
      if ((letter == "C" || letter == "E" || letter == "F" ? tier["cashId"] : tier["id"]) == cashId)
        amount = tier["cashAmount"];
    Json cashed = Json::parse(account["cashedIdList"].get<std::string>(), nullptr, false);
    if (!cashed.is_array()) cashed = Json::array();
    // The small allowance keeps a balance that equals the tier from failing over a binary rounding
    // error. Each tier can be withdrawn once, since accepted ids are kept in cashedIdList.
    bool ok = amount > 0 && account["currentMoney"].get<double>() + 1e-9 >= amount &&
              std::find(cashed.begin(), cashed.end(), cashId) == cashed.end();
    if (ok) {
      account["currentMoney"] = Round2(account["currentMoney"].get<double>() - amount);
      cashed.push_back(cashId);
      account["cashedIdList"] = cashed.dump();
      account["totalCashCount"] = account["totalCashCount"].get<int>() + 1;
    }
    // result says whether the withdrawal was accepted, payResult whether it also counts as paid,
    // which is so below 1.0. A tier of 5 thus gives result true and payResult false.
    return {{"cashedIdList", account["cashedIdList"]}, {"currentMoney", account["currentMoney"]}, {"result", ok},
            {"cumulateClock", account["cumulateClock"]}, {"totalCashCount", account["totalCashCount"]},
            {"payResult", ok && amount < 1.0}, {"clockedCashIdList", account["clockedCashIdList"]},
            {"tip", ok ? "" : "提现条件未满足"}, {"cashAdCount", account["cashAdCount"]},
            {"totalClock", account["totalClock"]}, {"todayPassCount", account["todayPassCount"]},
            {"currentTicket", account["currentTicket"]}, {"surplusCount", 0}, {"cashId", cashId}};
  }

  Json OnAdCount(const Json& body, Json& account, const std::string&) {
    // One ad raises all three counters by one, whatever adType says; the type is just echoed in
    // the reply.
    account["todayAdCount"] = account["todayAdCount"].get<int>() + 1;
    account["totalAdCount"] = account["totalAdCount"].get<int>() + 1;
    account["cashAdCount"] = account["cashAdCount"].get<int>() + 1;
    return {{"singleBSurplusCount", account["singleBSurplusCount"]}, {"todayAdCount", account["todayAdCount"]},
            {"totalAdCount", account["totalAdCount"]}, {"cashAdCount", account["cashAdCount"]},
            {"hadClock", account["hadClock"]}, {"cumulateClock", account["cumulateClock"]},
            {"clockedCashIdList", account["clockedCashIdList"]}, {"welfareLevel", account["welfareLevel"]},
            {"welfareExp", account["welfareExp"]}, {"exp", 0}, {"multipleExp", 0}, {"adType", body.value("adType", 1)},
            {"surplusCanMultipleWelfareAdCount", account["surplusCanMultipleWelfareAdCount"]},
            {"surplusNoMultipleWelfareAdCount", account["surplusNoMultipleWelfareAdCount"]},
            {"surplusCanMultipleWelfareTime", account["surplusCanMultipleWelfareTime"]},
            {"surplusNoMultipleWelfareTime", account["surplusNoMultipleWelfareTime"]}, {"needCaptcha", false}};
  }

  // An explicit empty object, because a default Json would be sent as "null".
  Json OnEmpty(const Json&, Json&, const std::string&) { return Json::object(); }

  ServerOptions options_;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  // Guards the strategy and refusal text in options_, stopping_, faults_, seen_, accounts_,
  // nextId_, fixedServerTime_ and random_. Mutable so that const readers such as Seen() can lock
  // it.
  mutable std::mutex mutex_;
  std::condition_variable stallWake_;
  bool stopping_ = false;
  std::vector<Fault> faults_;
  std::vector<SeenRequest> seen_;
  // A std::map keeps references to its elements valid when others are inserted, which the
  // handlers' Json& account relies on.
  std::map<int64_t, Json> accounts_;
  int64_t nextId_ = 100001;
  int64_t fixedServerTime_ = 0;
  // Fixed seed: the same requests in the same order draw the same amounts in each run. Parallel
  // requests can change the order and with it the amounts.
  std::mt19937 random_{12345};
};

}  // namespace rpserver
