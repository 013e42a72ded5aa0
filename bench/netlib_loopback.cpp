// Requests and WebSocket messages per second over loopback through the
// library, beside a bare Beast client doing the same work against the same
// server in the same run; "ratio" is library speed over bare speed.
#include "HttpTestServer.h"
#include "WsTestServer.h"

#include "netlib.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

using namespace netlibtest;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kBatch = 50;

// The 256-byte body is what both clients test for, so its size must change in all three places
// together.
std::optional<Response> hello(const Request&, TestConnection&) { return makeResponse(200, std::string(256, 'h')); }

// One request through the library, polled the way the engine polls.
bool libraryGet(const std::string& url)
{
    HttpRequestBuilder* b = qorhttp_new_request_builder(url.c_str(), "GET");
    HttpRequest* r = qorhttp_request_builder_build(b);
    // The builder is finished with once the request is built; the request is polled on its own and
    // deleted separately below.
    qorhttp_request_builder_delete(b);
    int state;
    // An error ends the wait as well as a success, and the size test below then decides the
    // result. Yielding instead of sleeping keeps a sleep's granularity out of the measured time.
    while ((state = qorhttp_request_state(r)) != COMPLETE_SUCCESS && state != COMPLETE_ERROR)
        std::this_thread::yield();
    bool ok = qorhttp_request_get_response_body_size(r) == 256;
    qorhttp_request_delete(r);
    return ok;
}

// The same request over one kept-alive connection with Beast alone.
class BareHttpClient {
public:
    // m_io is declared before m_socket because the socket is built on it and must be destroyed
    // first. All calls are synchronous, so the context is never run.
    explicit BareHttpClient(uint16_t port) : m_socket(m_io)
    {
        m_socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    }
    bool get()
    {
        Request req{http::verb::get, "/bench", 11};
        req.set(http::field::host, "127.0.0.1");
        http::write(m_socket, req);
        Response res;
        // The buffer is a member because a read may take in bytes past the end of one response,
        // and those must be kept for the next read on this connection.
        http::read(m_socket, m_buffer, res);
        return res.body().size() == 256;
    }

private:
    asio::io_context m_io;
    tcp::socket m_socket;
    boost::beast::flat_buffer m_buffer;
};

// Both sides did the same count, so the ratio equals bareSeconds over librarySeconds. With 100
// requests in 0.05 s and 0.04 s the rates are 2000 and 2500 per second and the ratio is 0.8; above
// 1 the library is the faster.
void report(benchmark::State& state, double librarySeconds, double bareSeconds, int64_t count, const char* what)
{
    double lib = double(count) / librarySeconds;
    double bare = double(count) / bareSeconds;
    state.counters[std::string("netlib_") + what + "_per_s"] = lib;
    state.counters[std::string("beast_") + what + "_per_s"] = bare;
    state.counters["ratio"] = lib / bare;
}

void BM_HttpRequests(benchmark::State& state)
{
    HttpTestServer server(hello);
    std::string url = server.url("/bench");
    BareHttpClient bare(server.port());
    double libSeconds = 0, bareSeconds = 0;
    int64_t count = 0;
    // Each iteration runs one batch of each client, so the time reported per iteration is the sum
    // of both and only the counters tell them apart.
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(libraryGet(url));
        auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(bare.get());
        auto t2 = Clock::now();
        libSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        count += kBatch;
    }
    report(state, libSeconds, bareSeconds, count, "requests");
}
BENCHMARK(BM_HttpRequests)->Unit(benchmark::kMillisecond);

// Serves one peer until its read fails, sending every message back with the text flag it came
// with.
void echo(WsPeer& p, WsTestServer&)
{
    std::string data;
    bool text;
    while (p.read(data, text))
        p.write(data, text);
}

void BM_WebSocketMessages(benchmark::State& state)
{
    WsTestServer server({{"/echo", echo}});
    WsClient* client = websocket_connect(server.url("/echo").c_str());
    // Waits for the connection before anything is timed. The type is copied out first because the
    // event is freed before the type is tested.
    for (;;) {
        WsEvent* e = websocket_poll(client);
        int type = e->type;
        websocket_free_event(e);
        if (type == WS_EVENT_OPENED)
            break;
        if (type == WS_EVENT_ERROR) {
            state.SkipWithError("WebSocket did not open");
            // This early return skips the cleanup at the end of the function, so the client is
            // freed here.
            websocket_free(client);
            return;
        }
        std::this_thread::yield();
    }
    asio::io_context io;
    websocket::stream<tcp::socket> bare(io);
    bare.next_layer().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), server.server().port()));
    bare.next_layer().set_option(tcp::no_delay(true)); // as the library's WebSocket connections
    bare.handshake("127.0.0.1", "/echo");
    const std::string message(64, 'm');
    double libSeconds = 0, bareSeconds = 0;
    int64_t count = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // Only one message is under way at a time: the next is sent after the echo of the last has
        // arrived. The figure is therefore a round-trip rate, not the throughput of a full pipe.
        for (int i = 0; i < kBatch; ++i) {
            websocket_send_text(client, message.c_str());
            websocket_flush(client);
            for (;;) {
                WsEvent* e = websocket_poll(client);
                int type = e->type;
                websocket_free_event(e);
                if (type == WS_EVENT_MESSAGE)
                    break;
                std::this_thread::yield();
            }
        }
        auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            bare.write(asio::buffer(message));
            // A read appends to its buffer, so a fresh one per message keeps earlier echoes from
            // piling up.
            boost::beast::flat_buffer buf;
            bare.read(buf);
        }
        auto t2 = Clock::now();
        libSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        count += kBatch;
    }
    report(state, libSeconds, bareSeconds, count, "messages");
    websocket_close(client);
    websocket_free(client);
    boost::system::error_code ec;
    // The error_code overload keeps a failed closing handshake from throwing after the results are
    // in.
    bare.close(websocket::close_code::normal, ec);
}
BENCHMARK(BM_WebSocketMessages)->Unit(benchmark::kMillisecond);

} // namespace
