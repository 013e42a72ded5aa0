// Abort handle and deadline of one task on the worker thread. Aborting or
// the deadline passing closes whatever the task is waiting on, so that the
// task wakes up and ends at its next step.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <functional>
#include <memory>

namespace httpclient {

struct TaskControl : std::enable_shared_from_this<TaskControl> {
    explicit TaskControl(boost::asio::io_context& io) : deadline(io) {}

    bool aborted = false;
    bool timedOut = false;
    std::function<void()> cancelCurrent;
    boost::asio::steady_timer deadline;

    bool stopped() const { return aborted || timedOut; }

    // Worker thread only.
    void abort()
    {
        aborted = true;
        wake();
        deadline.cancel();
    }

    void startDeadline(std::chrono::milliseconds after)
    {
        deadline.expires_after(after);
        deadline.async_wait([self = shared_from_this()](const boost::system::error_code& ec) {
            if (ec)
                return;
            self->timedOut = true;
            self->wake();
        });
    }

    void wake()
    {
        if (cancelCurrent) {
            auto f = cancelCurrent;
            f();
        }
    }
};

// Sets what an abort closes for the duration of one wait.
class CancelScope {
public:
    CancelScope(TaskControl& ctl, std::function<void()> f) : m_ctl(ctl) { m_ctl.cancelCurrent = std::move(f); }
    ~CancelScope() { m_ctl.cancelCurrent = nullptr; }
    CancelScope(const CancelScope&) = delete;
    CancelScope& operator=(const CancelScope&) = delete;

private:
    TaskControl& m_ctl;
};

} // namespace httpclient
