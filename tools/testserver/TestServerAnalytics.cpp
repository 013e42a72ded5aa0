// The makers' analytics endpoint: the client posts batches of usage events
// as the form fields "events", "gameID", "deviceID" and, away from the
// production server, "server". Uploads are kept per device identifier (the
// last 256 of each) with the status they were answered with, so that tests
// running at once each read back only their own installation's.
#include "TestServer.h"

#include <deque>
#include <map>
#include <memory>

namespace TestServer {

namespace {

constexpr size_t kUploadsKept = 256;

struct AnalyticsUpload {
    std::map<std::string, std::string> form;
    int status = 200;
};

struct ScriptedStatus {
    int status = 500;
    int times = 0;
};

struct AnalyticsBook {
    std::map<std::string, std::deque<AnalyticsUpload>> uploads; // by "deviceID"
    std::map<std::string, ScriptedStatus> failures;             // by "deviceID"
};

HttpAnswer ReceiveUpload(AnalyticsBook& book, const HttpRequest& request) {
    if (request.method != "POST")
        return ErrorAnswer(405, "aevent.php takes a POST");
    AnalyticsUpload upload;
    upload.form = ParseFormBody(request.body);
    const std::string device = upload.form["deviceID"];
    if (device.empty() || upload.form["events"].empty() || upload.form["gameID"].empty())
        return ErrorAnswer(400, "events, gameID and deviceID are needed");
    ScriptedStatus& failure = book.failures[device];
    if (failure.times > 0) {
        --failure.times;
        upload.status = failure.status;
    }
    std::deque<AnalyticsUpload>& kept = book.uploads[device];
    kept.push_back(upload);
    if (kept.size() > kUploadsKept)
        kept.pop_front();
    if (upload.status != 200)
        return ErrorAnswer(upload.status, "scripted failure");
    HttpAnswer answer;
    answer.body = "{\"ok\":true}";
    return answer;
}

// {deviceID}: that installation's uploads, oldest first, each with its form
// fields and the status it got.
HttpAnswer Received(const AnalyticsBook& book, const Brask::ConfigMapping& command) {
    Brask::Ptr<Brask::ConfigSequence> list = new Brask::ConfigSequence();
    auto found = book.uploads.find(command.GetValueAsString("deviceID", "").c_str());
    if (found != book.uploads.end())
        for (const AnalyticsUpload& upload : found->second) {
            Brask::Ptr<Brask::ConfigMapping> entry = new Brask::ConfigMapping();
            for (const auto& [name, value] : upload.form)
                entry->Set(name.c_str(), value.c_str());
            entry->Set("status", upload.status);
            list->Add(entry.get());
        }
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    answer->Set("ok", true);
    answer->Add("uploads", list.get());
    return JsonAnswer(*answer);
}

} // namespace

void InstallAnalyticsFeatures(Server& server) {
    auto book = std::make_shared<AnalyticsBook>();
    server.OnRoute("/aevent.php", [book](const HttpRequest& request) { return ReceiveUpload(*book, request); });
    // {deviceID, status, times}: the next `times` uploads of that
    // installation are answered with `status` (500 by default).
    server.OnControl("analytics_fail", [book](Brask::ConfigMapping& command) {
        const std::string device = command.GetValueAsString("deviceID", "").c_str();
        const int status = command.GetValueAsInt("status", 500);
        if (device.empty() || status < 100 || status > 599)
            return ErrorAnswer(400, "analytics_fail takes a deviceID and a status");
        book->failures[device] = ScriptedStatus{status, command.GetValueAsInt("times", 1)};
        Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
        answer->Set("ok", true);
        return JsonAnswer(*answer);
    });
    server.OnControl("analytics_received",
                     [book](Brask::ConfigMapping& command) { return Received(*book, command); });
}

} // namespace TestServer
