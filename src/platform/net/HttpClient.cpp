/*
 * Runs HTTP requests through a libcurl multi handle on one worker thread and answers them on the
 * main thread. Start registers the callback and lists the request under the mutex, then wakes
 * WorkerLoop, which owns the curl transfers. A finished transfer goes to Deliver, which posts to
 * MainThreadQueue; there the callback is looked up in the pending map and run. That map decides
 * whether an answer is still wanted: Cancel removes one entry, Shutdown clears it, and a delivery
 * that finds no entry does nothing. The worker must be joined before the multi handle is freed.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <csignal>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Settings.h"

namespace engine {

namespace {

// 64 * 1,048,576 = 67,108,864 bytes per reply; a body of exactly this size is still accepted.
constexpr size_t kMaxBodyBytes = 64u << 20;
constexpr const char* kCaFileSetting = "http.caFile";

const bool kDeclared = Settings::Declare(
    kCaFileSetting, "", "PEM file of certificate authorities trusted instead of the system's");

// Stays null until Instance is first called, so the exit hook does not create a client and its
// thread just to stop them.
std::atomic<HttpClient*> sharedInstance{nullptr};

// Requests still in flight when the app exits are abandoned.
const bool kHooked = [] {
  FrameHooks::AddExit(
      [] {
        if (HttpClient* client = sharedInstance.load()) client->Shutdown();
      },
      900);
  return true;
}();

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values, hence the casts for bytes above 127.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// A header that could smuggle another header or line into the request is refused.
bool ValidHeader(const std::string& name, const std::string& value) {
  if (name.empty()) return false;
  for (unsigned char c : name) {
    // Names are limited to printable ASCII without space or colon. Values are checked less
    // strictly below, so UTF-8 text passes there.
    if (c <= 32 || c >= 127 || c == ':') return false;
  }
  for (unsigned char c : value) {
    // A NUL is refused as well because the header line reaches curl as a C string and would be cut
    // off at that byte.
    if (c == '\r' || c == '\n' || c == '\0') return false;
  }
  return true;
}

// The result is a view into `text`, so it must not outlive the buffer behind it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                           text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

}  // namespace

// Held by shared_ptr in the client, the worker and each queued delivery, so a delivery that runs
// after the client is destroyed still finds a valid mutex and sees `alive` false.
struct HttpClient::Shared {
  struct Outgoing {
    RequestId id;
    std::string caFile;
    std::string url;
    std::string body;
    bool post;
    HttpHeaders headers;
    int timeoutSeconds;
  };
  struct Pending {
    Kind kind;
    std::string url;
    Callback text;
    ImageCallback image;
  };

  // Guards the fields below except `multi` and `worker`. It is not recursive, so user callbacks
  // must run without it.
  std::mutex mutex;
  std::condition_variable changed;
  bool alive = true;
  bool stopping = false;
  std::optional<std::string> caFile;  // nothing: follow the setting
  RequestId nextId = 1;
  // Counts a request from Start until the worker has queued its answer or dropped it. Requests
  // refused for a bad header are not counted, and a cancelled one counts until the worker removes
  // it.
  size_t inFlight = 0;
  std::vector<Outgoing> incoming;
  std::vector<RequestId> cancels;
  std::unordered_map<RequestId, Pending> pending;  // main-thread callbacks
  // Set before the worker starts and freed after it is joined. Other threads may only call
  // curl_multi_wakeup on it, the one multi function curl allows at the same time as others.
  CURLM* multi = nullptr;
  std::thread worker;

  // Queues the answer of `id` for the main thread.
  static void Deliver(const std::shared_ptr<Shared>& shared, RequestId id, HttpResponse response);
};

void HttpClient::Shared::Deliver(const std::shared_ptr<Shared>& shared, RequestId id,
                                 HttpResponse response) {
  MainThreadQueue::Post([shared, id, response = std::move(response)] {
    Pending callback;
    {
      std::lock_guard<std::mutex> lock(shared->mutex);
      if (!shared->alive) return;
      auto it = shared->pending.find(id);
      if (it == shared->pending.end()) return;  // cancelled
      // The callback is moved out and its entry erased so that it can run after the lock is
      // released. It may call Post or Cancel, which take the same mutex and would otherwise
      // deadlock.
      callback = std::move(it->second);
      shared->pending.erase(it);
    }
    if (callback.kind == Kind::Text) {
      if (callback.text) callback.text(response);
      return;
    }
    // The image stays invalid when the request failed or decoding fails; the callback runs in both
    // cases and can tell them apart by the response.
    HttpImage image;
    if (response.succeeded()) {
      std::string error;
      image = HttpImage::Decode(response.body, &error);
      if (!image.valid()) Debug::LogWarning("HttpClient: image from " + callback.url + ": " + error);
    }
    if (callback.image) callback.image(response, image);
  });
}

namespace {

// One transfer owned by the worker thread.
struct Transfer {
  // Curl keeps raw pointers to this object, its error buffer and its body, so it lives on the heap
  // and does not move while the handle exists.
  HttpClient::RequestId id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  HttpResponse response;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The handle goes first because it still refers to the header list. It must already have been
    // removed from the multi handle.
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // Checked before appending, so the stored body never exceeds the limit. Returning fewer bytes
  // than were offered makes curl fail the transfer, and `tooLarge` later tells this apart from
  // other write errors.
  if (t->response.body.size() + bytes > kMaxBodyBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->response.body.append(data, bytes);
  return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  // Curl passes one raw header line without a terminating NUL, so its length must come from size *
  // count.
  std::string_view line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    t->response.headers.clear();  // a new answer (after a redirect or 100 Continue)
  } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
    t->response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                     std::string(Trim(line.substr(colon + 1))));
  }
  return size * count;
}

}  // namespace

HttpClient::HttpClient() : shared_(std::make_shared<Shared>()) {
  static std::once_flag once;
  std::call_once(once, [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // A peer closing a TLS connection must not kill the process.
    std::signal(SIGPIPE, SIG_IGN);
  });
  // The multi handle must exist before the thread starts, since WorkerLoop uses it without further
  // checks.
  shared_->multi = curl_multi_init();
  shared_->worker = std::thread([this] { WorkerLoop(); });
}

HttpClient::~HttpClient() {
  // Joins the worker so that nothing uses the multi handle when it is freed. After an earlier
  // Shutdown this finds no joinable thread and just passes through.
  Shutdown();
  curl_multi_cleanup(shared_->multi);
}

HttpClient& HttpClient::Instance() {
  static HttpClient client;
  sharedInstance.store(&client);
  return client;
}

void HttpClient::SetCaFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  // Even an empty path counts as set, so from here on Start no longer reads the setting.
  shared_->caFile = path;
}

size_t HttpClient::InFlight() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->inFlight;
}

HttpClient::RequestId HttpClient::Post(const std::string& url, std::string body,
                                       const HttpHeaders& headers, int timeoutSeconds,
                                       Callback callback) {
  return Start(Kind::Text, url, std::move(body), true, headers, timeoutSeconds,
               std::move(callback), nullptr);
}

HttpClient::RequestId HttpClient::GetText(const std::string& url, Callback callback,
                                          int timeoutSeconds) {
  return Start(Kind::Text, url, {}, false, {}, timeoutSeconds, std::move(callback), nullptr);
}

HttpClient::RequestId HttpClient::GetImage(const std::string& url, ImageCallback callback,
                                           int timeoutSeconds) {
  return Start(Kind::Image, url, {}, false, {}, timeoutSeconds, nullptr, std::move(callback));
}

// Common path of Post, GetText and GetImage; `kind` tells Deliver which of the two callbacks is in
// use. A request refused for a bad header is answered through the main-thread queue like a failed
// transfer, so callers need just one error path.
HttpClient::RequestId HttpClient::Start(Kind kind, const std::string& url, std::string body,
                                        bool post, const HttpHeaders& headers,
                                        int timeoutSeconds, Callback text, ImageCallback image) {
  RequestId id;
  std::string refused;
  std::optional<std::string> caFile;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // Copied under the lock and resolved here, so a later SetCaFile does not affect a request
    // already started.
    caFile = shared_->caFile;
  }
  if (!caFile) caFile = Settings::Get(kCaFileSetting);
  for (const auto& [name, value] : headers) {
    if (!ValidHeader(name, value)) refused = "invalid request header \"" + name + "\"";
  }
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    id = shared_->nextId++;
    // The id is still returned, but no callback is registered and none will run.
    if (shared_->stopping) {
      Debug::LogWarning("HttpClient: stopped, request to " + url + " dropped");
      return id;
    }
    // Registered under the same lock that publishes the request, so an answer cannot arrive before
    // its callback is stored.
    shared_->pending.emplace(id, Shared::Pending{kind, url, std::move(text), std::move(image)});
    if (refused.empty()) {
      shared_->incoming.push_back({id, std::move(*caFile), url, std::move(body), post, headers,
                                   timeoutSeconds < 0 ? 0 : timeoutSeconds});
      ++shared_->inFlight;
    }
  }
  if (!refused.empty()) {
    Debug::LogError("HttpClient: " + refused + " in request to " + url);
    HttpResponse response;
    response.networkError = true;
    response.error = refused;
    Shared::Deliver(shared_, id, std::move(response));
    return id;
  }
  // Interrupts the worker's poll; without it the request could wait up to a second before it
  // starts.
  curl_multi_wakeup(shared_->multi);
  return id;
}

AsyncResult<HttpResponse> HttpClient::Post(const std::string& url, std::string body,
                                           const HttpHeaders& headers, int timeoutSeconds) {
  AsyncResult<HttpResponse> result;
  // The id is dropped here, so a caller that may need Cancel should use the callback overload.
  Post(url, std::move(body), headers, timeoutSeconds,
       [result](const HttpResponse& r) mutable { result.Resolve(r); });
  return result;
}

AsyncResult<HttpResponse> HttpClient::GetText(const std::string& url, int timeoutSeconds) {
  AsyncResult<HttpResponse> result;
  GetText(url, [result](const HttpResponse& r) mutable { result.Resolve(r); }, timeoutSeconds);
  return result;
}

AsyncResult<HttpImageResult> HttpClient::GetImage(const std::string& url, int timeoutSeconds) {
  AsyncResult<HttpImageResult> result;
  GetImage(
      url,
      [result](const HttpResponse& r, const HttpImage& image) mutable {
        result.Resolve(HttpImageResult{r, image});
      },
      timeoutSeconds);
  return result;
}

void HttpClient::Cancel(RequestId id) {
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // Erasing the entry is what silences the callback, even if the answer is already queued for
    // the main thread. The worker is told only so that it can end the transfer early.
    if (shared_->pending.erase(id) == 0) return;
    shared_->cancels.push_back(id);
  }
  curl_multi_wakeup(shared_->multi);
}

void HttpClient::Shutdown() {
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->stopping = true;
    shared_->alive = false;
    shared_->pending.clear();
  }
  curl_multi_wakeup(shared_->multi);
  // Joined without holding the mutex, because the worker takes it to finish and would never end
  // otherwise.
  if (shared_->worker.joinable()) shared_->worker.join();
  shared_->changed.notify_all();
}

bool HttpClient::WaitUntilIdle(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  // Also returns true once the client is stopping, as no further answers will come then.
  return shared_->changed.wait_for(lock, limit,
                                   [&] { return shared_->inFlight == 0 || shared_->stopping; });
}

bool HttpClient::DeliverAll(std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (true) {
    // Each round gets only what is left of the limit: with 10 s in total and 3 s used, the next
    // wait may last 7 s.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() < 0 || !WaitUntilIdle(left)) return false;
    // A callback run by this drain may start a request that finishes before
    // the check below; only a drain that ran nothing, with nothing in flight,
    // means every answer has been delivered.
    size_t ran = MainThreadQueue::Drain();
    std::lock_guard<std::mutex> lock(shared_->mutex);
    if (shared_->stopping) return true;
    if (shared_->inFlight == 0 && ran == 0) return true;
  }
}

void HttpClient::WorkerLoop() {
  std::shared_ptr<Shared> s = shared_;
  std::unordered_map<RequestId, std::unique_ptr<Transfer>> transfers;

  // Ends one transfer. The id may be unknown, for example when a cancel arrives after completion,
  // and is then ignored.
  auto finish = [&](RequestId id, bool deliver) {
    auto it = transfers.find(id);
    if (it == transfers.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers.erase(it);
    curl_multi_remove_handle(s->multi, t->easy);
    // Queued before inFlight drops, so whoever sees zero in flight can rely on the answers already
    // being in the main-thread queue.
    if (deliver) Shared::Deliver(s, id, std::move(t->response));
    {
      std::lock_guard<std::mutex> lock(s->mutex);
      --s->inFlight;
    }
    s->changed.notify_all();
  };

  while (true) {
    std::vector<Shared::Outgoing> incoming;
    std::vector<RequestId> cancels;
    {
      std::lock_guard<std::mutex> lock(s->mutex);
      if (s->stopping) break;
      // Swapping empties both lists in one step and keeps the lock short, so Start and Cancel do
      // not wait for curl calls.
      incoming.swap(s->incoming);
      cancels.swap(s->cancels);
    }
    for (Shared::Outgoing& out : incoming) {
      auto t = std::make_unique<Transfer>();
      t->id = out.id;
      t->body = std::move(out.body);
      t->easy = curl_easy_init();
      CURL* e = t->easy;
      curl_easy_setopt(e, CURLOPT_URL, out.url.c_str());
      curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
      curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
      curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
      // Both limits are needed: the first covers the given URL, the second the targets of
      // redirects.
      curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
      curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
      curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(out.timeoutSeconds));
      // Peers are always verified; only the set of trusted authorities can change.
      curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
      // The value 2 requires the certificate to match the host name.
      curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
      if (!out.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, out.caFile.c_str());
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
      curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
      curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
      curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
      bool hasContentType = false, hasExpect = false;
      for (const auto& [name, value] : out.headers) {
        hasContentType |= SameName(name, "Content-Type");
        hasExpect |= SameName(name, "Expect");
        // "Name;" is curl's way of sending a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        t->headers = curl_slist_append(t->headers, line.c_str());
      }
      if (out.post) {
        // Without these curl would add its own form content type and Expect: 100-continue.
        if (!hasContentType) t->headers = curl_slist_append(t->headers, "Content-Type:");
        if (!hasExpect) t->headers = curl_slist_append(t->headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets the body contain NUL bytes. Curl does not copy POSTFIELDS, which
        // is why the body was moved into the transfer first.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
      } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
      }
      curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
      // Copied because `t` is null once it has been moved into the map.
      RequestId id = t->id;
      if (curl_multi_add_handle(s->multi, e) != CURLM_OK) {
        t->response.networkError = true;
        t->response.error = "cannot start the request";
        transfers.emplace(id, std::move(t));
        finish(id, true);
        continue;
      }
      transfers.emplace(id, std::move(t));
    }
    // Handled after the new requests: one started and cancelled within the same round is already
    // in the map and can be removed. In the other order its cancel would be lost and the transfer
    // would run to its end.
    for (RequestId id : cancels) finish(id, false);

    int running = 0;
    curl_multi_perform(s->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s->multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      // Returns the Transfer pointer stored with CURLOPT_PRIVATE.
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
      CURLcode code = msg->data.result;
      HttpResponse& r = t->response;
      if (code == CURLE_OK) {
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
      } else {
        r.networkError = true;
        r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        r.status = 0;
        // A transfer that broke midway may hold headers and part of a body; they are dropped so
        // that a partial reply is not taken for an answer.
        r.body.clear();
        r.headers.clear();
        // The size limit is tested first since curl itself reports only a write error for it. Next
        // comes curl's detailed text, then the general text for the code.
        r.error = t->tooLarge ? "reply larger than " + std::to_string(kMaxBodyBytes) + " bytes"
                  : t->error[0] ? std::string(t->error)
                                : std::string(curl_easy_strerror(code));
      }
      // Destroys `t`, and with it `r`, and invalidates `msg`, so none of them may be used after
      // this call.
      finish(t->id, true);
    }
    // Sleeps until there is socket activity, a curl timer, a wakeup or one second has passed. A
    // wakeup sent before the poll begins makes it return at once, so a request added since the
    // swap is not missed.
    curl_multi_poll(s->multi, nullptr, 0, 1000, nullptr);
  }

  // Abandoned at exit: no callbacks, just clean handles.
  for (auto& [id, t] : transfers) curl_multi_remove_handle(s->multi, t->easy);
  std::lock_guard<std::mutex> lock(s->mutex);
  // Reset as a whole, because neither the open transfers nor requests still waiting in `incoming`
  // went through finish.
  s->inFlight = 0;
  transfers.clear();
}

}  // namespace engine
