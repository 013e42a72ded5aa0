/*
 * Turns two JSON texts held in a session's settings into a map and a set. Read fetches each text
 * through SeatSettingJson, which answers null for a missing, empty or overlong one, and then keeps
 * just the entries of the expected kind. The two keys are read independently, so a bad text under
 * one leaves the other's result intact.
 */
#include "VURNSessionSeatSettings.h"

#include "BraskConsoleLog.h"

#include <charconv>
#include <cstring>

namespace VURN {

namespace {

// The running game writes short texts: a few seats' ids and card names.
constexpr int kMaxSeatSettingBytes = 4096;

Brask::Ptr<Brask::Config> SeatSettingJson(const Brask::ConfigMapping& settings, const char* key) {
    if (!settings.HasScalar(key))
        return nullptr;
    const Brask::String text = settings.GetValueAsString(key, "");
    if (text.isEmpty())
        return nullptr;
    if (text.getLength() > kMaxSeatSettingBytes) {
        Brask::ConsoleLog::Error("Session", Brask::String::Format("the session's \"%s\" is too long; ignored", key));
        return nullptr;
    }
    return Brask::Config::LoadFromJsonString(text);
}

// The whole text has to be one number that fits an int: "12" gives 12, while "", "12a", "+12" and
// " 12" are refused. `out` may already be written when the answer is false, as with "12a".
bool SeatSettingUserId(const char* text, int& out) {
    const char* end = text + std::strlen(text);
    auto [at, error] = std::from_chars(text, end, out);
    return error == std::errc() && at == end && at != text;
}

} // namespace

SessionSeatSettings SessionSeatSettings::Read(const Brask::ConfigMapping* settings) {
    SessionSeatSettings read;
    if (!settings)
        return read;
    if (Brask::Ptr<Brask::Config> tree = SeatSettingJson(*settings, "leaders"); tree && tree->IsMap())
        for (const auto& [key, value] : tree->AsMap())
            if (int userId = 0; value && value->IsScalar() && SeatSettingUserId(key.c_str(), userId))
                read.leaders[userId] = value->AsString();
    if (Brask::Ptr<Brask::Config> tree = SeatSettingJson(*settings, "resigned"); tree && tree->IsSeq()) {
        // Set before the entries are read, so an empty sequence still counts as listed, unlike a
        // missing key.
        read.resignedListed = true;
        for (const Brask::Ptr<Brask::Config>& id : tree->AsSeq())
            if (id && id->IsScalar())
                read.resigned.insert(id->AsInt());
    }
    return read;
}

} // namespace VURN
