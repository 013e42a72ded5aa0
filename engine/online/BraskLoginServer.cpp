#include "BraskLoginServer.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskOnlineAccount.h"
#include "s3eFile.h"

namespace Brask {

namespace {

const char* const kCustomServersFile = "ram://custom_login_servers.txt";
// One line of the file is read into a buffer of this size.
constexpr size_t kMaxServerLine = 511;
constexpr int32_t kMaxServersFile = 64 * 1024;

struct ServerList {
    std::vector<String> urls;
    int builtInCount = 0;
    int selected = -1;
};

ServerList& loginServers() {
    static ServerList list;
    return list;
}

String configText(const char* key) {
    BaseGame* game = GetGame();
    Config* config = game ? game->GetConfig() : nullptr;
    if (!config || !config->IsMap())
        return String();
    return config->AsMapping().GetValueAsString(key, "");
}

// A host that is not configured leaves its servers without a URL: a
// request to them fails at once.
String serverUrl(const String& host, const char* path) {
    if (host.isEmpty())
        return String();
    return String("https://") + host + "/" + path;
}

bool isAcceptedServerUrl(const String& url) { return url.StartsWith("https://") && url.getLength() > 8; }

void saveCustomServers() {
    ServerList& list = loginServers();
    s3eFile* file = s3eFileOpen(kCustomServersFile, "wb");
    if (!file)
        return;
    String text = String::Format("%d", list.selected);
    for (size_t i = (size_t)list.builtInCount; i < list.urls.size(); ++i) {
        text.Append('\n');
        text.Append(list.urls[i]);
    }
    s3eFileWrite(text.c_str(), 1, (uint32)text.getLength(), file);
    s3eFileClose(file);
}

void ensureLoginServerURLInit() {
    ServerList& list = loginServers();
    if (list.selected >= 0)
        return;
    const String production = configText("accountHost");
    const String shared = configText("accountTestHost");
    list.urls = {serverUrl(production, "vazoriviz.eva"),       serverUrl(shared, "dev/vazoriviz.eva"),
                 serverUrl(shared, "test/vazoriviz.eva"),      serverUrl(shared, "prodhotfix/vazoriviz.eva"),
                 serverUrl(shared, "marketing/vazoriviz.eva"), serverUrl(shared, "internal/vazoriviz.eva")};
    list.builtInCount = LoginServer::kBuiltInServerCount;
    list.selected = 0;
    s3eFile* file = s3eFileOpen(kCustomServersFile, "rb");
    if (!file)
        return;
    int32 size = s3eFileGetSize(file);
    if (size < 0 || size > kMaxServersFile) {
        ConsoleLog::Error("LoginServer", String::Format("Custom login servers file ignored: %d bytes", (int)size));
        s3eFileClose(file);
        return;
    }
    std::vector<char> bytes((size_t)size);
    size_t got = size > 0 ? s3eFileRead(bytes.data(), 1, (uint32)size, file) : 0;
    s3eFileClose(file);
    list.selected = LoginServer::ParseCustomLoginServers(bytes.data(), got, list.urls);
}

std::deque<LoginServer::PendingAnnouncement>& pendingAnnouncements() {
    static std::deque<LoginServer::PendingAnnouncement> queue;
    return queue;
}

const LoginServer::PendingAnnouncement NO_ANNOUNCEMENT;

// ---- forms ----

String decimalText(int32_t value) { return String::Format("%d", (int)value); }

LoginServer::LoginRequestImpl* buildRequestBase(const char* action, const LoginServer::CommonRequestData& common) {
    auto* request = new LoginServer::LoginRequestImpl();
    request->loginServerIndex = common.loginServerIndex;
    request->gameId = common.gameId;
    auto& form = request->formFields;
    form.emplace_back("action", String(action));
    form.emplace_back("gameid", decimalText(common.gameId));
    form.emplace_back("clientversion", decimalText(common.clientVersion));
    form.emplace_back("client_api_version", decimalText(common.clientApiVersion));
    form.emplace_back("customdata", common.customData);
    if (common.privacyPolicyAgreed)
        form.emplace_back("ppagreed", String("1"));
    return request;
}

bool appIdIs(int id) {
    BaseGame* game = GetGame();
    return game && (int)game->GetAppID() == id;
}

void addLoginAndCredential(LoginServer::LoginRequestImpl& request, const LoginServer::AuthData& auth) {
    auto& form = request.formFields;
    form.emplace_back("login", auth.login);
    request.login = auth.login;
    if (!auth.password.isEmpty()) {
        form.emplace_back("password", auth.password.GetMD5());
        // The first letter's case inverted: older clients sent it that way.
        char first = auth.password[0];
        if (appIdIs(1) && String::isAlpha(first)) {
            String other = auth.password;
            other.str()[0] = (char)(first ^ 0x20);
            form.emplace_back("password2", other.GetMD5());
        }
    } else if (!auth.hashedPassword.isEmpty()) {
        form.emplace_back("password", auth.hashedPassword);
        if (!auth.hashedPassword2.isEmpty() && auth.hashedPassword2 != auth.hashedPassword)
            form.emplace_back("password2", auth.hashedPassword2);
    } else if (!auth.googlePlayGamesUserId.isEmpty()) {
        form.emplace_back("google_play_games_user_id", auth.googlePlayGamesUserId);
    } else if (!auth.clientToken.isEmpty()) {
        form.emplace_back("token_client", auth.clientToken);
    }
}

LoginServer::LoginRequest startRequest(LoginServer::LoginRequestImpl* request) {
    request->PerformRequest();
    return LoginServer::LoginRequest(request);
}

} // namespace

int32_t LoginServer::debugForceError = 0;

// ---- the server list ----

int LoginServer::GetAvailableLoginServerCount() {
    ensureLoginServerURLInit();
    return (int)loginServers().urls.size();
}

String LoginServer::GetLoginServerURL(int index) {
    ensureLoginServerURLInit();
    const auto& urls = loginServers().urls;
    return index >= 0 && index < (int)urls.size() ? urls[(size_t)index] : String();
}

const char* LoginServer::GetLoginServerLegacyName(int index) {
    static const char* const kNames[kBuiltInServerCount] = {"production", "dev",       "test",
                                                           "prodhotfix", "marketing", "internal"};
    return index >= 0 && index < kBuiltInServerCount ? kNames[index] : "custom";
}

int LoginServer::GetSelectedLoginServerIndex() {
    ensureLoginServerURLInit();
    return loginServers().selected;
}

void LoginServer::SelectLoginServerURL(int index) {
    ensureLoginServerURLInit();
    ServerList& list = loginServers();
    if (index < 0 || index >= (int)list.urls.size() || index == list.selected)
        return;
    list.selected = index;
    saveCustomServers();
}

int LoginServer::FindLoginServerURL(const String& url) {
    ensureLoginServerURLInit();
    const auto& urls = loginServers().urls;
    for (size_t i = 0; i < urls.size(); ++i)
        if (urls[i] == url)
            return (int)i;
    return -1;
}

bool LoginServer::IsUsableLoginServerURL(const String& url) {
    return !url.isEmpty() && url != kDeletedLoginServerURL;
}

int LoginServer::AddCustomLoginServerURL(String url, bool select) {
    // Refused before the search, so that the mark of a deleted server never
    // finds and selects it.
    if (!isAcceptedServerUrl(url)) {
        ConsoleLog::Error("LoginServer", "Custom login server refused: only https:// addresses are accepted");
        return -1;
    }
    int found = FindLoginServerURL(url);
    ServerList& list = loginServers();
    if (found >= 0) {
        if (select && found != list.selected) {
            list.selected = found;
            saveCustomServers();
        }
        return found;
    }
    list.urls.push_back(url);
    int index = (int)list.urls.size() - 1;
    if (select)
        list.selected = index;
    saveCustomServers();
    return index;
}

void LoginServer::SetCustomLoginServerURL(int index, String url) {
    ensureLoginServerURLInit();
    ServerList& list = loginServers();
    if (index < list.builtInCount || index >= (int)list.urls.size())
        return;
    // An empty URL drops the server on the next start; the deleted mark
    // keeps its line.
    if (!url.isEmpty() && url != kDeletedLoginServerURL && !isAcceptedServerUrl(url)) {
        ConsoleLog::Error("LoginServer", "Custom login server refused: only https:// addresses are accepted");
        return;
    }
    list.urls[(size_t)index] = url;
    saveCustomServers();
}

int LoginServer::ParseCustomLoginServers(const char* text, size_t length, std::vector<String>& urls) {
    int selected = 0;
    bool first = true;
    size_t at = 0;
    while (at < length) {
        size_t end = at;
        while (end < length && text[end] != '\n')
            ++end;
        size_t lineLength = end - at;
        String line = String(text + at, (int)std::min(lineLength, kMaxServerLine)).Trim();
        at = end + 1;
        if (first) {
            selected = line.getAsInt();
            first = false;
            continue;
        }
        if (line.isEmpty())
            continue;
        if (line == kDeletedLoginServerURL) {
            urls.push_back(line);
            continue;
        }
        if (lineLength > kMaxServerLine || !isAcceptedServerUrl(line)) {
            ConsoleLog::Error("LoginServer", "Custom login server refused: only https:// addresses are accepted");
            continue;
        }
        urls.push_back(line);
    }
    if (selected < 0 || selected >= (int)urls.size())
        selected = 0;
    return selected;
}

void LoginServer::ResetLoginServerList_internal() { loginServers() = ServerList(); }

// ---- request data ----

LoginServer::CommonRequestData LoginServer::CreateCommonRequestData(OnlineAccount* account) {
    CommonRequestData data;
    BaseGame* game = GetGame();
    data.gameId = account && account->gameId > 0 ? account->gameId : game ? (int32_t)game->GetGameID() : 0;
    if (game) {
        data.clientVersion = game->version;
        data.clientApiVersion = game->clientApiVersion;
        if (Ptr<ConfigMapping> custom = game->GetLoginCustomData())
            custom->SaveAsJsonString(data.customData, false);
    }
    data.privacyPolicyAgreed = account ? account->termsAgreement == 0 : appIdIs(3);
    if (!account) {
        data.loginServerIndex = GetSelectedLoginServerIndex();
        return data;
    }
    data.loginServerIndex = account->loginServerIndex;
    if (!IsUsableLoginServerURL(GetLoginServerURL(account->loginServerIndex))) {
        ConsoleLog::Error("LoginServer", String::Format("Account %s specifies invalid login server (%d), resetting to "
                                                        "production",
                                                        account->GetDisplayName("").c_str(), account->loginServerIndex));
        data.loginServerIndex = 0;
        account->loginServerIndex = 0;
    }
    return data;
}

LoginServer::AuthData LoginServer::CreateAuthData(OnlineAccount* account) {
    AuthData auth;
    if (!account)
        return auth;
    auth.login = account->login;
    if (!account->clientToken.isEmpty()) {
        auth.clientToken = account->clientToken;
    } else if (!account->googlePlayGamesUserId.isEmpty()) {
        auth.googlePlayGamesUserId = account->googlePlayGamesUserId;
    } else if (!account->hashedPassword.isEmpty()) {
        auth.hashedPassword = account->hashedPassword;
        if (!account->hashedPassword2.isEmpty() && account->hashedPassword2 != account->hashedPassword)
            auth.hashedPassword2 = account->hashedPassword2;
    }
    return auth;
}

// ---- request operations ----

LoginServer::LoginRequest LoginServer::RequestLogin(const CommonRequestData& common, const AuthData& auth, float delay) {
    LoginRequestImpl* request = buildRequestBase("login", common);
    addLoginAndCredential(*request, auth);
    if (delay <= 0)
        return startRequest(request);
    int64_t now = Utils::GetTimeSinceEpochMS();
    request->nextAttemptTime = now + (int64_t)(delay * 1000) + LoginRequestJitter(now);
    request->SetProgress(PROGRESS_DELAYED);
    return LoginRequest(request);
}

LoginServer::LoginRequest LoginServer::RequestGetOmberlinLanguages(const CommonRequestData& common,
                                                                   const AuthData& auth) {
    LoginRequestImpl* request = buildRequestBase("get_om_languages", common);
    addLoginAndCredential(*request, auth);
    return startRequest(request);
}

LoginServer::LoginRequest LoginServer::RequestCreateAccount(const CommonRequestData& common, const String& login,
                                                            const String& password,
                                                            const String& googlePlayGamesUserId,
                                                            const String& displayName, const String& email,
                                                            Color color, const String& sex, const String& avatar) {
    LoginRequestImpl* request = buildRequestBase("create", common);
    auto& form = request->formFields;
    form.emplace_back("login", login);
    request->login = login;
    if (!password.isEmpty())
        form.emplace_back("password", password.GetMD5());
    form.emplace_back("email", email);
    form.emplace_back("color", Utils::GetColorAsString(color));
    form.emplace_back("sex", sex);
    form.emplace_back("avatar", avatar);
    if (!googlePlayGamesUserId.isEmpty()) {
        form.emplace_back("google_play_games_user_id", googlePlayGamesUserId);
        form.emplace_back("display", displayName);
    }
    return startRequest(request);
}

LoginServer::LoginRequest LoginServer::RequestAnnouncementsHistory(const CommonRequestData& common,
                                                                   const String& login, const String& clientToken) {
    LoginRequestImpl* request = buildRequestBase("announcements", common);
    request->formFields.emplace_back("login", login);
    request->formFields.emplace_back("token_client", clientToken);
    request->login = login;
    return startRequest(request);
}

LoginServer::LoginRequest LoginServer::RequestSecureAccount(const CommonRequestData& common, const String& login,
                                                            const String& clientToken, const String& newLogin,
                                                            const String& newPassword, const String& email) {
    LoginRequestImpl* request = buildRequestBase("secure", common);
    auto& form = request->formFields;
    form.emplace_back("login", login);
    request->login = login;
    if (!newLogin.isEmpty() && newLogin != login) {
        form.emplace_back("newlogin", newLogin);
        request->login = newLogin;
    }
    form.emplace_back("newpassword", newPassword.GetMD5());
    form.emplace_back("email", email);
    form.emplace_back("token_client", clientToken);
    return startRequest(request);
}

LoginServer::LoginRequest LoginServer::RequestMergeCheck(const CommonRequestData& common, const String& login,
                                                         const String& clientToken, const String& oldLogin,
                                                         const String& oldPassword) {
    LoginRequestImpl* request = buildRequestBase("check_merge", common);
    auto& form = request->formFields;
    form.emplace_back("login", login);
    form.emplace_back("old_qor_login", oldLogin);
    form.emplace_back("old_qor_password", oldPassword.GetMD5());
    form.emplace_back("token_client", clientToken);
    request->login = login;
    return startRequest(request);
}

LoginServer::LoginRequest LoginServer::RequestMergeToAccount(const CommonRequestData& common, const String& login,
                                                             const String& password, const String& tmpLogin,
                                                             const String& tmpClientToken) {
    LoginRequestImpl* request = buildRequestBase("merge", common);
    auto& form = request->formFields;
    form.emplace_back("login", login);
    form.emplace_back("tmp_login", tmpLogin);
    form.emplace_back("password", password.GetMD5());
    form.emplace_back("tmp_token_client", tmpClientToken);
    request->login = login;
    return startRequest(request);
}

LoginServer::LoginRequest LoginServer::RequestGetAccounts(const CommonRequestData& common,
                                                          const String& googlePlayGamesUserId) {
    LoginRequestImpl* request = buildRequestBase("accounts", common);
    request->formFields.emplace_back("google_play_games_user_id", googlePlayGamesUserId);
    return startRequest(request);
}

// ---- announcements ----

void LoginServer::PushPendingAnnouncement(PendingAnnouncement announcement, bool toFront) {
    if (toFront)
        pendingAnnouncements().push_front(std::move(announcement));
    else
        pendingAnnouncements().push_back(std::move(announcement));
}

const LoginServer::PendingAnnouncement& LoginServer::PeekPendingAnnouncement() {
    return pendingAnnouncements().empty() ? NO_ANNOUNCEMENT : pendingAnnouncements().front();
}

LoginServer::PendingAnnouncement LoginServer::PopPendingAnnouncement() {
    if (pendingAnnouncements().empty())
        return PendingAnnouncement();
    PendingAnnouncement first = std::move(pendingAnnouncements().front());
    pendingAnnouncements().pop_front();
    return first;
}

bool LoginServer::HasPendingAnnouncement() { return !pendingAnnouncements().empty(); }

} // namespace Brask
