/*
 * Each download runs on its own worker thread, and its answer is delivered on whichever thread
 * calls OnFrameStart. Send adds a Request to the list and starts the worker, which runs Download,
 * stores the response and raises `finished` last. OnFrameStart looks for that flag, answers and
 * removes the request. The workers never touch the list itself, so the flag is the one handover
 * between threads.
 */
#include "platform/desktop/curl_web.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <memory>
#include <thread>

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr long kFirstBadStatus = 300;

// `tooLong` records why Append refused data, since curl itself reports only a failed write.
struct Body {
    std::string bytes;
    std::size_t limit = 0;
    bool tooLong = false;
};

// Returning less than `count` makes curl fail the transfer. The subtraction cannot wrap, because
// `bytes` never grows past `limit`: with a limit of 10 and 8 bytes held, 2 more fit and 3 are
// refused.
std::size_t Append(char* bytes, std::size_t /*one*/, std::size_t count, void* destination) {
    Body& body = *static_cast<Body*>(destination);
    body.tooLong = count > body.limit - body.bytes.size();
    if (body.tooLong) return 0;
    body.bytes.append(bytes, count);
    return count;
}

void Configure(CURL* transfer, const std::string& url, std::chrono::milliseconds timeLimit, Body& body) {
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    // Keeps curl from using signals for its timeouts, which would not be sound with transfers on
    // several threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name server that does not answer
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
}

/// As `curl_easy_perform`, but a stop request ends it at once.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    // Declared before `wake`, so it is destroyed after it: the callback can no longer run once the
    // pump is cleaned up.
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> pump(curl_multi_init(), curl_multi_cleanup);
    if (!pump || curl_multi_add_handle(pump.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
    const std::stop_callback wake(stop, [&pump] { curl_multi_wakeup(pump.get()); });

    int running = 0;
    // A wakeup sent between the stop check and the poll is not lost, as it makes the next poll
    // return at once. The poll time is therefore only an upper bound on one wait.
    while (curl_multi_perform(pump.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(pump.get(), nullptr, 0, kPollMilliseconds, nullptr);

    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(pump.get(), &unread);
    // Without a message the loop ended before the transfer did, through a stop or a failure of the
    // pump.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(pump.get(), transfer);
    return result;
}

WebResponse Download(const std::string& url, std::size_t maxBytes, std::chrono::milliseconds timeLimit,
                     const std::stop_token& stop) {
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer) return {"", curl_easy_strerror(CURLE_FAILED_INIT)};
    Body body{.limit = maxBytes};
    Configure(transfer.get(), url, timeLimit, body);
    const CURLcode result = Perform(transfer.get(), stop);

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // Checked before `result`, which is an error as well in this case but would not name the
    // limit.
    if (body.tooLong) return {"", fmt::format("the answer is longer than {} bytes", maxBytes)};
    if (result != CURLE_OK) return {"", curl_easy_strerror(result)};
    if (status >= kFirstBadStatus) return {"", fmt::format("the server answered with status {}", status)};
    return {std::move(body.bytes), ""};
}

}  // namespace

struct CurlWeb::Request {
    Handler done;
    WebResponse response;  ///< the worker's until it has finished
    std::atomic<bool> finished = false;
    // Declared last and so destroyed first: it asks for a stop and joins while the members its
    // thread writes to still exist.
    std::jthread worker;
};

CurlWeb::CurlWeb(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}

// Defined here because the list needs the complete Request to destroy it. Handlers still waiting
// are not called.
CurlWeb::~CurlWeb() = default;

bool CurlWeb::IsBusy() const {
    return !requests_.empty();
}

void CurlWeb::Send(const std::string& url, std::size_t maxBytes, Handler done) {
    // The worker keeps this reference, which holds because a list does not move its elements when
    // others come or go.
    Request& request = requests_.emplace_back();
    request.done = std::move(done);
    request.worker = std::jthread([&request, url, maxBytes, timeLimit = timeLimit_](const std::stop_token& stop) {
        request.response = Download(url, maxBytes, timeLimit, stop);
        // Must come after the response is stored: whoever sees the flag set may then read the
        // response without a lock.
        request.finished = true;
    });
}

void CurlWeb::OnFrameStart() {
    requests_.remove_if([](Request& request) {
        if (!request.finished) return false;
        Answer(std::move(request.done), std::move(request.response));
        return true;
    });
}

}  // namespace platform
