// The game object's services beyond the frame: pause, resume and exit with
// the crash marker, the language string tables, the profile accessors,
// clearing the local data, the bug report and the platform callbacks.
#include "QORGame.h"

#include "QORConsole.h"

#include "BraskConfig.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskOptions.h"
#include "BraskUtils.h"
#include "QORAchievements.h"
#include "QORBugReportWindow.h"
#include "s3eFile.h"

#include <SDL.h>

#include <regex>

namespace QOR {

namespace {

const char* const kCrashMarker = "crashcheck";

// A language code reaches file paths: only codes the configuration lists
// or that look like one ("DE", "pt-BR", "zh_Hans") are used.
bool IsUsableLanguage(const Brask::BaseGame& game, const Brask::String& code) {
    if (game.GetLanguages().IsLanguageAvailable(code))
        return true;
    static const std::regex shape("^[A-Za-z]{2,3}([-_][A-Za-z]{2,4})?$");
    return std::regex_match(code.c_str(), shape);
}

} // namespace

void Game::OnPauseMethod() {
    Brask::BaseGame::OnPauseMethod();
    // A push opened before the pause may be tapped again on the way back.
    pushLoading = false;
    // The marker goes first: a kill while the rest is written is no crash.
    Brask::File::fileDelete(kCrashMarker);
    if (analyticsFrontEnd)
        analyticsFrontEnd->EndSession(true);
    Console::SaveTabs();
}

void Game::OnResumeMethod() {
    Brask::BaseGame::OnResumeMethod();
    CrashCheckSetRunning();
    if (analyticsFrontEnd)
        analyticsFrontEnd->StartSession(true);
}

void Game::OnExitMethod() {
    Brask::File::fileDelete(kCrashMarker);
    if (analyticsFrontEnd)
        analyticsFrontEnd->EndSession(false);
}

void Game::CrashCheckSetRunning() {
    Brask::Ptr<Brask::ConfigMapping> marker(new Brask::ConfigMapping());
    marker->Set("running", true);
    if (!marker->SaveAsBinaryFile(kCrashMarker, Brask::Config::COMPRESSION_LZ4))
        Brask::ConsoleLog::Error("Game", "the crash marker cannot be written");
}

bool Game::CrashCheckSetExited() { return s3eFileDelete(kCrashMarker) != S3E_RESULT_SUCCESS; }

void Game::CrashCheckDidCrashed() {
    if (Brask::File::fileExists(kCrashMarker))
        crashDetected = true;
}

void Game::AddStringManager(const Brask::String& table, const Brask::String& pathPrefix,
                            const Brask::String& language, Brask::String name) {
    const Brask::String code = GetLanguageForFiles(language);
    Brask::String path = pathPrefix + code + ".yaml";
    if (!Brask::File::fileExists(path.c_str()))
        path = pathPrefix + "EN.yaml";
    Brask::Ptr<StringManager> texts(new StringManager(name == language ? code : GetLanguageForFiles(name)));
    texts->Init();
    // A missing file leaves the table empty: its keys answer as missing.
    texts->LoadFromYaml(path.c_str());
    stringManagers[table] = texts;
}

Brask::String Game::GetLanguageForFiles(const Brask::String& code) const {
    if (IsUsableLanguage(*this, code))
        return code;
    Brask::ConsoleLog::Error("Game", "the language option is not a language code; English is used");
    return "EN";
}

Brask::Ptr<StringManager> Game::GetStringManager(const Brask::String& table) {
    auto found = stringManagers.find(table);
    if (found != stringManagers.end())
        return found->second;
    return TryToLoadStringsForStringManager(table);
}

Brask::String Game::GetCurrentLanguage() const {
    const Brask::Options* current = GetOptions();
    return current ? current->GetLanguage() : Brask::String("EN");
}

int Game::GetActiveGender() const {
    Brask::Ptr<Profile> profile = GetActiveProfile();
    return profile ? profile->gender : 0;
}

void Game::ResetAchievements() {
    if (Brask::Ptr<Achievements> achievements = GetAchievements())
        achievements->Reset();
}

void Game::DebugChangeProfile(Profile& profile) {
    if (profiles)
        profiles->SetActiveProfile(profile.name);
}

void Game::OnProfileChanged(const Brask::Ptr<Profile>& profile) {
    ResetAchievements();
    Brask::Ptr<Achievements> achievements = GetAchievements();
    if (!achievements)
        return;
    achievements->UpdateProgressFromFile(profile ? profile->GetProfileDirectory() : Brask::String());
    achievements->SendWholeProgressToGS();
    if (profile && profile->linked)
        achievements->EnableSync();
}

void Game::ClearDataRam() {
    Brask::Utils::DeleteDirectory("profiles");
    Brask::Utils::DeleteDirectory("analytics");
    for (const char* name : {"options.yaml", "features_config.yaml", "gssfrst.check"})
        Brask::File::fileDelete(name);
    quitRequested = true;
}

void Game::CopyBugReportToClipboard() {
    // The whole report as the bug report window would send it, without a description.
    const Brask::String report = BugReportWindow::CreateMessage(Brask::String(), Brask::String());
    if (SDL_SetClipboardText(report.c_str()) != 0)
        Brask::ConsoleLog::Error("Game", "the bug report cannot be put on the clipboard");
}

int32_t FirebaseCallbacks::firebaseTokenChanged(void*, void* userData) {
    static_cast<Game*>(userData)->OnFirebaseRegistered();
    return 0;
}

int32_t FirebaseCallbacks::firebaseNotificationReceived(void* systemData, void* userData) {
    static_cast<Game*>(userData)->OnReceivePushNotification(systemData ? static_cast<const char*>(systemData) : "");
    return 0;
}

int32_t FirebaseCallbacks::firebaseNotificationLaunch(void* systemData, void* userData) {
    static_cast<Game*>(userData)->OnLaunchThroughNotification(systemData ? static_cast<const char*>(systemData) : "");
    return 0;
}

int32_t InAppReviewCallbacks::inAppReviewRequestResult(void* systemData, void* userData) {
    static_cast<Game*>(userData)->OnInAppReviewRequestResultCallback(systemData != nullptr);
    return 0;
}

} // namespace QOR
