// The makers' web site as the client sees it beside the account endpoint:
// other users' profile details, the profile window's layout, the language
// list with its packs and flags, a service that answers after a delay, and
// the report form. Answers are what the "web_*" control commands scripted;
// every request is kept (the last 256) for the tests to read back.
#include "TestServer.h"

#include "BraskString.h"
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>

namespace TestServer {

namespace {

struct ScriptedFailure {
    int status = 0;
    int times = 0;
};

struct WebSite {
    std::map<std::string, std::string> userDetails; // user id -> JSON object
    std::string layoutAnswer = "{\"uptodate\":true}";
    std::string languageList = "[]";
    std::map<std::string, HttpAnswer> files; // "/files/..." -> bytes
    std::map<std::string, ScriptedFailure> failures; // by path prefix
    std::deque<HttpRequest> seen;
};

constexpr size_t kSeenKept = 256;
constexpr int kMaxDelaySeconds = 10;

Brask::Ptr<Brask::ConfigMapping> Ok() {
    Brask::Ptr<Brask::ConfigMapping> ok = new Brask::ConfigMapping();
    ok->Set("ok", true);
    return ok;
}

std::string JsonText(const Brask::Ptr<Brask::Config>& tree) {
    Brask::String text;
    if (!tree || !tree->SaveAsJsonString(text, false))
        return std::string();
    return text.c_str();
}

HttpAnswer TextAnswer(std::string body, const std::string& contentType = "application/json") {
    HttpAnswer answer;
    answer.contentType = contentType;
    answer.body = std::move(body);
    return answer;
}

// The scripted failure of the first prefix that still has answers to give.
bool TakeFailure(WebSite& site, const std::string& path, HttpAnswer& answer) {
    for (auto& [prefix, failure] : site.failures) {
        if (failure.times <= 0 || path.rfind(prefix, 0) != 0)
            continue;
        --failure.times;
        answer = ErrorAnswer(failure.status, "scripted failure");
        return true;
    }
    return false;
}

// "/api/userinfo/<user>/<game>": the details the test stored for the user.
HttpAnswer UserInfo(const WebSite& site, const std::string& path) {
    const std::string rest = path.substr(std::string("/api/userinfo/").size());
    const size_t slash = rest.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 >= rest.size())
        return ErrorAnswer(400, "expected /api/userinfo/<user>/<game>");
    const std::string user = rest.substr(0, slash);
    auto found = site.userDetails.find(user);
    if (found == site.userDetails.end()) {
        // A test user without stored details shows the shared fixture.
        const int userId = std::atoi(user.c_str());
        if (userId <= 0 || user.find_first_not_of("0123456789") != std::string::npos)
            return ErrorAnswer(404, "unknown user");
        return TextAnswer(FixtureUserDetail(userId));
    }
    return TextAnswer(found->second);
}

HttpAnswer Delay(const HttpRequest& request) {
    const std::string number = request.path.substr(std::string("/delay/").size());
    const int seconds = std::atoi(number.c_str());
    if (number.empty() || number.size() > 2 || seconds < 0 || seconds > kMaxDelaySeconds)
        return ErrorAnswer(400, "delay is 0 to 10 seconds");
    Brask::Ptr<Brask::ConfigMapping> tree = Ok();
    tree->Set("delay", seconds);
    tree->Set("method", request.method.c_str());
    HttpAnswer answer = JsonAnswer(*tree);
    answer.delayMs = seconds * 1000;
    return answer;
}

HttpAnswer Seen(const WebSite& site, const Brask::ConfigMapping& command) {
    const std::string prefix = command.GetValueAsString("path", "/").c_str();
    Brask::Ptr<Brask::ConfigSequence> list = new Brask::ConfigSequence();
    for (const HttpRequest& request : site.seen) {
        if (request.path.rfind(prefix, 0) != 0)
            continue;
        Brask::Ptr<Brask::ConfigMapping> entry = new Brask::ConfigMapping();
        entry->Set("method", request.method.c_str());
        entry->Set("path", request.path.c_str());
        entry->Set("query", request.query.c_str());
        entry->Set("body", request.body.c_str());
        list->Add(entry.get());
    }
    Brask::Ptr<Brask::ConfigMapping> answer = Ok();
    answer->Add("requests", list.get());
    return JsonAnswer(*answer);
}

// "data" in standard Base64 served at "path", which starts with "/files/".
HttpAnswer StoreFile(WebSite& site, const Brask::ConfigMapping& command) {
    const std::string path = command.GetValueAsString("path", "").c_str();
    if (path.rfind("/files/", 0) != 0 || path.size() <= 7)
        return ErrorAnswer(400, "files live below /files/");
    const Brask::String data = command.GetValueAsString("data", "").Base64Decode(Brask::String::BASE64_STANDARD);
    site.files[path] = TextAnswer(std::string(data.c_str(), size_t(data.getLength())),
                                  command.GetValueAsString("contentType", "application/octet-stream").c_str());
    return JsonAnswer(*Ok());
}

} // namespace

