// The account endpoint: one POST of form fields to "/vazoriviz.eva" per
// request, the "action" naming it. Accounts live in memory with their
// password digests; a success is 256 token characters, which open the game
// endpoint, followed by JSON with the endpoints and the account.
#include "TestServer.h"

#include "BraskString.h"
#include "BraskUtils.h"
#include "TestServerLog.h"

#include <map>
#include <memory>
#include <random>

namespace TestServer {

namespace {

struct Account {
    std::string login;
    std::string passwordDigest; // passwordDigestOf the MD5 a login sends
    std::string email;
    std::string sex = "Unknown";
    std::string color = "green";
    std::string avatar;
    std::string googleUser;
    std::string clientToken;       // known only since it was handed out or shown again
    std::string clientTokenDigest; // what is kept of it
    int userId = 0;
    bool ppagreed = false;
    bool twoEndpoints = false;
    // Scripted by "add_user": a login must report the terms accepted
    // (402 until it does), a banned account is refused with 408, and logins
    // above the count get 413 (0: no limit).
    bool termsRequired = false;
    bool banned = false;
    int maxLogins = 0;
    int logins = 0;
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

// The MD5 a client sends stands for the password: the server keeps only its
// digest (none for an account without a password).
std::string passwordDigestOf(const std::string& md5) { return md5.empty() ? std::string() : TokenDigest(md5); }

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

// What the user changed through the game endpoint's user-data update
// becomes the account's, so the next login answers it.
void takeUserData(User& user, Account& account)
{
    if (user.state->HasKey("sex"))
        account.sex = user.state->GetValueAsString("sex", "").c_str();
    if (user.state->HasKey("color"))
        account.color = Brask::Utils::GetColorAsString(Brask::Color(user.state->GetValueAsInt("color", 0))).c_str();
}

// The account keys of a 200 and of a 402.
void addAccountKeys(Brask::ConfigMapping& tree, const Account& account)
{
    tree.Set("userid", account.userId);
    tree.Set("login", account.login.c_str());
    tree.Set("avatar", account.avatar.c_str());
    tree.Set("email", account.email.c_str());
    tree.Set("sex", account.sex.c_str());
    tree.Set("color", account.color.c_str());
    tree.Set("rank", 1);
    tree.Set("rank_score", 0);
    tree.Set("score_to_next_rank", 100);
    tree.Set("score_to_prev_rank", 0);
    tree.Set("top_percents", 100);
    tree.Add("ext_accounts", new Brask::ConfigMapping());
}

// The success reply: the game token, then the endpoints and the account.
HttpAnswer successReply(Server& server, Account& account)
{
    User& user = server.GetUser(account.login);
    user.login = account.login;
    takeUserData(user, account);
    user.state->Set("userID", account.userId);
    user.state->Set("avatar", account.avatar.c_str());
    std::string token = server.IssueToken(user, 192);
    if (token.size() != 256)
        return ErrorAnswer(500, "no random bytes for a token");
    if (account.clientToken.empty()) {
        account.clientToken = randomHex(32);
        account.clientTokenDigest = TokenDigest(account.clientToken);
    }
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
    addAccountKeys(*tree, account);
    HttpAnswer answer = JsonAnswer(*tree);
    answer.contentType = "application/octet-stream";
    answer.body = token + answer.body;
    return answer;
}

bool clientTokenMatches(Account& account, const std::string& clientToken)
{
    if (clientToken.empty() || account.clientTokenDigest.empty() ||
        TokenDigest(clientToken) != account.clientTokenDigest)
        return false;
    account.clientToken = clientToken; // known again after a restart
    return true;
}

bool credentialsMatch(Account& account, const Form& form)
{
    const std::string password = field(form, "password");
    const std::string password2 = field(form, "password2");
    const std::string clientToken = field(form, "token_client");
    if (!password.empty())
        return passwordDigestOf(password) == account.passwordDigest ||
               (!password2.empty() && passwordDigestOf(password2) == account.passwordDigest);
    return clientTokenMatches(account, clientToken);
}

HttpAnswer login(Server& server, AccountBook& book, const Form& form)
{
    auto found = book.accounts.find(field(form, "login"));
    if (found == book.accounts.end())
        return jsonStatus(400, new Brask::ConfigMapping());
    Account& account = found->second;
    if (!credentialsMatch(account, form))
        return jsonStatus(401, new Brask::ConfigMapping());
    if (account.banned)
        return jsonStatus(408, new Brask::ConfigMapping());
    if (account.maxLogins > 0 && ++account.logins > account.maxLogins)
        return jsonStatus(413, new Brask::ConfigMapping());
    if (form.count("ppagreed")) {
        account.ppagreed = true;
        account.termsRequired = false;
    }
    if (account.termsRequired) {
        // The account is answered, the game server not yet.
        Brask::Ptr<Brask::ConfigMapping> tree = new Brask::ConfigMapping();
        takeUserData(server.GetUser(account.login), account);
        addAccountKeys(*tree, account);
        return jsonStatus(402, tree.get());
    }
    return successReply(server, account);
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
    account.passwordDigest = passwordDigestOf(field(form, "password"));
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
            entry->Set("secured", !account.passwordDigest.empty());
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
        if (!clientTokenMatches(account, field(form, "token_client")))
            return jsonStatus(404, new Brask::ConfigMapping());
        if (action == "secure") {
            account.passwordDigest = passwordDigestOf(field(form, "newpassword"));
            if (!field(form, "email").empty())
                account.email = field(form, "email");
        }
        return successReply(server, account);
    }
    if (action == "merge") {
        if (passwordDigestOf(field(form, "password")) != account.passwordDigest)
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
    account.passwordDigest = passwordDigestOf(md5Of(textIn(command, "password")));
    account.email = textIn(command, "email");
    account.avatar = textIn(command, "avatar");
    if (command.HasKey("sex"))
        account.sex = textIn(command, "sex");
    if (command.HasKey("color"))
        account.color = textIn(command, "color");
    account.googleUser = textIn(command, "google_play_games_user_id");
    account.ppagreed = command.GetValueAsBool("ppagreed", false);
    account.twoEndpoints = command.GetValueAsBool("two_endpoints", false);
    account.termsRequired = !command.GetValueAsBool("terms_accepted", true);
    account.banned = command.GetValueAsBool("banned", false);
    account.maxLogins = command.GetValueAsInt("max_logins", 0);
    account.logins = 0;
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

// The accounts as a real account server keeps them: password and client
// token by digest only; the scripted replies are not kept.
void saveAccounts(const AccountBook& book, StateFiles& files)
{
    Brask::Ptr<Brask::ConfigMapping> tree = new Brask::ConfigMapping();
    tree->Set("next_user_id", book.nextUserId);
    auto* list = new Brask::ConfigSequence();
    tree->Add("accounts", list);
    for (const auto& [login, account] : book.accounts) {
        auto* entry = new Brask::ConfigMapping();
        entry->Set("login", login.c_str());
        entry->Set("password_digest", account.passwordDigest.c_str());
        entry->Set("email", account.email.c_str());
        entry->Set("sex", account.sex.c_str());
        entry->Set("color", account.color.c_str());
        entry->Set("avatar", account.avatar.c_str());
        entry->Set("google_user", account.googleUser.c_str());
        entry->Set("client_token_digest", account.clientTokenDigest.c_str());
        entry->Set("user_id", account.userId);
        entry->Set("ppagreed", account.ppagreed);
        entry->Set("two_endpoints", account.twoEndpoints);
        entry->Set("terms_required", account.termsRequired);
        entry->Set("banned", account.banned);
        entry->Set("max_logins", account.maxLogins);
        entry->Set("logins", account.logins);
        list->Add(entry);
    }
    files[""] = tree.get();
}

bool loadAccounts(AccountBook& book, const StateFiles& files, std::string& error)
{
    Brask::ConfigMapping* tree = StateTree(files, "", error);
    std::vector<Brask::ConfigMapping*> list;
    if (!tree)
        return false;
    if (!StateList(*tree, "accounts", list) || !tree->HasScalar("next_user_id")) {
        error = "accounts need a list of accounts and the next user id";
        return false;
    }
    book.nextUserId = tree->GetValueAsInt("next_user_id", book.nextUserId);
    for (Brask::ConfigMapping* entry : list) {
        Account account;
        account.login = entry->GetValueAsString("login", "").c_str();
        account.userId = entry->GetValueAsInt("user_id", 0);
        if (account.login.empty() || account.userId <= 0 || account.userId >= book.nextUserId) {
            error = "account '" + account.login + "' without a login or a user id below the next";
            return false;
        }
        account.passwordDigest = entry->GetValueAsString("password_digest", "").c_str();
        account.email = entry->GetValueAsString("email", "").c_str();
        account.sex = entry->GetValueAsString("sex", "Unknown").c_str();
        account.color = entry->GetValueAsString("color", "green").c_str();
        account.avatar = entry->GetValueAsString("avatar", "").c_str();
        account.googleUser = entry->GetValueAsString("google_user", "").c_str();
        account.clientTokenDigest = entry->GetValueAsString("client_token_digest", "").c_str();
        account.ppagreed = entry->GetValueAsBool("ppagreed", false);
        account.twoEndpoints = entry->GetValueAsBool("two_endpoints", false);
        account.termsRequired = entry->GetValueAsBool("terms_required", false);
        account.banned = entry->GetValueAsBool("banned", false);
        account.maxLogins = entry->GetValueAsInt("max_logins", 0);
        account.logins = entry->GetValueAsInt("logins", 0);
        book.accounts[account.login] = account;
    }
    return true;
}

} // namespace

void InstallAccountFeatures(Server& server)
{
    auto book = std::make_shared<AccountBook>();
    server.KeepState(
        "accounts", [book](StateFiles& files) { saveAccounts(*book, files); },
        [book](const StateFiles& files, std::string& error) { return loadAccounts(*book, files, error); });
    server.OnRoute("/vazoriviz.eva",
                   [&server, book](const HttpRequest& request) { return serveAccount(server, *book, request); });
    server.OnControl("add_user", [book](Brask::ConfigMapping& command) { return addUser(*book, command); });
    server.OnControl("script_account_reply",
                     [book](Brask::ConfigMapping& command) { return scriptReply(*book, command); });
}

std::map<std::string, std::string> ParseFormBody(const std::string& body) { return parseForm(body); }

} // namespace TestServer
