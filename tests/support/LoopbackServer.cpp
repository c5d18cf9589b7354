/*
 * Runs an HTTP or HTTPS server on its own thread and serves replies from a table that the test
 * fills. Handlers and the test's calls share the table, the request list and the closing flag
 * under one mutex. Destruction first wakes handlers that hold back a reply, then stops the server
 * and joins its thread.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    // A null from OpenSSL ends the set-up here; any other object is released when its owner leaves
    // scope.
    if (!object) throw std::runtime_error("cannot make a certificate");
    return {object, release};
}

std::unique_ptr<httplib::Server> MakeSecureServer(const std::filesystem::path& certificateFile) {
    constexpr long Day = 24L * 60 * 60;
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    const auto certificate = Own(X509_new(), X509_free);
    // Clients that connect by IP address compare it with this extension, not with the common name.
    const auto address =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    const std::basic_string<unsigned char> subject{'t', 'e', 's', 't'};

    X509* const cert = certificate.get();
    X509_set_version(cert, X509_VERSION_3);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC, subject.c_str(), -1, -1, 0);
    // Issuer and subject are equal because the certificate signs itself. The name is copied, so it
    // must be complete by now.
    X509_set_issuer_name(cert, X509_get_subject_name(cert));
    X509_gmtime_adj(X509_getm_notBefore(cert), -Day);
    X509_gmtime_adj(X509_getm_notAfter(cert), Day);
    X509_set_pubkey(cert, key.get());
    X509_add_ext(cert, address.get(), -1);
    // Signing comes last because the signature covers all the fields set above. Ed25519 takes no
    // separate digest, hence the null.
    X509_sign(cert, key.get(), nullptr);
    // The temporary file object is freed at the end of this statement, which flushes and closes
    // the file before the server is returned.
    PEM_write_bio_X509(Own(BIO_new_file(certificateFile.c_str(), "w"), BIO_free_all).get(), cert);
    return std::make_unique<httplib::SSLServer>(cert, key.get());
}

}  // namespace

struct LoopbackServer::State {
    struct Reply {
        std::string body;
        int status = 404;
        bool silent = false;
        std::chrono::milliseconds delay{};
    };

    State(const std::string& scheme, std::unique_ptr<httplib::Server> listener)
        : server(std::move(listener)) {
        server->Get(".*", [this](const auto& request, auto& response) { Serve(request, response); });
        server->set_keep_alive_max_count(1);
        url = scheme + "://127.0.0.1:" + std::to_string(server->bind_to_any_port("127.0.0.1"));
        // The port is bound before the thread starts, so the address is already known. The wait
        // below keeps the constructor from returning before the server runs.
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before any waiting, so a test can see a request that gets no answer.
        requests.push_back({request.path,
                            {request.params.begin(), request.params.end()},
                            {request.headers.begin(), request.headers.end()}});
        // A copy, so a later Answer does not change a reply that is already pending. An unknown
        // path gets a default entry with status 404.
        const Reply reply = replies[request.path];
        // Waiting gives up the mutex, so other requests and the test's calls go on meanwhile.
        if (reply.silent) closing.wait(lock, [this] { return closed; });
        if (reply.delay > std::chrono::milliseconds{})
            closing.wait_for(lock, reply.delay, [this] { return closed; });
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    }

    std::mutex mutex;
    std::condition_variable closing;
    bool closed = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;

    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread thread;
};

LoopbackServer::LoopbackServer()
    : state(std::make_unique<State>("http", std::make_unique<httplib::Server>())) {}

LoopbackServer::LoopbackServer(const std::filesystem::path& certificate)
    : state(std::make_unique<State>("https", MakeSecureServer(certificate))) {}

LoopbackServer::~LoopbackServer() {
    {
        // Under the lock, the flag cannot change between a handler's check and its sleep, which
        // would lose the wake-up.
        const std::scoped_lock lock(state->mutex);
        state->closed = true;
    }
    // Must come before the join, which would otherwise wait for a handler that stays silent.
    state->closing.notify_all();
    state->server->stop();
    state->thread.join();
}

std::string LoopbackServer::Url() const { return state->url; }

void LoopbackServer::Answer(const std::string& path, std::string body, int status,
                            std::chrono::milliseconds delay) {
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = {std::move(body), status, false, delay};
}

void LoopbackServer::NeverAnswer(const std::string& path) {
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = {.silent = true};
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}
