// vurn-testserver: the game's server for the online tests, on loopback.
//
//   vurn-testserver [--port N] [--ready-file FILE] [--protocol N]
//                   [--certs DIR] [--identity NAME] [--state DIR]
//   vurn-testserver --make-certs DIR
//
// --port 0 (the default) takes a free port; the ready file then tells it
// (with the URLs and the authority to trust). The certificates default to
// "certs" beside the program, where the build makes them. SIGTERM, SIGINT or
// the control command "shutdown" stop it. With --state the accounts, users,
// sessions with their events, lobby, chat and friends are kept in DIR (made
// when missing) and read back at the next start, ids continuing; without it
// everything lives in memory only.
#include "BraskEvents.h"
#include "QOREvents.h"
#include "TestServer.h"
#include "TestServerCerts.h"
#include "TestServerLobby.h"
#include "TestServerLog.h"
#include "VURNGameEvent.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char kUsage[] = "usage: vurn-testserver [--port N] [--ready-file FILE] [--protocol N] [--certs DIR] "
                      "[--identity NAME] [--state DIR]\n       vurn-testserver --make-certs DIR\n"
                      "--state DIR keeps the server's state in DIR across restarts\n";

std::string folderOfProgram()
{
    char path[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    std::string text(path, size_t(n));
    return text.substr(0, text.rfind('/'));
}

bool parseNumber(const char* text, long low, long high, long& out)
{
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == '\0' && end != text && out >= low && out <= high;
}

// Names of a certificate pair in the folder: letters, digits, '-' and '_'.
bool isPlainName(const std::string& name)
{
    if (name.empty())
        return false;
    for (char c : name)
        if (!isalnum((unsigned char)c) && c != '-' && c != '_')
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    TestServer::Options options;
    options.certFolder = folderOfProgram() + "/certs";
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long number = 0;
        if (option == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (!value) {
            std::fprintf(stderr, "%s needs a value\n%s", option.c_str(), kUsage);
            return 2;
        }
        ++i;
        if (option == "--make-certs") {
            std::string error;
            if (!TestServer::MakeCertificates(value, error)) {
                std::fprintf(stderr, "vurn-testserver: %s\n", error.c_str());
                return 1;
            }
            return 0;
        } else if (option == "--port" && parseNumber(value, 0, 65535, number)) {
            options.port = uint16_t(number);
        } else if (option == "--protocol" && parseNumber(value, 1, INT_MAX, number)) {
            options.protocol = int(number);
        } else if (option == "--ready-file") {
            options.readyFile = value;
        } else if (option == "--state" && *value) {
            options.stateFolder = value;
        } else if (option == "--certs") {
            options.certFolder = value;
        } else if (option == "--identity" && isPlainName(value)) {
            options.identity = value;
        } else {
            std::fprintf(stderr, "bad option %s %s\n%s", option.c_str(), value, kUsage);
            return 2;
        }
    }
    // Game events from clients are read with the game's own classes.
    QOR::BaseGameEvent::RegisterAllEvents();
    VURN::VURNGEvent::RegisterAllEvents();
    // The engine's events (chat, seats replaced or left) travel in the same streams.
    Brask::BraskBaseEvent::RegisterAllEvents();
    TestServer::RegisterTestEvents();

    TestServer::Server server(options);
    TestServer::InstallGameFeatures(server);
    TestServer::InstallAccountFeatures(server);
    TestServer::InstallLobbyFeatures(server);
    TestServer::InstallConnectionFeatures(server);
    TestServer::InstallSessionFeatures(server);
    TestServer::InstallUserServiceFeatures(server);
    TestServer::InstallWebFeatures(server);
    TestServer::InstallSocialFeatures(server);
    TestServer::InstallProfileFeatures(server);
    TestServer::InstallNoticeFeatures(server);
    TestServer::InstallAnalyticsFeatures(server);
    TestServer::InstallLobbySessionFeatures(server);
    TestServer::InstallNewsFeatures(server);
    TestServer::InstallSpectateFeatures(server);
    TestServer::InstallLobbyInfoFeatures(server);
    TestServer::InstallUserFindFeatures(server);
    TestServer::InstallTournamentsFeatures(server);
    TestServer::InstallProfileFixtureFeatures(server);
    return server.Run();
}
