/*
 * Drives HttpClient against real HTTP and HTTPS servers running on loopback ports inside the test
 * process. Requests run in the background and their callbacks wait in MainThreadQueue, so a test
 * sees no answer until it calls DeliverAll or drains the queue. The fixture starts both servers
 * and a new client for each test, while the certificates are made once for the suite. Server
 * handlers run on other threads and share their records with the test through TestServer's mutex.
 * The /hang route holds requests open, which gives the time-out, cancel and shutdown tests a known
 * state to act on.
 */
#include "platform/net/HttpClient.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "TestCertificates.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Settings.h"

using engine::HttpClient;
using engine::HttpHeaders;
using engine::HttpImage;
using engine::HttpResponse;

namespace {

// A 3x2 PNG with known pixels, made with SDL_image.
std::string MakePng() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      // Rows are stepped by pitch because SDL may pad them, and RGBA32 means the bytes lie in the
      // order R, G, B, A on any machine. The pixel at x = 2, y = 1 becomes 200, 200, 7, 255, which
      // the image test looks for.
      uint8_t* p = px + y * s->pitch + x * 4;
      p[0] = static_cast<uint8_t>(x * 100);
      p[1] = static_cast<uint8_t>(y * 200);
      p[2] = 7;
      p[3] = 255;
    }
  std::string out;
  // A hand-made stream that appends to a string, so the size of the PNG need not be known
  // beforehand.
  SDL_RWops* rw = SDL_AllocRW();
  struct Sink { std::string* out; };
  // Lives on the stack, so the stream must be finished with before this function returns. The save
  // call below closes it.
  Sink sink{&out};
  rw->hidden.unknown.data1 = &sink;
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t num) -> size_t {
    static_cast<Sink*>(ctx->hidden.unknown.data1)->out->append(static_cast<const char*>(data),
                                                               size * num);
    // SDL expects the number of objects written, not bytes; a smaller number would count as a
    // failed write.
    return num;
  };
  // The stream came from SDL_AllocRW, so its close function has to free it.
  rw->close = [](SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
  };
  // The sink can only append, so seek and size report failure and read yields nothing.
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  // The last argument makes SDL_image close the stream, which also frees rw; it must not be used
  // afterwards.
  IMG_SavePNG_RW(s, rw, 1);
  SDL_FreeSurface(s);
  return out;
}

// A local port that was free a moment ago and has nothing listening on it.
int ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // sin_port is still zero from the initialiser, so the system picks a free port. The socket never
  // listens, and connections to that port are refused once it is closed.
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  // getsockname reads this as the size of the buffer and writes back the size of the address.
  socklen_t length = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
  close(fd);
  return ntohs(addr.sin_port);
}

// Routes shared by the HTTP and the HTTPS server.
class TestServer {
 public:
  // All routes are registered before the listening thread starts, so no request can arrive while
  // the table is being filled.
  explicit TestServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
    server_->Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      lastHeaders_ = req.headers;
      lastBody_ = req.body;
      // Lets a test prove that a refused request never reached the server.
      ++posts_;
      res.set_header("X-Server-Time", "1766745600123");
      res.set_content("got " + std::to_string(req.body.size()), "text/plain");
    });
    server_->Get("/text", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Server-Time", "42");
      res.set_content("网络 hello", "text/plain; charset=utf-8");
    });
    // The digits in the path become the response status, so /status/404 answers 404 with a body.
    server_->Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("status body", "text/plain");
    });
    server_->Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/text");
    });
    server_->Get("/image.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(MakePng(), "image/png");
    });
    server_->Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock<std::mutex> lock(mutex_);
      // Counted under the lock before waiting, so WaitForHanging cannot miss a request that
      // arrives just before it starts to wait.
      ++hanging_;
      arrived_.notify_all();
      // The wait gives up the mutex, so several requests can hang at once and the accessors still
      // work. Only the destructor sets release_.
      released_.wait(lock, [&] { return release_; });
      res.set_content("late", "text/plain");
    });
    server_->set_tcp_nodelay(true);
    // Binding happens on the calling thread, so port_ is known before the constructor returns. A
    // failed bind leaves it at -1, which SetUp checks for.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() before the accept loop runs would be lost and join() would hang.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::yield();
  }
  // Hanging handlers are released before the server is stopped, because the listening thread waits
  // for its workers and join() would otherwise block on a handler nobody wakes.
  ~TestServer() {
    {
      // The inner scope drops the lock before join(), since each woken handler must take the mutex
      // again to leave its wait.
      std::lock_guard<std::mutex> lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
    server_->stop();
    thread_.join();
  }
  std::string Url(const std::string& scheme, const std::string& path) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Blocks until `count` requests wait in /hang.
  void WaitForHanging(int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The ten-second bound keeps a broken run from blocking forever. hanging_ never goes down, so
    // count means arrivals since the server was built.
    arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return hanging_ >= count; });
  }
  httplib::Headers lastHeaders() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returned by value: the copy is made under the lock, while a reference could change under the
    // caller when the next post arrives.
    return lastHeaders_;
  }
  std::string lastBody() {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastBody_;
  }
  int posts() {
    std::lock_guard<std::mutex> lock(mutex_);
    return posts_;
  }
  int port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = -1;
  std::mutex mutex_;
  // Two signals with opposite directions: arrived_ wakes the test when a handler starts hanging,
  // released_ wakes the handlers at shutdown.
  std::condition_variable arrived_, released_;
  int hanging_ = 0;
  bool release_ = false;
  int posts_ = 0;
  httplib::Headers lastHeaders_;
  std::string lastBody_;
};

