#pragma once
// The main menu's world with a game that adds its own section to reports,
// an engine configuration naming (or not) a report address, and a loopback
// HTTPS server of the netlib test support standing in for that address.
#include "MenuWorld.h"

#include "BraskGameSession.h"
#include "BraskHttpManager.h"
#include "QORBugReportWindow.h"
#include "QORUICheckBox.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "VURNBugReport.h"
#include "netlib.h"
#include "support/HttpTestServer.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace DevToolsTest {

using namespace netlibtest;
using QOR::BugReportWindow;

// A game with its own section in the report.
class ReportGame : public MenuTest::MenuGame {
public:
    Brask::String CreateBugReportData() override { return gameData; }
    Brask::String gameData;
};

inline std::string Decode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+')
            out += ' ';
        else if (text[i] == '%' && i + 2 < text.size()) {
            out += (char)std::stoi(text.substr(i + 1, 2), nullptr, 16);
            i += 2;
        } else
            out += text[i];
    }
    return out;
}

// The fields of an url-encoded form body.
inline std::map<std::string, std::string> Fields(const std::string& body) {
    std::map<std::string, std::string> fields;
    size_t start = 0;
    while (start <= body.size()) {
        const size_t end = std::min(body.find('&', start), body.size());
        const std::string pair = body.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals != std::string::npos)
            fields[Decode(pair.substr(0, equals))] = Decode(pair.substr(equals + 1));
        start = end + 1;
    }
    return fields;
}

class BugReportWorld : public MenuTest::MenuWorld {
protected:
    WindowsTest::WindowsGame* NewGame() override { return new ReportGame(); }

    void SetUp() override {
        MenuWorld::SetUp();
        Brask::HttpManager::CreateInstance();
    }
    void TearDown() override {
        window = nullptr;
        game->changeGameSession(nullptr, true);
        Brask::HttpManager::DestroyInstance();
        server.reset();
        qorhttp_set_extra_root_certificates(nullptr);
        MenuWorld::TearDown();
    }

    ReportGame& Reporting() { return static_cast<ReportGame&>(*game); }
    // The engine configuration's report address (none when empty).
    void ReportTo(const std::string& url) {
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        settings->Set("version", WindowsTest::kConfigVersion);
        settings->Set("savePath", "saves/");
        if (!url.empty()) {
            auto* report = new Brask::ConfigMapping();
            report->Set("url", url.c_str());
            report->Set("gameID", "vurn");
            settings->Add("crashReport", report);
        }
        game->SetConfig(Brask::Ptr<Brask::Config>(settings.get()));
    }
    // A loopback HTTPS server answering every request with `status`.
    void Serve(int status) {
        ASSERT_EQ(qorhttp_set_extra_root_certificates(ca.certPem().c_str()), 0);
        cert = ca.issue("IP:127.0.0.1");
        server = std::make_unique<HttpTestServer>(
            [status](const Request&, TestConnection&) { return makeResponse(status, "ok"); }, &cert);
        ReportTo(server->url("/report"));
    }
    void InSession(int id) {
        Brask::Ptr<Brask::GameSession> session(new Brask::GameSession(game.get()));
        session->SetSessionId(Brask::SessionId(id));
        game->changeGameSession(session, true);
    }
    // The window opened as the menu opens it, its form filled.
    BugReportWindow& Open(const char* email, const char* report, bool withFiles) {
        window = VURN::BugReport::Show();
        EXPECT_TRUE(window);
        Frames(30);
        Input("emailInput")->SetText(email);
        Input("reportInput")->SetText(report);
        if (auto* box = static_cast<QOR::UICheckBox*>(window->GetPart("localFilesChB")))
            box->SetChecked(withFiles);
        return *window;
    }
    QOR::UIInputBox* Input(const char* name) { return static_cast<QOR::UIInputBox*>(window->GetPart(name)); }
    QOR::UITextArea* Text(const char* name) { return static_cast<QOR::UITextArea*>(window->GetPart(name)); }
    void PressSend() { TapOn(window->GetPart("sendBtn")); }
    // Frames and queue polls until the window has its answer (or 20 s pass).
    void WaitForAnswer() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (window->IsSending() && std::chrono::steady_clock::now() < end) {
            Brask::HttpManager::GetInstance()->update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Frames(5);
    }
    // The window closed by its OK button or by code, its scene removed at
    // the end of the next update, the window destroyed.
    void Close(bool byOk) {
        if (byOk)
            TapOn(window->GetPart("okBtn"));
        else
            window->CloseWindow(false);
        window = nullptr;
        game->update(16);
        Frames(5);
    }
    std::vector<std::string> Tags() const {
        std::vector<std::string> tags;
        for (const std::string& line : events.events)
            if (line.rfind("BR", 0) == 0)
                tags.push_back(line);
        return tags;
    }
    bool Shown(const char* name) { return window->GetPart(name) && window->GetPart(name)->IsVisible(); }

    TestAuthority ca;
    KeyAndCert cert;
    std::unique_ptr<HttpTestServer> server;
    Brask::Ptr<BugReportWindow> window;
};

// Polls the HTTP queue until `done` or 20 s pass.
template <typename Done> void PollUntil(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < end) {
        Brask::HttpManager::GetInstance()->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace DevToolsTest
