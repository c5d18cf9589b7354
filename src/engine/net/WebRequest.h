#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WebOptions {
    /// Each as "Name: value".
    std::vector<std::string> headers;
    /// Real time on the frame clock.
    float timeoutSeconds = 15;
    std::size_t maxBytes = std::size_t{4} << 20U;
};

/// An HTTP or HTTPS GET that moves on once a frame and never blocks one. Destroying it cancels it.
///
///     WebRequest request(url);
///     while (!request.IsDone()) co_yield Wait::NextFrame();
class WebRequest {
public:
    explicit WebRequest(const std::string& url, const WebOptions& options = {});
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool IsDone() const;
    /// Empty on success. A status of 400 or more is an error too. It never quotes the URL's query.
    const std::string& Error() const;
    /// 0 when no answer came.
    int Status() const;
    const std::string& Body() const;
    /// 0 to 1.
    float Progress() const;

    /// Makes a text safe as one value of a query.
    static std::string Escape(std::string_view text);

    /// For virtual clocks: gives the requests in flight up to that much true time to make progress.
    static void AwaitNetwork(double seconds);

private:
    struct Transfer;
    class Client;

    std::shared_ptr<Transfer> transfer;
};

}  // namespace engine