// The servers and the client are rebuilt for each test, so counters such as posts() start at zero.
// Key files are shared by the suite and removed with their directory.
class HttpClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // mkdtemp overwrites the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/http-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // The prefixes keep three sets of files apart in one directory. The first two match the
    // loopback address under different CAs, while the third is issued for another name.
    certs_ = testing_net::MakeTestCertificates(dir_, "good-", "IP:127.0.0.1");
    otherCa_ = testing_net::MakeTestCertificates(dir_, "other-", "IP:127.0.0.1");
    wrongName_ = testing_net::MakeTestCertificates(dir_, "name-", "DNS:other.invalid");
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }

  void SetUp() override {
    // Throws out callbacks still queued by an earlier test, so they cannot run in the middle of
    // this one.
    engine::MainThreadQueue::Drain();
    http_ = std::make_unique<TestServer>(std::make_unique<httplib::Server>());
    https_ = std::make_unique<TestServer>(std::make_unique<httplib::SSLServer>(
        certs_.serverCertFile.c_str(), certs_.serverKeyFile.c_str()));
    ASSERT_GT(http_->port(), 0);
    ASSERT_GT(https_->port(), 0);
    client_ = std::make_unique<HttpClient>();
  }
  void TearDown() override {
    // The client goes first, so its open requests are abandoned before the servers they talk to
    // shut down.
    client_.reset();
    http_.reset();
    https_.reset();
  }

  // Sends one GET and delivers its answer.
  HttpResponse Get(const std::string& url, int timeoutSeconds = 10) {
    std::optional<HttpResponse> answer;
    // The callback writes to a local by reference, which holds because DeliverAll runs it before
    // this function returns.
    client_->GetText(url, [&](const HttpResponse& r) { answer = r; }, timeoutSeconds);
    EXPECT_TRUE(client_->DeliverAll());
    EXPECT_TRUE(answer.has_value());
    // Falls back to an empty response so that a missing answer is reported by the checks above and
    // does not throw here.
    return answer.value_or(HttpResponse{});
  }

  static inline std::string dir_;
  static inline testing_net::TestCertificates certs_, otherCa_, wrongName_;
  std::unique_ptr<TestServer> http_, https_;
  std::unique_ptr<HttpClient> client_;
};

}  // namespace

