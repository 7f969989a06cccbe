#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpResponse.h"
#include "platform/routine/AsyncResult.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// HTTP and HTTPS over libcurl's multi interface on one worker thread. Requests are
// started from the main thread and every answer is handed back on the main thread
// through MainThreadQueue, in completion order. Server certificates are always
// verified; the CA bundle can be replaced (a test server's own CA) through the
// setting "http.caFile" or SetCaFile. The shared instance is shut down by the
// application's exit hook.
class HttpClient {
 public:
  using RequestId = uint64_t;
  using Callback = std::function<void(const HttpResponse&)>;
  using ImageCallback = std::function<void(const HttpResponse&, const HttpImage&)>;

  HttpClient();
  // Abandons requests still in flight: their callbacks never run.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The process-wide client.
  static HttpClient& Instance();

  // POST of a raw body with the given headers, in that order. The transport adds no
  // Content-Type or Expect header of its own. `timeoutSeconds` bounds the whole
  // exchange in whole seconds; 0 means no limit.
  RequestId Post(const std::string& url, std::string body, const HttpHeaders& headers,
                 int timeoutSeconds, Callback callback);
  RequestId GetText(const std::string& url, Callback callback, int timeoutSeconds = 30);
  // GET of a picture, decoded on the main thread; the image is invalid when the
  // request failed or the bytes are not a picture.
  RequestId GetImage(const std::string& url, ImageCallback callback, int timeoutSeconds = 30);

  // The same requests as awaitables for routines:
  //   HttpResponse reply = co_await HttpClient::Instance().Post(url, body, headers, 5);
  AsyncResult<HttpResponse> Post(const std::string& url, std::string body,
                                 const HttpHeaders& headers, int timeoutSeconds);
  AsyncResult<HttpResponse> GetText(const std::string& url, int timeoutSeconds = 30);
  AsyncResult<HttpImageResult> GetImage(const std::string& url, int timeoutSeconds = 30);

  // Drops a request: its callback will not run. Unknown or finished ids are ignored.
  void Cancel(RequestId id);
  // Stops the worker and abandons everything in flight; later requests are refused.
  void Shutdown();

  // PEM file of the certificate authorities to trust instead of the system bundle;
  // empty means the system bundle. Until this is called the client follows the
  // setting "http.caFile". Applies to requests started later.
  void SetCaFile(const std::string& path);

  // Requests sent whose answers have not reached the main thread yet.
  size_t InFlight() const;

  // Waits until nothing is in flight (every answer is queued for the main thread)
  // or `limit` passes; true when idle. Does not run callbacks.
  bool WaitUntilIdle(std::chrono::milliseconds limit);
  // For tests and tools without a frame loop: waits for answers and drains the
  // main-thread queue until nothing is in flight (callbacks may send more), or
  // until `limit` passes. True when everything was delivered.
  bool DeliverAll(std::chrono::milliseconds limit = std::chrono::seconds(10));

  struct Shared;  // state shared with the worker and with queued deliveries

 private:
  enum class Kind { Text, Image };
  RequestId Start(Kind kind, const std::string& url, std::string body, bool post,
                  const HttpHeaders& headers, int timeoutSeconds, Callback text,
                  ImageCallback image);
  void WorkerLoop();

  std::shared_ptr<Shared> shared_;
};

}  // namespace engine
