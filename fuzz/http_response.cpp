// HTTP responses as the network library reads them: the input is the whole
// answer a server sends (status line, headers, body) to one GET on a
// loopback server, which then closes the connection. The request must end,
// successfully or with an error, and a success must give what it read.
// Answers naming a Location are skipped: a redirection would leave the
// loopback server.
#include "netlib.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Aborting ends the process on the spot, so the fuzzer keeps the input that broke the rule.
void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
        std::abort();
    }
}

// One connection at a time: reads the request head, writes the answer of
// the moment and closes.
class Server {
public:
    // The port is left at 0, so the system picks a free one and getsockname reports it. Listening
    // starts before the thread does, so a client can connect as soon as the constructor returns.
    // The detached thread keeps using this object, which therefore must not be destroyed.
    Server() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        Check(listener >= 0 && bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                  listen(listener, 8) == 0,
              "the loopback server cannot listen");
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
    }
    // Has to be called before the request starts, because Serve copies the answer once a request
    // head has come in.
    void SetAnswer(std::string bytes) {
        std::lock_guard<std::mutex> lock(mutex);
        answer = std::move(bytes);
    }
    int port = 0;

private:
    void Serve() {
        for (;;) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0)
                continue;
            std::string head;
            char buffer[4096];
            // The whole head is searched each time, since its closing blank line may be split
            // between two reads. Reading it before answering matters: closing a socket with unread
            // data can reset the connection and lose the answer.
            while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
                const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0)
                    break;
                head.append(buffer, size_t(got));
            }
            std::string bytes;
            {
                // The lock covers only the copy, so a slow send does not hold up SetAnswer.
                std::lock_guard<std::mutex> lock(mutex);
                bytes = answer;
            }
            // A send may take only part of the bytes. MSG_NOSIGNAL turns a client that has hung up
            // into an error here instead of a signal that kills the process. An empty answer skips
            // the loop and the connection just closes.
            for (size_t sent = 0; sent < bytes.size();) {
                const ssize_t wrote = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (wrote <= 0)
                    break;
                sent += size_t(wrote);
            }
            shutdown(connection, SHUT_RDWR);
            close(connection);
        }
    }
    int listener = -1;
    std::mutex mutex;
    std::string answer;
};

Server* server = nullptr;
std::string url;

// Searches the body as well as the headers, so a page containing "Allocation" is skipped too. The
// unsigned char parameter keeps bytes above 127 from reaching tolower as negative values.
bool NamesLocation(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text.find("location") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    server = new Server();
    // Needs the port, so the server is created first.
    url = "http://127.0.0.1:" + std::to_string(server->port) + "/answer";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    std::string answer(reinterpret_cast<const char*>(data), size);
    // Tested before the string is moved into the server.
    if (NamesLocation(answer))
        return 0;
    server->SetAnswer(std::move(answer));
    HttpRequestBuilder* builder = qorhttp_new_request_builder(url.c_str(), "GET");
    Check(builder != nullptr, "no request to the loopback server");
    HttpRequest* request = qorhttp_request_builder_build(builder);
    qorhttp_request_builder_delete(builder);
    Check(request != nullptr, "the request does not start");
    // The state is read before the clock, so when the 8 seconds run out it still holds the last
    // unfinished value and the check after the loop aborts.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    int state = INITIALIZING;
    while ((state = qorhttp_request_state(request)) != COMPLETE_SUCCESS && state != COMPLETE_ERROR &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    Check(state == COMPLETE_SUCCESS || state == COMPLETE_ERROR, "a closed connection leaves the request running");
    if (state == COMPLETE_SUCCESS) {
        const int status = qorhttp_request_http_status(request);
        Check(status >= 0 && status <= 999, "a success whose status is not three digits");
        const char* body = qorhttp_request_get_response_body(request);
        const size_t bodySize = qorhttp_request_get_response_body_size(request);
        // A null body is allowed only together with size 0.
        Check(body != nullptr || bodySize == 0, "a body size without a body");
        // Header indexes run from 0 until a null name ends the list.
        for (uint32_t i = 0; qorhttp_request_get_response_header_name(request, i); ++i)
            Check(qorhttp_request_get_response_header_value(request, i) != nullptr, "a header without a value");
    } else {
        Check(qorhttp_request_get_error(request) != nullptr, "an error without its text");
    }
    // Comes last because the body, headers and error text are all asked of this request.
    qorhttp_request_delete(request);
    char line[600];
    // Empties the library's log, so messages of one input are not left for the next.
    while (qorhttp_pop_log(line, sizeof line, nullptr) > 0) {
    }
    return 0;
}