TEST_F(HttpClientTest, PostSendsRawBodyAndOwnHeadersOnly) {
  // Large enough that curl would ask for 100-continue if let.
  std::string body(2 << 20, 'x');
  // A zero byte and a byte that is not UTF-8 show that the body is sent by length and left
  // unconverted.
  body[10] = '\0';
  body[11] = '\xff';
  std::optional<HttpResponse> answer;
  bool onMainThread = false;
  std::thread::id mainThread = std::this_thread::get_id();
  client_->Post(http_->Url("http", "/echo"), body,
                {{"gamePackage", "com.example"}, {"timestamp", "99"}, {"sign", "abc"}}, 5,
                [&](const HttpResponse& r) {
                  answer = r;
                  onMainThread = std::this_thread::get_id() == mainThread;
                });
  EXPECT_FALSE(answer.has_value());  // never delivered before the queue is drained
  ASSERT_TRUE(client_->DeliverAll());
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(onMainThread);
  EXPECT_TRUE(answer->succeeded());
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "got " + std::to_string(body.size()));
  // Lookup ignores the case of the name, and a header that was not sent gives an empty optional,
  // not an empty string.
  EXPECT_EQ(answer->Header("x-server-time"), "1766745600123");
  EXPECT_EQ(answer->Header("X-SERVER-TIME"), "1766745600123");
  EXPECT_FALSE(answer->Header("servertimestamp").has_value());
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both 2 MiB bodies on failure.
  EXPECT_TRUE(http_->lastBody() == body);
  httplib::Headers headers = http_->lastHeaders();
  // By default libcurl labels a post body as form data, so the client must suppress that header
  // for this count to be zero.
  EXPECT_EQ(headers.count("Content-Type"), 0u);
  EXPECT_EQ(headers.count("Expect"), 0u);
  EXPECT_EQ(headers.find("gamePackage")->second, "com.example");
  EXPECT_EQ(headers.find("timestamp")->second, "99");
  EXPECT_EQ(headers.find("sign")->second, "abc");
}

TEST_F(HttpClientTest, GetTextFollowsRedirectsAndTellsHttpErrorsFromNetworkErrors) {
  HttpResponse text = Get(http_->Url("http", "/text"));
  EXPECT_TRUE(text.succeeded());
  EXPECT_EQ(text.body, "网络 hello");
  EXPECT_EQ(text.Header("X-Server-Time"), "42");

  HttpResponse redirected = Get(http_->Url("http", "/redirect"));
  EXPECT_EQ(redirected.status, 200);
  EXPECT_EQ(redirected.body, "网络 hello");
  EXPECT_EQ(redirected.Header("x-server-time"), "42");
  EXPECT_FALSE(redirected.Header("Location").has_value());  // headers of the final answer

  // An error status is still a complete answer: httpError() is set, networkError is not, and the
  // body is kept.
  for (int status : {404, 500}) {
    HttpResponse r = Get(http_->Url("http", "/status/" + std::to_string(status)));
    EXPECT_FALSE(r.networkError);
    EXPECT_TRUE(r.httpError());
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.body, "status body");
  }

  // A port with nothing listening.
  int closedPort = ClosedPort();
  // No answer arrived, so the status stays 0 and error carries the reason. A refusal must also be
  // told apart from a time-out.
  HttpResponse refused = Get("http://127.0.0.1:" + std::to_string(closedPort) + "/text");
  EXPECT_TRUE(refused.networkError);
  EXPECT_FALSE(refused.httpError());
  EXPECT_FALSE(refused.timedOut);
  EXPECT_EQ(refused.status, 0);
  EXPECT_NE(refused.error, "");

  // libcurl can read local files through file: URLs, so the client has to limit the schemes. The
  // refusal looks like a network error with no body.
  HttpResponse badScheme = Get("file:///etc/passwd");
  EXPECT_TRUE(badScheme.networkError);
  EXPECT_EQ(badScheme.body, "");
}

TEST_F(HttpClientTest, TimeOutIsANetworkError) {
  auto started = std::chrono::steady_clock::now();
  // The handler never answers during the test, so only the one-second limit can end this request.
  // The server's destructor releases the handler later.
  HttpResponse r = Get(http_->Url("http", "/hang"), 1);
  EXPECT_TRUE(r.networkError);
  EXPECT_TRUE(r.timedOut);
  // The lower bound shows that the client really waited; 900 ms leaves room for timer rounding.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900));
}

