/*
 * Runs one blocking HTTP transfer through libcurl and turns its outcome into a Reply. Perform
 * builds the header list and the download buffer, Configure sets the options that come from the
 * request, and Transfer drives the handle until it finishes or a stop is requested, while Receive
 * collects the body. The request, the headers and the download must all outlive the transfer,
 * because curl keeps only pointers to them.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace fern::http {
namespace {

// The freeing function is part of the type, so no deleter has to be passed along, and a null
// pointer is not freed.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using HeaderList = Owned<curl_slist, curl_slist_free_all>;

struct Download {
  std::string bytes;
  size_t limit;
  bool tooLarge = false;
};

size_t Receive(char* data, size_t /*one*/, size_t count, void* target) {
  auto& download = *static_cast<Download*>(target);
  // With a limit of 65536 and 65000 bytes held, a chunk of 536 still fits and one of 537 is
  // refused. Returning less than `count` makes curl end the transfer with a write error;
  // `tooLarge` lets Perform name the real reason.
  download.tooLarge = download.bytes.size() + count > download.limit;
  if (download.tooLarge) return 0;
  download.bytes.append(data, count);
  return count;
}

HeaderList Headers(const Request& request) {
  curl_slist* list = nullptr;
  for (const auto& [name, value] : request.headers) {
    // curl copies the string, so the temporary may die with this statement.
    list = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str());
  }
  return HeaderList(list);
}

void Configure(CURL* curl, const Request& request) {
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Otherwise giving up waits for a name look-up that hangs.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  if (!request.body) return;
  // The explicit size lets a body contain zero bytes. curl does not copy the body.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
}

// The multi interface is the only one that another thread can wake.
CURLcode Transfer(CURL* curl, const std::stop_token& stop) {
  const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  // Declared after `multi`, so it is destroyed first and cannot wake a handle that is gone.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), curl);
  int running = 1;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
         running) {
    curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
  }
  const CURLMsg* done = curl_multi_info_read(multi.get(), &running);
  // No message means that the transfer did not finish, as after a stop request.
  const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), curl);
  return result;
}

}  // namespace

Reply Perform(const Request& request, std::stop_token stop) {
  // Runs once, on the first call; later calls reuse its result.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  const Owned<CURL, curl_easy_cleanup> curl(started == CURLE_OK ? curl_easy_init() : nullptr);
  if (!curl) return {.error = "the network library did not start"};

  const HeaderList headers = Headers(request);
  Download download{.limit = request.maxBytes};
  Configure(curl.get(), request);
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &download);
  const CURLcode result = Transfer(curl.get(), stop);

  Reply reply;
  // Read even after a failure: a 200 reply that grew too large keeps its status beside the error.
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &reply.status);
  if (result != CURLE_OK) {
    reply.error = download.tooLarge ? "the reply is too large" : curl_easy_strerror(result);
  } else if (reply.status / 100 != 2) {
    reply.error = fmt::format("HTTP status {}", reply.status);
  } else {
    reply.body = std::move(download.bytes);
  }
  return reply;
}

}  // namespace fern::http
