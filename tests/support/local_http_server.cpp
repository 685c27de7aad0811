#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace qv::test {
namespace {

// Port 0 lets the kernel pick a free port; getsockname reads the chosen one back into `port`,
// which is why it is an out parameter.
int listenOnLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        throw std::runtime_error("bind/listen");
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// Returns true once fd has data or a pending connection, and false only after stop is set. Polling
// in 50 ms slices bounds how long a stop goes unnoticed; a timeout or poll error just loops.
bool waitReadable(int fd, const std::atomic<bool>& stop) {
    while (!stop) {
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, 50);
        if (r > 0)
            return true;
    }
    return false;
}

} // namespace

// m_port is filled before the thread starts, so port() and url() never race with serve().
LocalHttpServer::LocalHttpServer(Response response) : m_response(std::move(response)) {
    m_listen = listenOnLoopback(m_port);
    m_thread = std::thread([this] { serve(); });
}

// Stop must be set before the join, because serve() leaves its loops only on seeing it; the
// listening socket is closed after the join so the thread never polls a closed descriptor.
LocalHttpServer::~LocalHttpServer() {
    m_stop = true;
    m_thread.join();
    ::close(m_listen);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<std::string> LocalHttpServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

// Binds and at once closes a loopback socket, returning a port that was free a moment ago, so
// connecting to it should be refused.
int LocalHttpServer::closedPort() {
    int port = 0;
    ::close(listenOnLoopback(port));
    return port;
}

void LocalHttpServer::serve() {
    while (waitReadable(m_listen, m_stop)) {
        const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        std::string head;
        char buffer[4096];
        // Reads until the CR LF CR LF terminator arrives, the peer closes, or stop is set; bytes
        // after the headers that arrive in the same reads stay in the stored head.
        while (head.find("\r\n\r\n") == std::string::npos && waitReadable(client, m_stop)) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            head.append(buffer, static_cast<size_t>(n));
        }
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(head);
        }
        // Waits in small steps so a stopping server does not hang its test.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_response.delayMs);
        while (!m_stop && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The reason phrase is a fixed "X". extraHeaders must end each of its lines with CR LF,
        // since the blank line that ends the head is appended straight after it.
        const std::string reply = "HTTP/1.1 " + std::to_string(m_response.status) + " X\r\nContent-Length: " +
                                  std::to_string(m_response.body.size()) + "\r\nConnection: close\r\n" +
                                  m_response.extraHeaders + "\r\n" + m_response.body;
        size_t sent = 0;
        // send may take only part of the reply, so it loops on the rest; MSG_NOSIGNAL turns a
        // client that hung up into an error return instead of SIGPIPE.
        while (!m_stop && sent < reply.size()) {
            const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += static_cast<size_t>(n);
        }
        ::close(client);
    }
}

} // namespace qv::test