TEST_F(HttpClientTest, HttpsVerifiesTheServerAgainstTheConfiguredCa) {
  client_->SetCaFile(certs_.caFile);
  HttpResponse trusted = Get(https_->Url("https", "/text"));
  EXPECT_TRUE(trusted.succeeded()) << trusted.Describe();
  EXPECT_EQ(trusted.body, "网络 hello");

  std::optional<HttpResponse> posted;
  client_->Post(https_->Url("https", "/echo"), "{\"a\":1}", {}, 5,
                [&](const HttpResponse& r) { posted = r; });
  ASSERT_TRUE(client_->DeliverAll());
  // The body {"a":1} is seven bytes long, which is what the echo route reports.
  EXPECT_EQ(posted->body, "got 7");

  // Not trusted: the system bundle, another CA, a name that does not match.
  struct Case { const char* what; std::string caFile; bool wrongName; };
  // Each case breaks one link. In the last one the CA is the right one for that server, so only
  // the name in the certificate can cause the failure.
  for (const Case& c : {Case{"system bundle", "", false}, Case{"other CA", otherCa_.caFile, false},
                        Case{"wrong name", wrongName_.caFile, true}}) {
    // Declared inside the loop so that the extra server lives through the request and is stopped
    // at the end of the round.
    std::unique_ptr<TestServer> server;
    if (c.wrongName) {
      server = std::make_unique<TestServer>(std::make_unique<httplib::SSLServer>(
          wrongName_.serverCertFile.c_str(), wrongName_.serverKeyFile.c_str()));
    }
    client_->SetCaFile(c.caFile);
    HttpResponse r = Get((server ? *server : *https_).Url("https", "/text"));
    EXPECT_TRUE(r.networkError) << c.what;
    // An empty body shows that nothing from the unverified server reaches the caller.
    EXPECT_EQ(r.body, "") << c.what;
  }
  EXPECT_EQ(https_->posts(), 1);
}

TEST_F(HttpClientTest, GetImageDecodesPixelsOnTheMainThread) {
  std::optional<HttpImage> image;
  client_->GetImage(http_->Url("http", "/image.png"),
                    [&](const HttpResponse& r, const HttpImage& i) {
                      EXPECT_TRUE(r.succeeded());
                      image = i;
                    });
  ASSERT_TRUE(client_->DeliverAll());
  ASSERT_TRUE(image.has_value());
  ASSERT_TRUE(image->valid());
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  // 3 x 2 pixels at 4 bytes each make 24, so the rows are packed without padding.
  ASSERT_EQ(image->rgba.size(), 24u);
  // Row 1, column 2 is pixel 1 * 3 + 2 = 5, so its bytes start at 20 and it is the last pixel in
  // the buffer.
  const uint8_t* bottomRight = &image->rgba[(1 * 3 + 2) * 4];
  EXPECT_EQ(bottomRight[0], 200);
  EXPECT_EQ(bottomRight[1], 200);
  EXPECT_EQ(bottomRight[2], 7);
  EXPECT_EQ(bottomRight[3], 255);

  // Not a picture, and no picture at all: an invalid image, no crash.
  for (const char* path : {"/text", "/status/404"}) {
    // /text answers 200 with content that is not an image, and /status/404 fails outright. The
    // callback must fire in both cases, so callers have to check valid() and not only the
    // response.
    std::optional<HttpImage> bad;
    client_->GetImage(http_->Url("http", path),
                      [&](const HttpResponse&, const HttpImage& i) { bad = i; });
    ASSERT_TRUE(client_->DeliverAll());
    ASSERT_TRUE(bad.has_value()) << path;
    EXPECT_FALSE(bad->valid()) << path;
  }
}

