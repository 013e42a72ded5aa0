// The account endpoint: one POST of form fields to "/vazoriviz.eva" per
// request, the "action" naming it. Accounts live in memory with their
// password digests; a success is 256 token characters, which open the game
// endpoint, followed by JSON with the endpoints and the account.
#include "TestServer.h"

#include "BraskString.h"
#include "TestServerLog.h"

#include <map>
#include <memory>
#include <random>

namespace TestServer {

namespace {

struct Account {
    std::string login;
    std::string passwordMd5;
    std::string email;
    std::string sex = "Unknown";
    std::string color = "green";
    std::string avatar;
    std::string googleUser;
    std::string clientToken;
    int userId = 0;
    bool ppagreed = false;
    bool twoEndpoints = false;
};

struct ScriptedReply {
    int status = 0;
    std::string body;
    int times = 0;
};

struct AccountBook {
    std::map<std::string, Account> accounts;      // by login
    std::map<std::string, ScriptedReply> scripts; // by login, "*" for every one
    int nextUserId = 1001;
};

using Form = std::map<std::string, std::string>;

std::string formDecode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            out += char(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

Form parseForm(const std::string& body)
{
    Form form;
    size_t at = 0;
    while (at <= body.size()) {
        size_t end = body.find('&', at);
        if (end == std::string::npos)
            end = body.size();
        std::string pair = body.substr(at, end - at);
        size_t eq = pair.find('=');
        if (!pair.empty())
            form[formDecode(pair.substr(0, eq))] = eq == std::string::npos ? "" : formDecode(pair.substr(eq + 1));
        at = end + 1;
    }
    return form;
}

std::string field(const Form& form, const char* name)
{
    auto it = form.find(name);
    return it == form.end() ? std::string() : it->second;
}

std::string md5Of(const std::string& text) { return Brask::String(text.c_str()).GetMD5().c_str(); }

std::string randomHex(size_t digits)
{
    static std::random_device device;
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < digits; ++i)
        out += kHex[device() % 16];
    return out;
}

HttpAnswer jsonStatus(int status, Brask::Ptr<Brask::Config> tree)
{
    return JsonAnswer(*tree, status);
}

Brask::Ptr<Brask::Config> emptySequence() { return new Brask::ConfigSequence(); }

// The success reply: the game token, then the endpoints and the account.
HttpAnswer successReply(Server& server, Account& account)
{
    User& user = server.GetUser(account.login);
    user.login = account.login;
    user.state->Set("userID", account.userId);
    user.state->Set("avatar", account.avatar.c_str());
    std::string token = server.IssueToken(user, 192);
    if (token.size() != 256)
        return ErrorAnswer(500, "no random bytes for a token");
    if (account.clientToken.empty())
        account.clientToken = randomHex(32);
    const std::string base = "127.0.0.1:" + std::to_string(server.Port());
    Brask::Ptr<Brask::ConfigMapping> tree = new Brask::ConfigMapping();
    auto* endpoints = new Brask::ConfigSequence();
    endpoints->AddScalar(Brask::String(("wss://" + base + "/game").c_str()));
    if (account.twoEndpoints)
        endpoints->AddScalar(Brask::String(("wss://localhost:" + std::to_string(server.Port()) + "/game").c_str()));
    tree->Add("endpoints", endpoints);
    tree->Set("server_version", server.Protocol());
    tree->Set("db_version", 1);
    tree->Set("token_client", account.clientToken.c_str());
    tree->Set("last_ack_msg", int(user.lastReceivedId));
    tree->Set("userid", account.userId);
    tree->Set("login", account.login.c_str());
    tree->Set("avatar", account.avatar.c_str());
    tree->Set("email", account.email.c_str());
    tree->Set("sex", account.sex.c_str());
    tree->Set("color", account.color.c_str());
    tree->Set("rank", 1);
    tree->Set("rank_score", 0);
    tree->Set("score_to_next_rank", 100);
    tree->Set("score_to_prev_rank", 0);
    tree->Set("top_percents", 100);
    tree->Add("ext_accounts", new Brask::ConfigMapping());
    HttpAnswer answer = JsonAnswer(*tree);
    answer.contentType = "application/octet-stream";
    answer.body = token + answer.body;
    return answer;
}

bool credentialsMatch(const Account& account, const Form& form)
{
    const std::string password = field(form, "password");
    const std::string password2 = field(form, "password2");
    const std::string clientToken = field(form, "token_client");
    if (!password.empty())
        return password == account.passwordMd5 || (!password2.empty() && password2 == account.passwordMd5);
    return !clientToken.empty() && clientToken == account.clientToken;
}

HttpAnswer login(Server& server, AccountBook& book, const Form& form)
{
    auto found = book.accounts.find(field(form, "login"));
    if (found == book.accounts.end())
        return jsonStatus(400, new Brask::ConfigMapping());
    if (!credentialsMatch(found->second, form))
        return jsonStatus(401, new Brask::ConfigMapping());
    if (form.count("ppagreed"))
        found->second.ppagreed = true;
    return successReply(server, found->second);
}

bool emailTaken(const AccountBook& book, const std::string& email)
{
    if (email.empty())
        return false;
    for (const auto& [login, account] : book.accounts)
        if (account.email == email)
            return true;
    return false;
}

HttpAnswer create(Server& server, AccountBook& book, const Form& form)
{
    const std::string name = field(form, "login");
    if (name.empty())
        return jsonStatus(400, new Brask::ConfigMapping());
    if (book.accounts.count(name)) {
        Brask::Ptr<Brask::ConfigMapping> tree = new Brask::ConfigMapping();
        auto* alternatives = new Brask::ConfigSequence();
        for (int n = 1; alternatives->GetSize() < 2 && n < 100; ++n)
            if (!book.accounts.count(name + std::to_string(n)))
                alternatives->AddScalar(Brask::String((name + std::to_string(n)).c_str()));
        tree->Add("alternatives", alternatives);
        return jsonStatus(405, tree.get());
    }
    if (emailTaken(book, field(form, "email")))
        return jsonStatus(406, new Brask::ConfigMapping());
    Account account;
    account.login = name;
    account.passwordMd5 = field(form, "password");
    account.email = field(form, "email");
    account.sex = field(form, "sex");
    account.color = field(form, "color");
    account.avatar = field(form, "avatar");
    account.googleUser = field(form, "google_play_games_user_id");
    account.ppagreed = form.count("ppagreed") > 0;
    account.userId = book.nextUserId++;
    Log("account created: " + name);
    return successReply(server, book.accounts[name] = account);
}

// The other actions, answered plausibly for the client's reading.
HttpAnswer otherAction(Server& server, AccountBook& book, const std::string& action, const Form& form)
{
    if (action == "announcements")
        return jsonStatus(202, emptySequence());
    if (action == "get_om_languages") {
        Brask::Ptr<Brask::ConfigSequence> numbers = new Brask::ConfigSequence();
        numbers->AddScalar(1);
        return jsonStatus(203, numbers.get());
    }
    if (action == "accounts") {
        Brask::Ptr<Brask::ConfigSequence> list = new Brask::ConfigSequence();
        const std::string googleUser = field(form, "google_play_games_user_id");
        for (const auto& [login, account] : book.accounts) {
            if (googleUser.empty() || account.googleUser != googleUser)
                continue;
            auto* entry = new Brask::ConfigMapping();
            entry->Set("login", login.c_str());
            entry->Set("secured", !account.passwordMd5.empty());
            entry->Set("avatar", account.avatar.c_str());
            list->Add(entry);
        }
        return jsonStatus(201, list.get());
    }
    auto found = book.accounts.find(field(form, "login"));
    if (found == book.accounts.end())
        return jsonStatus(400, new Brask::ConfigMapping());
    Account& account = found->second;
    if (action == "secure" || action == "check_merge") {
        if (field(form, "token_client") != account.clientToken)
            return jsonStatus(404, new Brask::ConfigMapping());
        if (action == "secure") {
            account.passwordMd5 = field(form, "newpassword");
            if (!field(form, "email").empty())
                account.email = field(form, "email");
        }
        return successReply(server, account);
    }
    if (action == "merge") {
        if (field(form, "password") != account.passwordMd5)
            return jsonStatus(401, new Brask::ConfigMapping());
        return successReply(server, account);
    }
    return ErrorAnswer(400, "unknown action " + action);
}

HttpAnswer serveAccount(Server& server, AccountBook& book, const HttpRequest& request)
{
    if (request.method != "POST")
        return ErrorAnswer(405, "the account endpoint takes POST");
    Form form = parseForm(request.body);
    const std::string action = field(form, "action");
    for (const std::string& key : {field(form, "login"), std::string("*")}) {
        auto script = book.scripts.find(key);
        if (script == book.scripts.end() || script->second.times <= 0)
            continue;
        --script->second.times;
        return HttpAnswer{script->second.status, "application/octet-stream", script->second.body};
    }
    if (action == "login")
        return login(server, book, form);
    if (action == "create")
        return create(server, book, form);
    return otherAction(server, book, action, form);
}

std::string textIn(Brask::ConfigMapping& command, const char* key)
{
    return command.GetValueAsString(key, "").c_str();
}

HttpAnswer addUser(AccountBook& book, Brask::ConfigMapping& command)
{
    const std::string name = textIn(command, "login");
    if (name.empty())
        return ErrorAnswer(400, "add_user takes a login");
    Account& account = book.accounts[name];
    account.login = name;
    account.passwordMd5 = md5Of(textIn(command, "password"));
    account.email = textIn(command, "email");
    account.avatar = textIn(command, "avatar");
    if (command.HasKey("sex"))
        account.sex = textIn(command, "sex");
    if (command.HasKey("color"))
        account.color = textIn(command, "color");
    account.googleUser = textIn(command, "google_play_games_user_id");
    account.ppagreed = command.GetValueAsBool("ppagreed", false);
    account.twoEndpoints = command.GetValueAsBool("two_endpoints", false);
    if (account.userId == 0)
        account.userId = book.nextUserId++;
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    answer->Set("ok", true);
    answer->Set("userid", account.userId);
    return JsonAnswer(*answer);
}

HttpAnswer scriptReply(AccountBook& book, Brask::ConfigMapping& command)
{
    const std::string name = textIn(command, "login");
    const int status = command.GetValueAsInt("status", 0);
    if (name.empty() || status < 100 || status > 599)
        return ErrorAnswer(400, "script_account_reply takes a login (or \"*\") and a status");
    book.scripts[name] = ScriptedReply{status, textIn(command, "body"), command.GetValueAsInt("times", 1)};
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    answer->Set("ok", true);
    return JsonAnswer(*answer);
}

} // namespace

void InstallAccountFeatures(Server& server)
{
    auto book = std::make_shared<AccountBook>();
    server.OnRoute("/vazoriviz.eva",
                   [&server, book](const HttpRequest& request) { return serveAccount(server, *book, request); });
    server.OnControl("add_user", [book](Brask::ConfigMapping& command) { return addUser(*book, command); });
    server.OnControl("script_account_reply",
                     [book](Brask::ConfigMapping& command) { return scriptReply(*book, command); });
}

std::map<std::string, std::string> ParseFormBody(const std::string& body) { return parseForm(body); }

} // namespace TestServer
