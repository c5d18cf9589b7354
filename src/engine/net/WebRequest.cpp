#include "engine/net/WebRequest.h"

#include <chrono>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {

struct WebRequest::Transfer {
    static std::size_t Receive(const char* data, std::size_t /*one*/, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + size > transfer.maxBytes) return 0;  // fails with a write error
        transfer.body.append(data, size);
        return size;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, &curl_easy_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
    std::size_t maxBytes = 0;
    double deadline = 0;
    bool cancelled = false;

    bool done = false;
    int status = 0;
    std::string error;
    std::string body;
};

/// Moves every request in flight on, once a frame.
class WebRequest::Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        Application::Current().OnPhase(Phase::Output, [this] { Poll(); });
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    ~Client() {
        while (!inFlight.empty()) Finish(*inFlight.back(), "The application has quit");
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Begin(const std::shared_ptr<Transfer>& transfer, const std::string& url, const WebOptions& options) {
        constexpr long MaxRedirects = 5;
        for (const std::string& header : options.headers) {
            transfer->headers.reset(curl_slist_append(transfer->headers.release(), header.c_str()));
        }
        transfer->handle.reset(curl_easy_init());
        CURL* handle = transfer->handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        const auto& trusted = Application::Current().Options().trustedCertificates;
        if (!trusted.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, trusted.c_str());
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // a slow name lookup holds up nothing
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer->headers.get());
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(handle, CURLOPT_PRIVATE, transfer.get());
        curl_multi_add_handle(multi, handle);
        inFlight.push_back(transfer);
    }

    void Await(double seconds) {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!inFlight.empty() && Clock::now() < end) {
            curl_multi_poll(multi, nullptr, 0, 1, nullptr);
            Poll();
        }
    }

private:
    void Poll() {
        if (inFlight.empty()) return;
        for (const auto& transfer : std::vector(inFlight)) {
            if (transfer->cancelled || Time::Real() > transfer->deadline)
                Finish(*transfer, "Request timeout");
        }

        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            Transfer* transfer = nullptr;
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            transfer->status = static_cast<int>(status);
            Finish(*transfer, Describe(message->data.result, status));
        }
    }

    static std::string Describe(CURLcode result, long status) {
        constexpr long FirstErrorStatus = 400;
        if (result == CURLE_WRITE_ERROR) return "The answer is too large";
        if (result != CURLE_OK) return curl_easy_strerror(result);
        return status >= FirstErrorStatus ? fmt::format("HTTP status {}", status) : "";
    }

    void Finish(Transfer& transfer, std::string error) {
        curl_multi_remove_handle(multi, transfer.handle.get());
        transfer.handle.reset();
        transfer.done = true;
        transfer.error = std::move(error);
        std::erase_if(inFlight, [&](const auto& other) { return other.get() == &transfer; });
    }

    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<Transfer>> inFlight;
};

WebRequest::WebRequest(const std::string& url, const WebOptions& options)
    : transfer(std::make_shared<Transfer>()) {
    transfer->maxBytes = options.maxBytes;
    transfer->deadline = Time::Real() + options.timeoutSeconds;
    Service<Client>().Begin(transfer, url, options);
}

WebRequest::~WebRequest() { transfer->cancelled = true; }

bool WebRequest::IsDone() const { return transfer->done; }
const std::string& WebRequest::Error() const { return transfer->error; }
int WebRequest::Status() const { return transfer->status; }
const std::string& WebRequest::Body() const { return transfer->body; }

float WebRequest::Progress() const {
    if (transfer->done) return 1;
    curl_off_t expected = 0;
    curl_easy_getinfo(transfer->handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    return expected > 0 ? static_cast<float>(transfer->body.size()) / static_cast<float>(expected) : 0;
}

std::string WebRequest::Escape(std::string_view text) {
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped.get();
}

void WebRequest::AwaitNetwork(double seconds) {
    if (auto* client = FindService<Client>()) client->Await(seconds);
}

}  // namespace engine
