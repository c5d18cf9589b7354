#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on 127.0.0.1 that answers as it is told and remembers what it was asked.
class LoopbackServer {
public:
    struct Request {
        std::string path;
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers;
    };

    LoopbackServer();
    /// Speaks HTTPS, under a new self-signed certificate that it writes to that file for clients to trust.
    explicit LoopbackServer(const std::filesystem::path& certificate);
    ~LoopbackServer();

    /// Scheme and host, such as "http://127.0.0.1:40123".
    std::string Url() const;

    /// From now on, after `delay` of true time. A path that was never mentioned gets 404.
    void Answer(const std::string& path, std::string body, int status = 200,
                std::chrono::milliseconds delay = {});
    /// Takes the request and says nothing until the server goes.
    void NeverAnswer(const std::string& path);

    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
