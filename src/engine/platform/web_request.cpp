/*
 * Runs each HTTP request as a libcurl transfer that moves only when `AdvanceAll` or
 * `WaitUntilDone` calls `Advance`. The constructor either builds the transfer or notes an error,
 * and the first `Advance` reports that error, so even a hopeless request ends the same way as the
 * others. Success and `Fail` both store the outcome, drop the transfer and call `Complete` last.
 */
#include "engine/platform/web_request.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "engine/platform/unicode.h"

namespace engine {
namespace {

// Weak entries leave ownership with the callers, so a dropped request ends at once; `AnyPending`
// sweeps out its entry later.
PerRun<std::vector<std::weak_ptr<WebRequest>>> pending;

/// In lower case; empty if the text is no address.
std::string HostOf(const std::string& url) {
    CURLU* parts = curl_url();
    char* host = nullptr;
    // Without flags the parser does not guess a scheme: "example.com/a" fails, `host` stays null
    // and the name is empty.
    if (curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        curl_url_get(parts, CURLUPART_HOST, &host, 0);
    }
    std::string name = host ? ToLower(host) : "";
    curl_free(host);
    curl_url_cleanup(parts);
    return name;
}

}  // namespace

/// The library's side of a request. Each has a multi handle of its own, so that waiting for one
/// request never runs the listeners of another.
struct WebRequest::Transfer {
    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::size_t sizeLimit;
    std::string received;
    bool isTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = "";

    Transfer(const Settings& settings, const std::string& host) : sizeLimit(settings.sizeLimit) {
        for (const auto& [name, value] : settings.headers) {
            // The list copies the string, so the temporary may die here.
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
        }
        // A header without a value keeps the library from adding a type of its own.
        headers = curl_slist_append(headers, "Content-Type:");
        curl_easy_setopt(easy, CURLOPT_URL, settings.url.c_str());
        // libcurl keeps only the pointer to this list, which must therefore outlive the easy
        // handle.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        // libcurl takes 0 as no limit at all, hence the floor: 10 seconds give 10000, and 0.0004
        // seconds give 1 rather than 0.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, long(settings.timeLimit * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // An empty proxy overrides those set in the environment, so requests to this machine go
        // direct.
        if (host == "localhost" || host == "127.0.0.1") curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (settings.body) {
            // The size must come first, because the next option copies that many bytes at once.
            // Without it the body would be measured as a C string and cut at its first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(settings.body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, settings.body->data());
        }
        curl_multi_add_handle(multi, easy);
    }
    // libcurl holds the addresses of this object and of `errorText`, so it must stay where it was
    // built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle leaves the multi handle before either is destroyed, and the headers go
        // once nothing uses them.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    /// How it ended, once it has.
    std::optional<CURLcode> Advance() {
        int count = 0;
        // A fault of the multi handle itself also counts as an end, or the request would stay
        // pending for ever.
        if (curl_multi_perform(multi, &count) != CURLM_OK) return CURLE_FAILED_INIT;
        const CURLMsg* message = curl_multi_info_read(multi, &count);
        return message ? std::optional(message->data.result) : std::nullopt;
    }

    std::string Explain(CURLcode code) const {
        // Refused bytes reach libcurl as a mere write error, so the real cause is looked at first.
        if (isTooLarge) return fmt::format("The answer is larger than {} bytes", sizeLimit);
        return *errorText ? errorText : curl_easy_strerror(code);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        // With a limit of 10 and 8 bytes received, 2 more are taken and 3 are refused whole.
        // Returning less than was offered makes libcurl abort the transfer.
        self.isTooLarge = self.received.size() + count > self.sizeLimit;
        if (self.isTooLarge) return 0;
        self.received.append(bytes, count);
        return count;
    }
};

std::shared_ptr<WebRequest> WebRequest::Send(const Settings& settings) {
    auto request = std::make_shared<WebRequest>(settings);
    pending->push_back(request);
    return request;
}

bool WebRequest::AnyPending() {
    std::erase_if(*pending, [](const std::weak_ptr<WebRequest>& entry) {
        const auto request = entry.lock();
        return !request || request->IsDone();
    });
    return !pending->empty();
}

WebRequest::WebRequest(const Settings& settings) {
    const std::string host = HostOf(settings.url);
    if (host.empty()) {
        error = fmt::format("\"{}\" is not a web address", settings.url);
    } else if (host.ends_with(".invalid")) {
        error = fmt::format("There is no host {}", host);
    } else {
        transfer = std::make_unique<Transfer>(settings, host);
    }
}

WebRequest::~WebRequest() = default;

void WebRequest::WaitUntilDone() {
    constexpr int napMilliseconds = 100;
    // Advancing before the first test settles a request that has no transfer, so the loop body
    // never meets a null one.
    for (Advance(); !IsDone(); Advance()) {
        // Wakes early when the socket has something to do; the nap only bounds the wait.
        curl_multi_poll(transfer->multi, nullptr, 0, napMilliseconds, nullptr);
    }
}

void WebRequest::AdvanceAll() {
    if (!AnyPending()) return;
    // A listener may send another request and so grow `pending`; the copy is not disturbed, and
    // the newcomer waits for the next call.
    for (const auto& entry : std::vector(*pending)) {
        if (const auto request = entry.lock()) request->Advance();
    }
}

void WebRequest::Advance() {
    if (IsDone()) return;
    if (!transfer) return Fail(Result::TransportFailure, error);
    const std::optional<CURLcode> code = transfer->Advance();
    if (!code) return;
    if (*code != CURLE_OK) {
        return Fail(*code == CURLE_OPERATION_TIMEDOUT ? Result::TimedOut : Result::TransportFailure,
                    transfer->Explain(*code));
    }

    long answered = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &answered);
    status = int(answered);
    // Taken before the status is judged, so that an error page keeps its body, and before the
    // transfer that owns it goes.
    text = std::move(transfer->received);
    if (status >= 400) return Fail(Result::ErrorStatus, fmt::format("HTTP status {}", status));
    result = Result::Success;
    transfer.reset();
    Complete();
}

// `reason` is a copy, so a caller may pass `error` itself.
void WebRequest::Fail(Result failure, std::string reason) {
    result = failure;
    error = std::move(reason);
    transfer.reset();
    Complete();
}

}  // namespace engine
