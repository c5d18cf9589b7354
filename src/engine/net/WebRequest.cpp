/*
 * Runs HTTP GETs side by side, without threads of its own, through libcurl's multi interface and a
 * library loaded at run time. A WebRequest and the Client share a Transfer: Begin sets up its curl
 * handle and puts it in flight, Poll moves the transfers on in the Output phase, and Finish frees
 * the handle and stores the outcome. The request's getters read the Transfer, and its destructor
 * merely marks it cancelled, which leaves the clean-up to the next Poll. Await runs the same Poll
 * in a loop for a stretch of true time.
 */
#include "engine/net/WebRequest.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/Application.h"
#include "engine/core/LoadedLibrary.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// The web library, loaded at the first request rather than with the program: with the TLS and other
/// libraries that it brings along it keeps 4 MB resident, and most launches make no request. It stays loaded
/// to the end of the process, as a library that the program is linked with does.
struct Curl {
    Curl() {
        Find(global_init, "curl_global_init");
        Find(global_cleanup, "curl_global_cleanup");
        Find(multi_init, "curl_multi_init");
        Find(multi_cleanup, "curl_multi_cleanup");
        Find(multi_add_handle, "curl_multi_add_handle");
        Find(multi_remove_handle, "curl_multi_remove_handle");
        Find(multi_poll, "curl_multi_poll");
        Find(multi_perform, "curl_multi_perform");
        Find(multi_info_read, "curl_multi_info_read");
        Find(easy_init, "curl_easy_init");
        Find(easy_cleanup, "curl_easy_cleanup");
        Find(easy_setopt, "curl_easy_setopt");
        Find(easy_getinfo, "curl_easy_getinfo");
        Find(easy_strerror, "curl_easy_strerror");
        Find(slist_append, "curl_slist_append");
        Find(slist_free_all, "curl_slist_free_all");
    }

    LoadedLibrary library{"libcurl.so.4"};
    // decltype takes each signature from curl's header without linking to the function. The name
    // looked up in the constructor has to belong to the same function, since the lookup itself
    // cannot check the type.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;

private:
    template <typename Function>
    void Find(Function& function, const char* name) {
        function = library.Find<Function>(name);
    }
};

}  // namespace

// Must stay at one address while in flight, because curl holds a raw pointer to it for WRITEDATA
// and PRIVATE. The reference in inFlight keeps it alive even when the WebRequest has gone.
struct WebRequest::Transfer {
    // curl calls this for each piece of the body, with an element size of 1, so the third argument
    // is the count of bytes. A piece that fills the body exactly to maxBytes is kept; one that
    // would go a byte over is dropped whole and ends the transfer.
    static std::size_t Receive(const char* data, std::size_t /*one*/, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + size > transfer.maxBytes) return 0;  // fails with a write error
        transfer.body.append(data, size);
        return size;
    }

    /// Both are the client's to free, when it finishes the transfer.
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
    std::size_t maxBytes = 0;
    // In seconds of Time::Real(), which Poll compares it with.
    double deadline = 0;
    bool cancelled = false;

    // Set along with error, by Finish or, when the library is missing, by Begin.
    bool done = false;
    int status = 0;
    std::string error;
    std::string body;
};

