// The makers' news, cross-promotion and report endpoints as the main menu
// meets them. Each test works below a key of its own (the path segment after
// the route), so tests running at once never read each other's state:
// - GET "/news/<key>/count?<query>": {"unread": n} as scripted ("news_script"),
//   or the scripted status; every query is kept ("news_queries");
// - GET "/news/<key>/page?<query>": a small page that names the query;
// - POST "/moregames/<key>" ("timestamp", "gameID", "store"): the scripted
//   answer ("moregames_script"), by default {"uptodate": true};
// - POST "/crashreport/<key>" ("info", "gameID", optional "data"): 200, or
//   the scripted status for the next reports ("report_script"); the last
//   report is kept ("report_last").
#include "TestServer.h"

#include "BraskString.h"

#include <deque>
#include <map>
#include <memory>

namespace TestServer {

namespace {

constexpr size_t kQueriesKept = 64;

struct NewsKey {
    int unread = 0;
    int status = 200; // anything but 200 answers that status instead
    std::deque<std::string> queries;
};

struct ReportKey {
    int failStatus = 500;
    int failTimes = 0;
    bool received = false;
    std::map<std::string, std::string> last;
    int lastStatus = 0;
};

struct NewsDesk {
    std::map<std::string, NewsKey> news;
    std::map<std::string, std::string> moreGames; // key -> JSON answer
    std::map<std::string, std::deque<std::map<std::string, std::string>>> moreGamesForms;
    std::map<std::string, ReportKey> reports;
};

Brask::Ptr<Brask::ConfigMapping> OkTree() {
    Brask::Ptr<Brask::ConfigMapping> ok = new Brask::ConfigMapping();
    ok->Set("ok", true);
    return ok;
}

// "<key>" and what follows it in "/route/<key>/rest"; false without a key.
bool SplitKey(const std::string& path, const std::string& route, std::string& key, std::string& rest) {
    if (path.rfind(route, 0) != 0)
        return false;
    const std::string tail = path.substr(route.size());
    const size_t slash = tail.find('/');
    key = tail.substr(0, slash);
    rest = slash == std::string::npos ? std::string() : tail.substr(slash + 1);
    return !key.empty() && key.size() <= 64;
}

HttpAnswer News(NewsDesk& desk, const HttpRequest& request) {
    std::string key, rest;
    if (request.method != "GET" || !SplitKey(request.path, "/news/", key, rest))
        return ErrorAnswer(400, "GET /news/<key>/count or /news/<key>/page");
    NewsKey& news = desk.news[key];
    if (rest == "page") {
        HttpAnswer page;
        page.contentType = "text/html; charset=utf-8";
        page.body = "<!doctype html><title>News</title><p>News after " +
                    std::string(Brask::String::escapeHTML(request.query.c_str()).c_str()) + "</p>";
        return page;
    }
    if (rest != "count")
        return ErrorAnswer(404, "no such news script");
    news.queries.push_back(request.query);
    if (news.queries.size() > kQueriesKept)
        news.queries.pop_front();
    if (news.status != 200)
        return ErrorAnswer(news.status, "scripted failure");
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    answer->Set("unread", news.unread);
    return JsonAnswer(*answer);
}

HttpAnswer MoreGames(NewsDesk& desk, const HttpRequest& request) {
    std::string key, rest;
    if (request.method != "POST" || !SplitKey(request.path, "/moregames/", key, rest))
        return ErrorAnswer(400, "POST /moregames/<key>");
    auto& forms = desk.moreGamesForms[key];
    forms.push_back(ParseFormBody(request.body));
    if (forms.size() > kQueriesKept)
        forms.pop_front();
    auto found = desk.moreGames.find(key);
    HttpAnswer answer;
    answer.body = found == desk.moreGames.end() ? "{\"uptodate\":true}" : found->second;
    return answer;
}

HttpAnswer Report(NewsDesk& desk, const HttpRequest& request) {
    std::string key, rest;
    if (request.method != "POST" || !SplitKey(request.path, "/crashreport/", key, rest))
        return ErrorAnswer(400, "POST /crashreport/<key>");
    std::map<std::string, std::string> form = ParseFormBody(request.body);
    if (form["info"].empty() || form["gameID"].empty())
        return ErrorAnswer(400, "info and gameID are needed");
    ReportKey& report = desk.reports[key];
    report.received = true;
    report.last = std::move(form);
    report.lastStatus = 200;
    if (report.failTimes > 0) {
        --report.failTimes;
        report.lastStatus = report.failStatus;
        return ErrorAnswer(report.failStatus, "scripted failure");
    }
    return JsonAnswer(*OkTree());
}

// {key}: the last report's "info" and "gameID", whether "data" came, its
// decoded size and whether it is a zip archive, and the status it got.
HttpAnswer LastReport(NewsDesk& desk, const Brask::ConfigMapping& command) {
    const ReportKey& report = desk.reports[command.GetValueAsString("key", "").c_str()];
    Brask::Ptr<Brask::ConfigMapping> answer = OkTree();
    answer->Set("received", report.received);
    if (!report.received)
        return JsonAnswer(*answer);
    auto field = [&report](const char* name) {
        auto found = report.last.find(name);
        return found == report.last.end() ? std::string() : found->second;
    };
    answer->Set("info", field("info").c_str());
    answer->Set("gameID", field("gameID").c_str());
    answer->Set("status", report.lastStatus);
    const bool hasData = report.last.count("data") != 0;
    answer->Set("hasData", hasData);
    if (hasData) {
        const Brask::String data = Brask::String(field("data").c_str()).Base64Decode(Brask::String::BASE64_STANDARD);
        answer->Set("dataBytes", int(data.getLength()));
        answer->Set("dataIsZip", data.getLength() >= 4 && data.c_str()[0] == 'P' && data.c_str()[1] == 'K');
    }
    return JsonAnswer(*answer);
}

std::string KeyOf(const Brask::ConfigMapping& command) { return command.GetValueAsString("key", "").c_str(); }

} // namespace

void InstallNewsFeatures(Server& server) {
    auto desk = std::make_shared<NewsDesk>();
    server.OnRoute("/news/", [desk](const HttpRequest& request) { return News(*desk, request); });
    server.OnRoute("/moregames/", [desk](const HttpRequest& request) { return MoreGames(*desk, request); });
    server.OnRoute("/crashreport/", [desk](const HttpRequest& request) { return Report(*desk, request); });

    // {key, unread, status}: what the key's count script answers from now on.
    server.OnControl("news_script", [desk](Brask::ConfigMapping& command) {
        const std::string key = KeyOf(command);
        const int status = command.GetValueAsInt("status", 200);
        if (key.empty() || status < 100 || status > 599)
            return ErrorAnswer(400, "news_script takes a key, unread and an optional status");
        NewsKey& news = desk->news[key];
        news.unread = command.GetValueAsInt("unread", 0);
        news.status = status;
        return JsonAnswer(*OkTree());
    });
    // {key}: the queries the key's count script was asked with, oldest first.
    server.OnControl("news_queries", [desk](Brask::ConfigMapping& command) {
        Brask::Ptr<Brask::ConfigSequence> list = new Brask::ConfigSequence();
        for (const std::string& query : desk->news[KeyOf(command)].queries)
            list->AddScalar(Brask::String(query.c_str()));
        Brask::Ptr<Brask::ConfigMapping> answer = OkTree();
        answer->Add("queries", list.get());
        return JsonAnswer(*answer);
    });
    // {key, answer: tree}: the key's cross-promotion answer from now on.
    server.OnControl("moregames_script", [desk](Brask::ConfigMapping& command) {
        Brask::Ptr<Brask::Config> tree = command.GetValue("answer");
        Brask::String text;
        if (KeyOf(command).empty() || !tree || !tree->SaveAsJsonString(text, false))
            return ErrorAnswer(400, "moregames_script takes a key and an answer");
        desk->moreGames[KeyOf(command)] = text.c_str();
        return JsonAnswer(*OkTree());
    });
    // {key, status, times}: the key's next `times` reports get `status`.
    server.OnControl("report_script", [desk](Brask::ConfigMapping& command) {
        const int status = command.GetValueAsInt("status", 500);
        if (KeyOf(command).empty() || status < 100 || status > 599)
            return ErrorAnswer(400, "report_script takes a key and a status");
        ReportKey& report = desk->reports[KeyOf(command)];
        report.failStatus = status;
        report.failTimes = command.GetValueAsInt("times", 1);
        return JsonAnswer(*OkTree());
    });
    server.OnControl("report_last", [desk](Brask::ConfigMapping& command) { return LastReport(*desk, command); });
}

} // namespace TestServer
