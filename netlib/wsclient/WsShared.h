// What a WebSocket client's handle and its connection task share: the
// command queue (caller to task), the event queue (task to caller) and the
// last-poll stamp.
#pragma once

#include "Uri.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace wsclient {

int64_t now_ms();

struct WsSenderMessage {
    enum class Kind { Close, Text, Binary, Flush } kind = Kind::Flush;
    std::string payload;
};

struct WsReceiverMessage {
    enum class Kind { Opened, Closed, Error, Text, Binary } kind = Kind::Opened;
    std::string payload;
};

// Unbounded first-in, first-out queue between two threads; a push fails
// only when the receiving side has gone.
template <class T> class WsQueue {
public:
    bool push(T item)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_receiverGone)
            return false;
        m_items.push_back(std::move(item));
        return true;
    }
    std::optional<T> tryPop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_items.empty())
            return std::nullopt;
        T item = std::move(m_items.front());
        m_items.pop_front();
        return item;
    }
    size_t size()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.size();
    }
    // The last item and the end of the queue, seen together by the receiver.
    void pushLastAndClose(T item)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_receiverGone)
            m_items.push_back(std::move(item));
        m_senderGone = true;
    }
    void closeSender()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_senderGone = true;
    }
    void closeReceiver()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_receiverGone = true;
        m_items.clear();
    }
    bool senderGone()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_senderGone;
    }
    bool receiverGone()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_receiverGone;
    }

private:
    std::mutex m_mutex;
    std::deque<T> m_items;
    bool m_senderGone = false;
    bool m_receiverGone = false;
};

struct WsShared {
    explicit WsShared(boost::asio::io_context& io) : io(io), commandSignal(io) {}

    boost::asio::io_context& io;
    WsQueue<WsSenderMessage> commands;
    WsQueue<WsReceiverMessage> events;
    std::atomic<int64_t> lastPoll{0};
    // Woken (on the worker thread) whenever the command queue changes.
    boost::asio::steady_timer commandSignal;
};

// Starts the connection task on the worker thread; false when the worker
// does not take the job.
bool spawnConnectionTask(uint32_t id, const httpclient::Uri& uri, std::shared_ptr<WsShared> shared);

} // namespace wsclient
