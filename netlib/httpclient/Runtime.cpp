/*
 * Owns the process-wide state of the library: one-time initialisation, the worker thread that runs
 * the io_context, and the settings that new connections read. Callers on any thread change the
 * settings under one mutex, and readers take copies, so a connection keeps the values it started
 * with. TLS contexts are built on demand and reused until the generation counter shows that the
 * extra roots have changed. getRuntimeWorker must have run before jobs can be spawned, and an exit
 * handler stops and joins the thread.
 */
#include "Runtime.h"

#include "DnsClient.h"
#include "NetLog.h"
#include "netlib.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ip/address.hpp>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace httpclient {
namespace {

std::terminate_handler g_previousTerminate = nullptr;

// Runs inside std::terminate and so must not return: the previous handler gets its turn, and abort
// ends the process if that one comes back.
void panicHandler()
{
    std::string what = "unknown failure";
    // The pointer is null when terminate was called with no exception in flight, for example for a
    // joinable thread being destroyed; the default text is then logged.
    if (auto e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
    }
    logError(kTargetRuntime, "PANIC DETECTED: ", what);
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

struct Settings {
    std::mutex mutex;
    NetTimeouts timeouts;
    std::string extraRootsPem;
    // Rises with each accepted change of extraRootsPem, which tells tlsContext that its cached
    // context is out of date.
    unsigned generation = 1;
    std::vector<boost::asio::ip::udp::endpoint> dns;
};

// Never destroyed, so code that still runs during process exit can read the settings.
Settings& settings()
{
    static Settings* s = new Settings;
    return *s;
}

struct WorkerThread {
    std::thread thread;
    // Kept apart from the thread object, whose get_id() no longer names the worker once it has
    // been joined.
    std::thread::id id;
    std::atomic<bool> stopping{false};
};
WorkerThread* g_thread = nullptr;

void stopWorkerAtExit()
{
    // Stop before the TLS library cleans up behind the worker's back.
    if (!g_thread)
        return;
    // The flag goes up first, so that spawn already refuses jobs while the context is being
    // stopped. The join then waits for a handler that is still running.
    g_thread->stopping.store(true);
    getRuntimeWorker().io().stop();
    if (g_thread->thread.joinable())
        g_thread->thread.join();
}

// Parses every certificate of a PEM text; null when none was found.
std::vector<X509*> readCertificates(const std::string& pem)
{
    std::vector<X509*> certs;
    BIO* bio = BIO_new_mem_buf(pem.data(), int(pem.size()));
    if (!bio)
        return certs;
    // The caller owns the certificates and must free each one. The loop ends on the error that
    // OpenSSL raises at the end of the text; it is cleared below so that a later TLS call does not
    // take it for its own.
    while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr))
        certs.push_back(cert);
    ERR_clear_error();
    BIO_free(bio);
    return certs;
}

} // namespace

void ensureInitialized()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The logger comes first because logRecord drops everything until it is installed,
        // including a failure of the TLS initialisation below.
        installLogger();
        g_previousTerminate = std::set_terminate(panicHandler);
        if (OPENSSL_init_ssl(0, nullptr) != 1)
            logError(kTargetRuntime, "Failed to init crypto provider: OpenSSL initialisation failed");
    });
}

bool RuntimeWorker::spawn(std::function<void()> job)
{
    if (!g_thread || g_thread->stopping.load() || m_io.stopped())
        return false;
    boost::asio::post(m_io, std::move(job));
    return true;
}

bool RuntimeWorker::onWorkerThread() const { return g_thread && std::this_thread::get_id() == g_thread->id; }

RuntimeWorker& getRuntimeWorker()
{
    // OpenSSL registers its own exit handler during initialisation, and exit handlers run in
    // reverse order. With this call first, stopWorkerAtExit is registered later and so runs
    // earlier.
    ensureInitialized();
    static RuntimeWorker* worker = [] {
        auto* w = new RuntimeWorker;
        g_thread = new WorkerThread;
        std::promise<void> running;
        auto started = running.get_future();
        g_thread->thread = std::thread([w, &running] {
            // Without the guard, run() would return as soon as no work is pending, and the thread
            // would end before the first job.
            auto guard = boost::asio::make_work_guard(w->m_io);
            running.set_value();
            w->m_io.run();
        });
        // Set before any caller can get the worker and spawn a job, so jobs see the final value in
        // onWorkerThread.
        g_thread->id = g_thread->thread.get_id();
        started.wait();
        std::atexit(stopWorkerAtExit);
        return w;
    }();
    return *worker;
}

NetTimeouts netTimeouts()
{
    std::lock_guard<std::mutex> lock(settings().mutex);
    return settings().timeouts;
}

void setNetTimeouts(const NetTimeouts& t)
{
    std::lock_guard<std::mutex> lock(settings().mutex);
    settings().timeouts = t;
}