void InstallWebFeatures(Server& server) {
    auto site = std::make_shared<WebSite>();

    // Every route first keeps the request and gives a scripted failure.
    auto route = [&server, site](const std::string& path, std::function<HttpAnswer(const HttpRequest&)> handler) {
        server.OnRoute(path, [site, handler](const HttpRequest& request) {
            site->seen.push_back(request);
            if (site->seen.size() > kSeenKept)
                site->seen.pop_front();
            HttpAnswer failure;
            if (TakeFailure(*site, request.path, failure))
                return failure;
            return handler(request);
        });
    };
    route("/api/userinfo/", [site](const HttpRequest& request) { return UserInfo(*site, request.path); });
    route("/games.php", [site](const HttpRequest&) { return TextAnswer(site->layoutAnswer); });
    route("/translate/list.php", [site](const HttpRequest&) { return TextAnswer(site->languageList); });
    route("/delay/", Delay);
    route("/report", [](const HttpRequest&) { return JsonAnswer(*Ok()); });
    route("/files/", [site](const HttpRequest& request) {
        auto found = site->files.find(request.path);
        return found == site->files.end() ? ErrorAnswer(404, "no such file") : found->second;
    });

    // {userID, detail: {...}}: the details "/api/userinfo/<userID>/..." answers,
    // with "userID" added.
    server.OnControl("web_user", [site](Brask::ConfigMapping& command) {
        const int userId = command.GetValueAsInt("userID", 0);
        Brask::Ptr<Brask::Config> detail = command.GetValue("detail");
        if (userId <= 0 || !detail || !detail->IsMap())
            return ErrorAnswer(400, "web_user takes userID and a detail object");
        detail->AsMapping().Set("userID", userId);
        site->userDetails[std::to_string(userId)] = JsonText(detail);
        return JsonAnswer(*Ok());
    });
    // {answer: tree}: what "/games.php" answers from now on.
    server.OnControl("web_layout", [site](Brask::ConfigMapping& command) {
        site->layoutAnswer = JsonText(command.GetValue("answer"));
        return JsonAnswer(*Ok());
    });
    // {list: [...]}: what "/translate/list.php" answers from now on.
    server.OnControl("web_langs", [site](Brask::ConfigMapping& command) {
        site->languageList = JsonText(command.GetValue("list"));
        return JsonAnswer(*Ok());
    });
    server.OnControl("web_file", [site](Brask::ConfigMapping& command) { return StoreFile(*site, command); });
    // {path, status, times}: the next `times` requests below `path` get `status`.
    server.OnControl("web_fail", [site](Brask::ConfigMapping& command) {
        ScriptedFailure& failure = site->failures[command.GetValueAsString("path", "/").c_str()];
        failure.status = command.GetValueAsInt("status", 500);
        failure.times = command.GetValueAsInt("times", 1);
        return JsonAnswer(*Ok());
    });
    // {path}: the kept requests below `path`, oldest first.
    server.OnControl("web_requests", [site](Brask::ConfigMapping& command) { return Seen(*site, command); });
}

} // namespace TestServer
