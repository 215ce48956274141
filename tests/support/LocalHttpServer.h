#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace testing_support {

// An HTTP server on 127.0.0.1 and a free port, run in its own thread. It serves the files of
// its temporary folder, the routes a test adds before it starts, and "/hold", which answers
// only once ReleaseHeld() is called or the server stops (for timeouts and requests in flight).
// Given a certificate and its key (PEM files) it speaks HTTPS instead.
class LocalHttpServer {
public:
    using Routes = std::function<void(httplib::Server&)>;
    struct Tls {
        std::filesystem::path certificate;
        std::filesystem::path privateKey;
    };

    explicit LocalHttpServer(const Routes& routes = {}, const std::optional<Tls>& tls = {})
        : scheme_(tls ? "https" : "http") {
        if (tls) {
            server_ = std::make_unique<httplib::SSLServer>(tls->certificate.c_str(),
                                                           tls->privateKey.c_str());
        } else {
            server_ = std::make_unique<httplib::Server>();
        }
        if (!server_->is_valid()) throw std::runtime_error("cannot set up the local HTTP server");
        server_->set_mount_point("/", folder_.Path().string());
        server_->set_pre_routing_handler(
            [this](const httplib::Request& request, httplib::Response&) {
                std::lock_guard lock(mutex_);
                requests_.push_back(request.path);
                return httplib::Server::HandlerResponse::Unhandled;
            });
        server_->Get("/hold", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            ++held_;
            heldChanged_.notify_all();
            heldChanged_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            response.set_content("released", "text/plain");
        });
        if (routes) routes(*server_);
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot bind the local HTTP server");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A stop() that comes before the listening loop runs is lost and the join would hang.
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LocalHttpServer() {
        ReleaseHeld();
        server_->stop();
        thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(std::string_view path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + "/" + std::string(path);
    }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

    void AddFile(const std::string& name, std::string_view content) const {
        std::ofstream(folder_ / name, std::ios::binary) << content;
    }

    // Paths asked for so far, in arrival order.
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // Blocks until `count` requests are waiting in "/hold"; false if they have not come in 5 s.
    bool WaitForHeld(int count) {
        std::unique_lock lock(mutex_);
        return heldChanged_.wait_for(lock, std::chrono::seconds(5), [&] { return held_ >= count; });
    }
    void ReleaseHeld() {
        std::lock_guard lock(mutex_);
        released_ = true;
        heldChanged_.notify_all();
    }

    // A port on 127.0.0.1 that nothing listens on.
    static int UnusedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

private:
    TempFolder folder_;
    std::string scheme_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable heldChanged_;
    std::vector<std::string> requests_;
    int held_ = 0;
    bool released_ = false;
    std::thread thread_;
};

}  // namespace testing_support
