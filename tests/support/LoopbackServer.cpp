#include "support/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

struct LoopbackServer::State {
    struct Reply {
        std::string body;
        int status = 404;
        bool silent = false;
    };

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.path,
                            {request.params.begin(), request.params.end()},
                            {request.headers.begin(), request.headers.end()}});
        const Reply reply = replies[request.path];
        if (reply.silent) closing.wait(lock, [this] { return closed; });
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    }

    std::mutex mutex;
    std::condition_variable closing;
    bool closed = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    state->server.Get(".*", [this](const auto& request, auto& response) { state->Serve(request, response); });
    state->server.set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(state->mutex);
        state->closed = true;
    }
    state->closing.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Url() const { return "http://127.0.0.1:" + std::to_string(state->port); }

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = {std::move(body), status};
}

void LoopbackServer::NeverAnswer(const std::string& path) {
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = {.silent = true};
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}
