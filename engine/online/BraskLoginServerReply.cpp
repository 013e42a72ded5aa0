// Reading an account server's reply: the HTTP status says what kind of
// answer it is; a success starts with the connection token, then JSON.
#include "BraskConsoleLog.h"
#include "BraskLoginServer.h"

#include <cstdlib>
#include <initializer_list>

namespace Brask {

namespace {

using ReplyStatus = LoginServer::ResponseStatus;

// Names what was wrong with a reply, never what it held: a success starts
// with the connection token.
void logRefused(const String& what) { ConsoleLog::Error("LoginServer", "Account server reply refused: " + what); }
void logOddField(const char* key, const char* expected) {
    ConsoleLog::Error("LoginServer", String::Format("Account server reply: \"%s\" is not %s, ignored", key, expected));
}

ReplyStatus statusOfHttp(int http) {
    switch (http) {
    case 300: return LoginServer::STATUS_UPDATE_REQUIRED;
    case 400: return LoginServer::STATUS_WRONG_CREDENTIALS;
    case 401: return LoginServer::STATUS_WRONG_PASSWORD;
    case 404: return LoginServer::STATUS_INVALID_TOKEN;
    case 406: return LoginServer::STATUS_EMAIL_TAKEN;
    case 407: return LoginServer::STATUS_NO_SERVER;
    case 408: return LoginServer::STATUS_BANNED;
    case 409: return LoginServer::STATUS_409;
    case 410: return LoginServer::STATUS_410;
    case 411: return LoginServer::STATUS_INVALID_GPG_USER;
    case 412: return LoginServer::STATUS_GPG_NEEDS_LOGIN;
    case 413: return LoginServer::STATUS_TOO_MANY_LOGINS;
    case 429: return LoginServer::STATUS_OVERLOADED;
    default: break;
    }
    return http >= 500 && http <= 599 ? LoginServer::STATUS_SERVER_ERROR : LoginServer::STATUS_UNKNOWN;
}

void queueAnnouncements(const Config& document, const String& login, int32_t gameId) {
    if (!document.IsMap() || !document.HasKey("announcements"))
        return;
    const Config& list = document["announcements"];
    const Config& extra = document["announcement_extra"];
    auto push = [&](const Config& text, const Config* details) {
        LoginServer::PendingAnnouncement a;
        a.login = login;
        a.gameId = gameId;
        a.text = text.AsString();
        if (details && details->IsMap()) {
            const ConfigMapping& m = details->AsMapping();
            a.date = m.GetValueAsLLInt("date", 0);
            a.expireDate = m.GetValueAsLLInt("expire_date", 0);
            a.banType = m.GetValueAsInt("ban_type", 0);
        }
        LoginServer::PushPendingAnnouncement(std::move(a), false);
    };
    if (list.IsSeq()) {
        const auto& items = list.AsSeq();
        const auto* details = extra.IsSeq() ? &extra.AsSeq() : nullptr;
        for (size_t i = 0; i < items.size(); ++i)
            push(*items[i], details && i < details->size() ? (*details)[i].get() : nullptr);
    } else if (list.IsMap()) {
        for (const auto& entry : list.AsMap())
            push(*entry.second, nullptr);
    }
}

// The tree keeps JSON numbers, booleans and null as text: those texts are
// taken for what they were, never for an endpoint.
bool isTextScalar(const Config& item) {
    if (item.GetType() != Config::TYPE_STRING)
        return false;
    String text = item.AsString();
    if (text.isEmpty())
        return true;
    if (text == "true" || text == "false" || text == "null")
        return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    std::strtod(begin, &end);
    return end != begin + text.getLength();
}

bool isNumberScalar(const Config& item) {
    if (item.GetType() != Config::TYPE_STRING)
        return item.IsScalar() && item.GetType() != Config::TYPE_BOOL;
    String text = item.AsString();
    const char* begin = text.c_str();
    char* end = nullptr;
    std::strtod(begin, &end);
    return !text.isEmpty() && end == begin + text.getLength();
}

// A number key that holds something else reads as 0: said, not refused.
void checkNumbers(const Config& document, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (document.HasKey(key) && !isNumberScalar(document[key]))
            logOddField(key, "a number");
}

void readEndpoints(const Config& document, std::vector<String>& endpoints) {
    if (document.HasSeq("endpoints")) {
        const auto& items = document["endpoints"].AsSeq();
        for (size_t i = 0; i < items.size(); ++i) {
            if (isTextScalar(*items[i]))
                endpoints.push_back(items[i]->AsString());
            else
                logOddField(String::Format("endpoints[%d]", (int)i).c_str(), "text");
        }
        if (endpoints.empty())
            logRefused(String::Format("\"endpoints\" holds no text among its %d entries", (int)items.size()));
    } else if (document.HasScalar("endpoint")) {
        endpoints.push_back(document["endpoint"].AsString());
    } else {
        logRefused(document.HasKey("endpoints") || document.HasKey("endpoint")
                       ? "\"endpoints\" is not a list and \"endpoint\" is not text"
                       : "no \"endpoints\" or \"endpoint\"");
    }
}

void readSuccess(LoginServer::LoginResult& result, Config& document) {
    auto& params = result.connectionParams;
    const ConfigMapping& map = document.AsMapping();
    checkNumbers(document, {"db_version", "server_version", "last_ack_msg", "userid"});
    if (document.HasScalar("db_version"))
        params.dbVersion = map.GetValueAsInt("db_version", 0);
    params.serverVersion = map.GetValueAsInt("server_version", 0);
    readEndpoints(document, params.endpoints);
    if (params.endpoints.empty()) {
        result.status = LoginServer::STATUS_INVALID_RESPONSE;
        return;
    }
    if (document.HasKey("client_changed"))
        params.clientChanged = map.GetValueAsBool("client_changed", false);
    if (document.HasKey("token_client"))
        result.clientToken = map.GetValueAsString("token_client", "");
    if (document.HasKey("last_ack_msg"))
        params.lastAckMsg = (int32_t)(map.GetValueAsLLInt("last_ack_msg", 0) & 0xFFFF);
    LoginServer::FillCommonResponse(result, document);
    result.status = LoginServer::STATUS_SUCCESS;
}

// Calls `read` with each element of a sequence that is a mapping.
template <class Read>
void forEachMapping(const Config* document, Read read) {
    if (!document || !document->IsSeq())
        return;
    for (const auto& item : document->AsSeq())
        if (item->IsMap())
            read(item->AsMapping());
}

void readAccounts(LoginServer::LoginResult& result, const Config* document) {
    forEachMapping(document, [&](const ConfigMapping& m) {
        LoginServer::Account account;
        account.login = m.GetValueAsString("login", "");
        account.secured = m.GetValueAsBool("secured", false);
        account.avatar = m.GetValueAsString("avatar", "");
        if (!account.login.isEmpty())
            result.accounts.push_back(std::move(account));
    });
}

void readAnnouncementList(LoginServer::LoginResult& result, const Config* document) {
    forEachMapping(document, [&](const ConfigMapping& m) {
        LoginServer::Announcement a;
        a.text = m.GetValueAsString("text", "");
        a.date = m.GetValueAsLLInt("date", 0);
        a.expireDate = m.GetValueAsLLInt("expire_date", 0);
        a.banType = m.GetValueAsInt("ban_type", 0);
        if (!a.text.isEmpty())
            result.announcements.push_back(std::move(a));
    });
}

void readNumbers(LoginServer::LoginResult& result, const Config* document) {
    if (!document || !document->IsSeq())
        return;
    for (const auto& item : document->AsSeq()) {
        int value = item->AsInt();
        if (value > 0)
            result.numbers.push_back(value);
    }
}

} // namespace

void LoginServer::FillCommonResponse(LoginResult& result, Config& document) {
    if (!document.IsMap())
        return;
    const ConfigMapping& m = document.AsMapping();
    auto has = [&](const char* key) { return document.HasKey(key); };
    if (has("server_version"))
        result.connectionParams.serverVersion = m.GetValueAsInt("server_version", 0);
    if (has("userid"))
        result.userId = m.GetValueAsInt("userid", -1);
    if (has("login"))
        result.login = m.GetValueAsString("login", "");
    if (has("avatar"))
        result.avatar = m.GetValueAsString("avatar", "");
    if (has("email"))
        result.email = m.GetValueAsString("email", "");
    if (has("sex"))
        result.sex = m.GetValueAsString("sex", "");
    if (has("color"))
        result.color = Utils::GetStrAsColor(m.GetValueAsString("color", ""));
    if (has("rank"))
        result.rank = m.GetValueAsInt("rank", 0);
    if (has("rank_score"))
        result.rankScore = m.GetValueAsInt("rank_score", 0);
    if (has("score_to_next_rank"))
        result.scoreToNextRank = m.GetValueAsInt("score_to_next_rank", 0);
    if (has("score_to_prev_rank"))
        result.scoreToPrevRank = m.GetValueAsInt("score_to_prev_rank", 0);
    if (has("top_percents"))
        result.topPercents = m.GetValueAsFloat("top_percents", 0);
    if (has("custom_data")) {
        Ptr<Config> custom = Config::LoadFromJsonString(m.GetValueAsString("custom_data", ""));
        if (custom && custom->IsMap())
            result.customData = Ptr<ConfigMapping>(&custom->AsMapping());
    }
    if (document.HasMap("ext_accounts"))
        result.extAccounts = m.GetValue("ext_accounts");
}

LoginServer::LoginResult LoginServer::ReadReply(int httpStatus, const char* body, size_t size,
                                                const String& errorText, const String& login, int32_t gameId) {
    LoginResult result;
    if (httpStatus <= 0) {
        result.status = STATUS_TRANSFER_FAILED;
        result.errorText = errorText;
        return result;
    }
    if (!body)
        size = 0;
    Ptr<Config> document;
    if (httpStatus == 200) {
        if (size < (size_t)kTokenSize) {
            logRefused(String::Format("%d bytes, shorter than the %d-byte token", (int)size, kTokenSize));
            result.status = STATUS_INVALID_RESPONSE;
            return result;
        }
        document = Config::LoadFromJsonString(body + kTokenSize, (int)(size - kTokenSize));
        if (!document) {
            logRefused(String::Format("the %d bytes after the token are not JSON or nest too deep",
                                      (int)(size - kTokenSize)));
            result.status = STATUS_INVALID_RESPONSE;
            return result;
        }
    } else if (size > 0) {
        document = Config::LoadFromJsonString(body, (int)size);
    }
    if (document)
        queueAnnouncements(*document, login, gameId);

    switch (httpStatus) {
    case 200:
        if (!document->IsMap()) {
            logRefused("the JSON after the token is not an object");
            result.status = STATUS_INVALID_RESPONSE;
            return result;
        }
        readSuccess(result, *document);
        if (result.status == STATUS_SUCCESS)
            result.connectionParams.token = String(body, kTokenSize);
        return result;
    case 201:
        result.status = STATUS_ACCOUNTS;
        readAccounts(result, document.get());
        return result;
    case 202:
        result.status = STATUS_ANNOUNCEMENTS;
        readAnnouncementList(result, document.get());
        return result;
    case 203:
        result.status = STATUS_NUMBERS;
        readNumbers(result, document.get());
        return result;
    case 402:
        if (!document) {
            logRefused("a privacy policy reply without a JSON object");
            result.status = STATUS_INVALID_RESPONSE;
            return result;
        }
        result.status = STATUS_PRIVACY_POLICY;
        FillCommonResponse(result, *document);
        return result;
    case 405:
        result.status = STATUS_LOGIN_TAKEN;
        if (document && document->HasSeq("alternatives"))
            for (const auto& item : (*document)["alternatives"].AsSeq()) {
                String text = item->AsString();
                if (!text.isEmpty())
                    result.alternatives.push_back(text);
            }
        return result;
    default:
        result.status = statusOfHttp(httpStatus);
        return result;
    }
}

} // namespace Brask