/// Moves every request in flight on, once a frame.
class WebRequest::Client {
public:
    Client() {
        try {
            // When this throws, curl stays empty and no phase callback is registered. Later
            // requests then end in Begin with the stored reason, instead of an exception.
            curl.emplace();
        } catch (const std::runtime_error& failure) {
            missing = failure.what();
            return;
        }
        curl->global_init(CURL_GLOBAL_DEFAULT);
        multi = curl->multi_init();
        Application::Current().OnPhase(Phase::Output, [this] { Poll(); });
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Finish takes each transfer out of inFlight, which ends the loop. The easy handles have to go
    // before the multi handle, and that before the global clean-up. A WebRequest that outlives the
    // Client still finds itself done, with an error.
    ~Client() {
        if (!curl) return;
        while (!inFlight.empty()) Finish(*inFlight.back(), "The application has quit");
        curl->multi_cleanup(multi);
        curl->global_cleanup();
    }

    // Leaves the transfer either done with an error or in flight; its first progress comes with
    // the next Poll.
    void Begin(const std::shared_ptr<Transfer>& transfer, const std::string& url, const WebOptions& options) {
        constexpr long MaxRedirects = 5;
        if (!curl) {
            transfer->done = true;
            transfer->error = missing;
            return;
        }
        for (const std::string& header : options.headers) {
            transfer->headers = curl->slist_append(transfer->headers, header.c_str());
        }
        transfer->handle = curl->easy_init();
        CURL* handle = transfer->handle;
        curl->easy_setopt(handle, CURLOPT_URL, url.c_str());
        // Without this curl would accept other schemes in the URL too, such as file.
        curl->easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // easy_setopt takes variable arguments, so numeric options have to be passed as long,
        // hence the L.
        curl->easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl->easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
        curl->easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        // 2 is curl's setting for requiring that the certificate names the host.
        curl->easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        const auto& trusted = Application::Current().Options().trustedCertificates;
        // When no file is given, curl's own default certificates apply.
        if (!trusted.empty()) curl->easy_setopt(handle, CURLOPT_CAINFO, trusted.c_str());
        // Otherwise curl may use signals, for instance to time out a name lookup, and those affect
        // the whole process.
        curl->easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl->easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // a slow name lookup holds up nothing
        // Local addresses are reached directly even when the environment sets a proxy.
        curl->easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // curl keeps the pointer and does not copy the list, so it must last as long as the
        // handle.
        curl->easy_setopt(handle, CURLOPT_HTTPHEADER, transfer->headers);
        curl->easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl->easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
        // Lets Poll get from a finished handle back to its Transfer.
        curl->easy_setopt(handle, CURLOPT_PRIVATE, transfer.get());
        curl->multi_add_handle(multi, handle);
        inFlight.push_back(transfer);
    }

    /// 0 until the answer says.
    double ExpectedBytes(const Transfer& transfer) const {
        curl_off_t expected = 0;
        curl->easy_getinfo(transfer.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        return static_cast<double>(expected);
    }

    // Measures true time with the steady clock, while the deadlines in Poll still follow
    // Time::Real(). It returns early once nothing is in flight, which is also the case when the
    // library is missing.
    void Await(double seconds) {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!inFlight.empty() && Clock::now() < end) {
            // Sleeps for a millisecond at most, or less when there is network activity.
            curl->multi_poll(multi, nullptr, 0, 1, nullptr);
            Poll();
        }
    }

private:
    void Poll() {
        if (inFlight.empty()) return;
        // Goes through a copy, because Finish erases from inFlight during the loop.
        for (const auto& transfer : std::vector(inFlight)) {
            // A cancelled transfer gets the timeout text as well, but its WebRequest is gone and
            // nobody reads it.
            if (transfer->cancelled || Time::Real() > transfer->deadline)
                Finish(*transfer, "Request timeout");
        }

        int count = 0;
        curl->multi_perform(multi, &count);
        while (const CURLMsg* message = curl->multi_info_read(multi, &count)) {
            Transfer* transfer = nullptr;
            long status = 0;
            curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            curl->easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            transfer->status = static_cast<int>(status);
            // Finish removes the handle, after which the message is no longer valid, so everything
            // needed from it is read first.
            Finish(*transfer, Describe(message->data.result, status));
        }
    }

    // To curl a 404 is a completed transfer, so its result is CURLE_OK and the status decides: 404
    // gives "HTTP status 404", and 200 gives the empty text that means success.
    std::string Describe(CURLcode result, long status) const {
        constexpr long FirstErrorStatus = 400;
        if (result == CURLE_WRITE_ERROR) return "The answer is too large";
        if (result != CURLE_OK) return curl->easy_strerror(result);
        return status >= FirstErrorStatus ? fmt::format("HTTP status {}", status) : "";
    }

    void Finish(Transfer& transfer, std::string error) {
        // The handle leaves the multi handle before it is freed, and the headers go last because
        // the handle points to them.
        curl->multi_remove_handle(multi, transfer.handle);
        curl->easy_cleanup(std::exchange(transfer.handle, nullptr));
        curl->slist_free_all(std::exchange(transfer.headers, nullptr));
        transfer.done = true;
        transfer.error = std::move(error);
        // Comes last, as it may drop the final reference and destroy the transfer.
        std::erase_if(inFlight, [&](const auto& other) { return other.get() == &transfer; });
    }

    std::optional<Curl> curl;
    /// Why there is no library, if there is none.
    std::string missing;
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<Transfer>> inFlight;
};

WebRequest::WebRequest(const std::string& url, const WebOptions& options)
    : transfer(std::make_shared<Transfer>()) {
    transfer->maxBytes = options.maxBytes;
    transfer->deadline = Time::Real() + options.timeoutSeconds;
    Service<Client>().Begin(transfer, url, options);
}

// Does not touch curl, so a request may be destroyed at any point of a frame.
WebRequest::~WebRequest() { transfer->cancelled = true; }

bool WebRequest::IsDone() const { return transfer->done; }
const std::string& WebRequest::Error() const { return transfer->error; }
int WebRequest::Status() const { return transfer->status; }
const std::string& WebRequest::Body() const { return transfer->body; }

float WebRequest::Progress() const {
    // Has to come first, because a finished transfer has no handle left to ask.
    if (transfer->done) return 1;
    const double expected = Service<Client>().ExpectedBytes(*transfer);
    // An unknown length, which curl gives as -1, or a length of zero counts as no progress. 512 of
    // 2048 bytes gives 0.25.
    return expected > 0 ? static_cast<float>(static_cast<double>(transfer->body.size()) / expected) : 0;
}

std::string WebRequest::Escape(std::string_view text) {
    // All but letters, digits and "-._~" as %XX, as the web library would, without loading it.
    constexpr std::string_view Hex = "0123456789ABCDEF";
    constexpr unsigned HighNibble = 4;
    constexpr unsigned LowNibble = 0xF;
    std::string escaped;
    for (const char character : text) {
        // Unsigned, since a byte above 127 could otherwise be a negative index into Hex. A space
        // becomes %20, and the two UTF-8 bytes C3 A9 become %C3%A9.
        const auto byte = static_cast<unsigned char>(character);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            escaped += character;
        } else {
            escaped += {'%', Hex[byte >> HighNibble], Hex[byte & LowNibble]};
        }
    }
    return escaped;
}

void WebRequest::AwaitNetwork(double seconds) {
    if (auto* client = FindService<Client>()) client->Await(seconds);
}

}  // namespace engine
