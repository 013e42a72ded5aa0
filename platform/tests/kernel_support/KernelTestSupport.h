// Shared helpers of the kernel test suites: start the kernel modules by
// hand and record assertion reports instead of showing boxes.
#ifndef KERNEL_TEST_SUPPORT_H
#define KERNEL_TEST_SUPPORT_H

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "s3eDebug_internal.h"
#include "s3eDevice_internal.h"

namespace kerneltest {

struct AssertReport {
    std::string m_Channel;
    std::string m_Expression;
    std::string m_Report;
};

// Captures every assertion report; answers `answer`.
class AssertRecorder {
public:
    // The callback receives no user pointer, so the answer and the reports live in function
    // statics that all recorders share. Constructing a recorder empties the list before
    // registering, so it starts without the reports of an earlier one.
    explicit AssertRecorder(int32 answer = IW_ASSERT_CONTINUE)
    {
        Answer() = answer;
        Reports().clear();
        m_Previous = IwAssertRegisterCallback(&AssertRecorder::Callback);
    }
    // Puts back the callback that was active before, so nested recorders must end in reverse
    // order. The reports stay readable until the next recorder is constructed.
    ~AssertRecorder() { IwAssertRegisterCallback(m_Previous); }

    static std::vector<AssertReport>& Reports()
    {
        static std::vector<AssertReport> reports;
        return reports;
    }
    static int32& Answer()
    {
        static int32 answer = IW_ASSERT_CONTINUE;
        return answer;
    }
    static bool Contains(const std::string& text)
    {
        for (const AssertReport& r : Reports()) {
            if (r.m_Report.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

private:
    static int32 Callback(const char* channel, const char* expression, const char*, int32, const char* report, s3eBool)
    {
        // A null string becomes an empty one here, because building a std::string from a null
        // pointer is undefined.
        Reports().push_back(AssertReport{channel ? channel : "", expression ? expression : "", report ? report : ""});
        return Answer();
    }
    IwAssertCallback m_Previous;
};

// The kernel modules a test needs, started without the rest of start-up.
// True when every module started.
inline bool StartKernel(bool running = true)
{
    bool ok = s3eDeviceInit() == S3E_RESULT_SUCCESS;
    // The flag is set even when the start failed; a failure shows only in the returned value.
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_DEVICE, true);
    // The call stands left of && so that it runs even after an earlier module failed.
    ok = s3eTimerInit() == S3E_RESULT_SUCCESS && ok;
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_TIMER, true);
    ok = s3eConfigInit() == S3E_RESULT_SUCCESS && ok;
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CONFIG, true);
    ok = s3eCallbacksInit() == S3E_RESULT_SUCCESS && ok;
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CALLBACKS, true);
    s3eDeviceSetRunning(running);
    return ok;
}

// How often `what` stands in `text`.
inline size_t CountOf(const std::string& text, const std::string& what)
{
    size_t count = 0;
    // The search resumes one character after each match, so overlapping matches count: "aa" stands
    // twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// Trace lines written while it lives go to a file of its own, named by
// `name` and the process.
class TraceCapture {
public:
    explicit TraceCapture(const std::string& name = "kernel_trace")
        : m_Path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()) + ".txt"))
    {
        // An old file of the same path goes before the trace opens, so Text() returns lines of
        // this capture only. Two live captures in one process need different names.
        std::filesystem::remove(m_Path);
        m_Open = s3eDebugTraceOpenFile(m_Path.string().c_str()) == S3E_RESULT_SUCCESS;
        s3eDebugSetInt(S3E_DEBUG_TRACE_ENABLED, 1);
    }
    ~TraceCapture()
    {
        // Tracing is switched off before the file is closed, and the file is closed before it is
        // deleted.
        s3eDebugSetInt(S3E_DEBUG_TRACE_ENABLED, 0);
        s3eDebugTraceClose();
        std::filesystem::remove(m_Path);
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    bool Open() const { return m_Open; }
    std::string Text() const
    {
        // Flushes first, since the file is read through a separate stream that sees only what has
        // been written out.
        s3eDebugTraceFlush();
        std::ifstream in(m_Path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path m_Path;
    bool m_Open = false;
};

inline void StopKernel()
{
    // Undoes StartKernel in reverse order, clearing each module's flag after the module has ended.
    s3eDeviceSetRunning(false);
    s3eCallbacksTerminate();
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CALLBACKS, false);
    s3eConfigTerminate();
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CONFIG, false);
    s3eTimerTerminate();
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_TIMER, false);
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_DEVICE, false);
}

}

#endif
