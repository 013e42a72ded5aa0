// Settings from the command line: --group:key=value, --key=value and
// -key:value; other arguments are kept as "argv[n]" of group "commandline".
#include <ctype.h>
#include <string.h>

#include <string>

#include "s3eDebug_internal.h"

namespace {

std::string Unquote(std::string text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    if (!text.empty() && text.front() == '"')
        return text.substr(1);
    return text;
}

void StoreSetting(const std::string& group, const std::string& key, const std::string& value, s3eBool overwrite)
{
    // No secret in a trace: the trace file outlives the run and is read by
    // others, so a password or token given on the command line is traced as
    // "***" (the setting itself keeps its value).
    const char* shown = s3eDebugIsSecretName(key.c_str()) ? "***" : value.c_str();
    IwTrace(LOADER, ("setting [%s]  %s=%s\n", group.c_str(), key.c_str(), shown));
    s3eConfigSetString(group.c_str(), key.c_str(), value.c_str(), overwrite);
}

// A dash token: answers false when it fits none of the spellings.
bool DashToken(const std::string& token, size_t countedLength, s3eBool overwrite)
{
    const size_t equals = token.find('=');
    if (countedLength >= 7 && token.compare(0, 2, "--") == 0 && equals != std::string::npos) {
        const size_t colon = token.find(':');
        const std::string value = Unquote(token.substr(equals + 1));
        if (colon != std::string::npos && colon < equals) {
            const std::string group = token.substr(2, colon - 2);
            const std::string key = token.substr(colon + 1, equals - colon - 1);
            if (group.empty() || key.empty())
                return false;
            StoreSetting(group, key, value, overwrite);
        } else {
            const std::string key = token.substr(2, equals - 2);
            if (key.empty())
                return false;
            StoreSetting("commandline", key, value, overwrite);
        }
        return true;
    }
    const size_t colon = token.find(':');
    if (countedLength >= 5 && colon != std::string::npos) {
        const std::string key = token.substr(1, colon - 1);
        size_t start = colon + 1;
        while (start < token.size() && token[start] == ' ')
            ++start;
        if (key.empty())
            return false;
        StoreSetting("commandline", key, Unquote(token.substr(start)), overwrite);
        return true;
    }
    return false;
}

}

void ParseCommandLineData(const char* text, s3eBool overwrite)
{
    if (!text)
        return;
    IwTrace(LOADER, ("ParseCommandLineData [%s]\n", text));
    int positional = 1;
    const char* p = text;
    while (*p) {
        const char* start = p;
        while (*p && isspace((unsigned char)*p))
            ++p;
        if (!*p)
            break;
        const size_t lead = (size_t)(p - start) + (*p == '"' ? 1 : 0);
        std::string token;
        if (*p == '"') {
            // A quoted argument: everything up to the next quote.
            const char* close = strchr(p + 1, '"');
            const char* end = close ? close : p + strlen(p);
            token.assign(p + 1, end);
            p = close ? close + 1 : end;
        } else {
            const char* end = p;
            while (*end && !isspace((unsigned char)*end))
                ++end;
            token.assign(p, end);
            p = end;
        }
        // The length counts the white space before the token and its quote.
        const size_t countedLength = lead + token.size();
        if (!token.empty() && token[0] == '-') {
            DashToken(token, countedLength, overwrite);
            continue;
        }
        char key[32];
        snprintf(key, sizeof key, "argv[%d]", positional++);
        StoreSetting("commandline", key, token, overwrite);
    }
    IwDebugClearConfigCache();
}

void InsertCommandLineIntoConfig()
{
    char buffer[4096];
    s3eDesktopGetCommandLine(buffer, sizeof buffer);
    ParseCommandLineData(buffer, S3E_TRUE);
    IwDebugClearConfigCache();
}