TEST_F(HttpClientTest, HeaderThatCouldSplitTheRequestIsRefused) {
  // A line break in a value would start a new header line, and a space, a colon or nothing at all
  // is not a legal header name.
  for (HttpHeaders headers : {HttpHeaders{{"sign", "a\r\nX-Evil: 1"}}, HttpHeaders{{"a b", "1"}},
                              HttpHeaders{{"x:y", "1"}}, HttpHeaders{{"", "1"}}}) {
    std::optional<HttpResponse> answer;
    client_->Post(http_->Url("http", "/echo"), "body", headers, 5,
                  [&](const HttpResponse& r) { answer = r; });
    ASSERT_TRUE(client_->DeliverAll());
    ASSERT_TRUE(answer.has_value());
    // The refusal arrives through the callback like any other failure, so callers need no second
    // error path.
    EXPECT_TRUE(answer->networkError);
  }
  EXPECT_EQ(http_->posts(), 0);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
  bool called = false;
  HttpClient::RequestId id =
      client_->GetText(http_->Url("http", "/hang"), [&](const HttpResponse&) { called = true; });
  // Makes sure the request is already held by the server, so Cancel is tested on a running
  // transfer and not on one that has yet to start.
  http_->WaitForHanging(1);
  client_->Cancel(id);
  EXPECT_TRUE(client_->DeliverAll());
  EXPECT_EQ(client_->InFlight(), 0u);
  EXPECT_FALSE(called);

  // An answer already queued for the main thread is dropped too.
  HttpClient::RequestId done =
      client_->GetText(http_->Url("http", "/text"), [&](const HttpResponse&) { called = true; });
  // Waits for the transfer to end without running callbacks, which leaves the answer sitting in
  // the main thread's queue. Cancel must still take effect at that point.
  ASSERT_TRUE(client_->WaitUntilIdle(std::chrono::seconds(10)));
  client_->Cancel(done);
  engine::MainThreadQueue::Drain();
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, RequestsInFlightAtExitAreAbandoned) {
  int calls = 0;
  for (int i = 0; i < 3; ++i)
    client_->GetText(http_->Url("http", "/hang"), [&](const HttpResponse&) { ++calls; });
  client_->GetText(http_->Url("http", "/text"), [&](const HttpResponse&) { ++calls; });
  http_->WaitForHanging(3);
  // Three requests are certainly open here, while the /text answer may be under way or already
  // queued. None of them may call back once the client is gone.
  client_.reset();  // returns without waiting for the hanging server
  // Runs whatever the destroyed client left in the queue; the callbacks must not fire and must not
  // touch the client.
  engine::MainThreadQueue::Drain();
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CallbacksMaySendMoreRequests) {
  std::vector<std::string> bodies;
  client_->GetText(http_->Url("http", "/text"), [&](const HttpResponse& first) {
    bodies.push_back(first.body);
    // Sent from inside a callback while DeliverAll is running, so DeliverAll has to keep going
    // until follow-up requests are delivered as well.
    client_->GetText(http_->Url("http", "/status/404"),
                     [&](const HttpResponse& second) { bodies.push_back(second.body); });
  });
  ASSERT_TRUE(client_->DeliverAll());
  EXPECT_EQ(bodies, (std::vector<std::string>{"网络 hello", "status body"}));
}

TEST_F(HttpClientTest, CaFileSettingAppliesUntilTheClientIsToldOtherwise) {
  engine::Settings::Set("http.caFile", certs_.caFile);
  HttpResponse viaSetting = Get(https_->Url("https", "/text"));
  // Removed before the result is checked, so the setting does not outlive the one request that
  // needs it.
  engine::Settings::Remove("http.caFile");
  EXPECT_TRUE(viaSetting.succeeded()) << viaSetting.Describe();
  // The same client fails once the setting is gone, so the setting is looked up per request and
  // not fixed when the client is built.
  EXPECT_TRUE(Get(https_->Url("https", "/text")).networkError);
}

TEST_F(HttpClientTest, AwaitableFormsResolveOnDelivery) {
  // Without a callback the calls return an AsyncResult, which resolves on the same delivery step
  // as the callbacks.
  engine::AsyncResult<HttpResponse> posted =
      client_->Post(http_->Url("http", "/echo"), "abc", {{"sign", "s"}}, 5);
  engine::AsyncResult<HttpResponse> text = client_->GetText(http_->Url("http", "/text"));
  engine::AsyncResult<engine::HttpImageResult> image =
      client_->GetImage(http_->Url("http", "/image.png"));
  // Holds even if the server has already answered, since only delivery on this thread completes
  // the result.
  EXPECT_FALSE(posted.done());
  ASSERT_TRUE(client_->DeliverAll());
  // Asserted because value() is read from all three below.
  ASSERT_TRUE(posted.done() && text.done() && image.done());
  EXPECT_EQ(posted.value().body, "got 3");
  EXPECT_EQ(text.value().body, "网络 hello");
  EXPECT_EQ(image.value().image.width, 3);
}
