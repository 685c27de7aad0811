#pragma once
// A one-thread HTTP server on 127.0.0.1 for the update tests: it answers every request with the
// same response (optionally after a delay) and keeps the request texts it received.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

class LocalHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        std::string extraHeaders; // lines ending in CR LF
        int delayMs = 0;          // wait before answering
    };

    explicit LocalHttpServer(Response response);
    ~LocalHttpServer();

    int port() const { return m_port; }
    std::string url(const std::string& path = "/") const;
    // The raw request heads received so far (request line and headers).
    std::vector<std::string> requests() const;

    // A port on 127.0.0.1 where nothing listens.
    static int closedPort();

private:
    void serve();

    Response m_response;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

} // namespace qv::test