std::shared_ptr<boost::asio::ssl::context> tlsContext()
{
    namespace ssl = boost::asio::ssl;
    // One context per thread, so the cached pointer needs no lock of its own.
    static thread_local std::shared_ptr<ssl::context> cached;
    static thread_local unsigned cachedGeneration = 0;
    std::string pem;
    {
        std::lock_guard<std::mutex> lock(settings().mutex);
        if (cached && cachedGeneration == settings().generation)
            return cached;
        // Text and generation are read under the same lock; otherwise old roots could be cached
        // under a newer number and stay in use.
        pem = settings().extraRootsPem;
        cachedGeneration = settings().generation;
    }
    auto ctx = std::make_shared<ssl::context>(ssl::context::tls_client);
    SSL_CTX* native = ctx->native_handle();
    SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION);
    // This list governs TLS 1.2; the suites of TLS 1.3 are set by the separate call below.
    SSL_CTX_set_cipher_list(native,
                            "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-ECDSA-AES128-GCM-SHA256:"
                            "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-AES256-GCM-SHA384:"
                            "ECDHE-RSA-AES128-GCM-SHA256:ECDHE-RSA-CHACHA20-POLY1305");
    SSL_CTX_set_ciphersuites(native, "TLS_AES_256_GCM_SHA384:TLS_AES_128_GCM_SHA256:TLS_CHACHA20_POLY1305_SHA256");
    SSL_CTX_set1_groups_list(native, "X25519:P-256:P-384");
    boost::system::error_code ec;
    ctx->set_default_verify_paths(ec);
    if (ec)
        logWarn(kTargetRuntime, "Failed to load the system's root certificates: ", ec.message());
    X509_STORE* store = SSL_CTX_get_cert_store(native);
    for (X509* cert : readCertificates(pem)) {
        // The store takes its own reference, so ours is released right after.
        X509_STORE_add_cert(store, cert);
        X509_free(cert);
    }
    ERR_clear_error();
    ctx->set_verify_mode(ssl::verify_peer);
    cached = ctx;
    return cached;
}

std::vector<boost::asio::ip::udp::endpoint> dnsServers()
{
    std::lock_guard<std::mutex> lock(settings().mutex);
    return settings().dns;
}

} // namespace httpclient

using namespace httpclient;

extern "C" int32_t qorhttp_set_extra_root_certificates(const char* pem)
{
    ensureInitialized();
    // Null and empty text both remove the extra roots.
    std::string text = pem ? pem : "";
    if (!text.empty()) {
        // Parsed here just to check the text, before the lock is taken. Without any certificate
        // the call fails and the earlier setting stays; tlsContext parses the stored text again.
        auto certs = readCertificates(text);
        if (certs.empty()) {
            logError(kTargetRuntime, "No certificate found in the extra root certificates");
            return -1;
        }
        for (X509* c : certs)
            X509_free(c);
    }
    std::lock_guard<std::mutex> lock(settings().mutex);
    settings().extraRootsPem = text;
    ++settings().generation;
    return 0;
}

extern "C" int32_t qorhttp_set_dns_servers(const char* servers)
{
    ensureInitialized();
    std::vector<boost::asio::ip::udp::endpoint> list;
    std::string text = servers ? servers : "";
    size_t start = 0;
    while (start < text.size()) {
        size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? text.size() : comma + 1;
        if (item.empty())
            continue;
        std::string addr = item;
        // The default port applies when the item names none. "[v6]:5353" gives the part in
        // brackets and 5353, a single colon splits address and port, and a bare address with
        // several colons is taken whole as IPv6.
        unsigned port = 53;
        if (item.front() == '[') {
            size_t close = item.find(']');
            if (close == std::string::npos)
                return logError(kTargetRuntime, "Invalid DNS server '", item, "'"), -1;
            addr = item.substr(1, close - 1);
            if (close + 1 < item.size()) {
                if (item[close + 1] != ':')
                    return logError(kTargetRuntime, "Invalid DNS server '", item, "'"), -1;
                port = unsigned(std::strtoul(item.c_str() + close + 2, nullptr, 10));
            }
        } else if (std::count(item.begin(), item.end(), ':') == 1) {
            size_t colon = item.find(':');
            addr = item.substr(0, colon);
            port = unsigned(std::strtoul(item.c_str() + colon + 1, nullptr, 10));
        }
        boost::system::error_code ec;
        auto ip = boost::asio::ip::make_address(addr, ec);
        // strtoul gives 0 for text without digits, so a missing or non-numeric port is rejected
        // here too.
        if (ec || port == 0 || port > 65535) {
            logError(kTargetRuntime, "Invalid DNS server '", item, "'");
            return -1;
        }
        list.emplace_back(ip, uint16_t(port));
    }
    // Reached only when every item was valid, so one bad entry leaves the earlier list untouched.
    std::lock_guard<std::mutex> lock(settings().mutex);
    settings().dns = std::move(list);
    // Runs with the settings mutex held, so it must not call anything that locks the settings,
    // such as dnsServers().
    forgetDnsAnswers();
    return 0;
}
