// Template constructs written like a call: branches by gender, flag,
// number, key or platform, and lists of players and strings.
#include "BraskStringManager.h"

#include "BraskMessageName.h"

#include "s3eDevice.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Brask {

namespace {

// Resolves the call-shaped constructs that Construct hands on by name, and provides the parsers
// that cut up their inner text. ConstructBranch tries one base name after another through
// matchCall. It then picks a leaf by flag, gender, threshold, key or operating system, or joins a
// list of players or strings. Leaves picked by "s(", "g(" and "n(" go back through ConvertDepth
// one level deeper, sharing the caller's `cut` flag, while the other results are returned as they
// stand. kMissing stands in the text where an argument or a fitting variant is absent.
const char* const kMissing = "???";

// Matches base + optional slot digit + "(" and gives the slot and the
// inner text (the rest without its last byte).
bool matchCall(const String& name, const char* base, int slots, int& slot, String& inner) {
    if (!name.StartsWith(base))
        return false;
    int at = (int)std::strlen(base);
    slot = 0;
    // With `slots` at 4 the digits 1 to 3 are taken, so the slot stays inside an argument array of
    // that size. With `slots` at 1 no digit qualifies and the parenthesis must follow the base
    // directly.
    if (at < name.getLength() && name[at] >= '1' && name[at] < '0' + slots) {
        slot = name[at] - '0';
        ++at;
    }
    if (at >= name.getLength() || name[at] != '(')
        return false;
    ++at;
    // The last byte is taken to be the closing parenthesis without being looked at: "g1(a|b)"
    // gives slot 1 and "a|b".
    int length = name.getLength() - at - 1;
    inner = length > 0 ? name.getSubString(at, length) : String();
    return true;
}

// The position of `c` at or after `from`, or -1.
int findFrom(const String& text, char c, int from) {
    // Without this test the length below could go negative and turn into a huge size_t for memchr.
    if (from >= text.getLength())
        return -1;
    const void* found = std::memchr(text.c_str() + from, c, (size_t)(text.getLength() - from));
    return found ? (int)(static_cast<const char*>(found) - text.c_str()) : -1;
}

// Splits at every "|"; a "|" at the very end adds no entry.
void splitBars(const String& text, std::vector<String>& leaves) {
    const char* s = text.c_str();
    int position = 0;
    // "a||b" gives "a", an empty entry and "b"; an empty text gives no entry at all, which is why
    // callers that index the result pad it first.
    while (position < text.getLength()) {
        int bar = findFrom(text, '|', position);
        int end = bar < 0 ? text.getLength() : bar;
        leaves.push_back(String(s + position, end - position));
        if (bar < 0)
            return;
        position = bar + 1;
    }
}

// The separators of a list repeat once per item: a join whose separators
// alone would pass the room left is not built.
bool joinFits(const String& separators, size_t items, size_t limit, bool& cut) {
    // Dividing the limit instead of multiplying the lengths rules out an overflow. With 11 items
    // and 100 bytes of room, separators of up to 10 bytes pass. The names themselves are not
    // counted here; the append in ConvertDepth still measures the finished join.
    if (items < 2 || (size_t)separators.getLength() <= limit / (items - 1))
        return true;
    cut = true;
    return false;
}

String escaped(const String& text) {
    String out(text);
    out.escapeHTML();
    return out;
}

} // namespace

void StringManager::GetGenderLeafs(const String& text, std::vector<String>& leaves) const {
    splitBars(text, leaves);
    // Callers index the leaves directly, so short lists are filled with empty texts. Longer lists
    // keep their extra entries.
    while (leaves.size() < 3)
        leaves.push_back(String());
}

void StringManager::GetBoolLeafs(const String& text, std::vector<String>& leaves) const {
    splitBars(text, leaves);
    // Guarantees a leaf for true at index 0 and one for false at index 1, even for an empty text.
    while (leaves.size() < 2)
        leaves.push_back(String());
}

void StringManager::FillVectWithStrings(const String& text, std::vector<String>& leaves) const {
    // Unlike the two parsers above this one does not pad, so the result may be empty.
    splitBars(text, leaves);
}

// The list parsers walk their text once with positions, never copying the
// rest of it, so a long list costs no more than its length. An entry
// without a colon of its own stores an empty text under key 0 (threshold
// list) or the empty key (keyed list).
void StringManager::GetIntLeafs(const String& text, std::map<int, String>& entries) const {
    const char* s = text.c_str();
    int position = 0;
    while (position < text.getLength()) {
        int bar = findFrom(text, '|', position);
        int end = bar < 0 ? text.getLength() : bar;
        const void* found = std::memchr(s + position, ':', (size_t)(end - position));
        int colon = found ? (int)(static_cast<const char*>(found) - s) : -1;
        // A last piece without a colon is dropped here, whereas GetStringLeafs stores it under the
        // empty key.
        if (bar < 0 && colon < 0)
            return;
        // A key that does not start with a number becomes 0 through atoi. When a key comes twice
        // the later text replaces the earlier one.
        int key = colon < 0 ? 0 : std::atoi(String(s + position, colon - position).c_str());
        entries[key] = colon < 0 ? String() : String(s + colon + 1, end - colon - 1);
        if (bar < 0)
            return;
        position = bar + 1;
    }
}

void StringManager::GetStringLeafs(const String& text, std::map<String, String>& entries) const {
    const char* s = text.c_str();
    const int length = text.getLength();
    int position = 0, scan = 0;
    // The next "|" and "[" at or after `scan`, found once each: -1 none, -2 not yet looked for.
    int bar = -2, open = -2;
    // `position` marks the start of the current entry and `scan` how far the search for its end
    // has come. For "a:[x|y]|b:z" the bar at 4 lies behind the bracket at 2, so `scan` jumps to 7,
    // where the real end is found. The entries are "a" with "[x|y]" and "b" with "z".
    while (position < length) {
        if (bar != -1 && bar < scan)
            bar = findFrom(text, '|', scan);
        if (open != -1 && open < scan)
            open = findFrom(text, '[', scan);
        // A "|" inside a bracket group does not end the entry.
        if (open >= 0 && (bar < 0 || open < bar)) {
            // The scan moves at least one byte past the bracket, so the loop ends even when "[" is
            // the last byte.
            scan = std::min(SkipBracketInsides(text, open) + 1, length);
            continue;
        }
        int end = bar < 0 ? length : bar;
        const void* found = std::memchr(s + position, ':', (size_t)(end - position));
        int colon = found ? (int)(static_cast<const char*>(found) - s) : -1;
        String key = colon < 0 ? String() : String(s + position, colon - position);
        entries[key] = colon < 0 ? String() : String(s + colon + 1, end - colon - 1);
        if (bar < 0)
            return;
        position = scan = bar + 1;
    }
}

int StringManager::SkipBracketInsides(const String& text, int position) const {
    // `position` is that of the opening bracket itself, which is why the depth starts at 1 and the
    // walk one byte later.
    int depth = 1;
    int length = text.getLength();
    for (int i = position + 1; i < length; ++i) {
        char c = text[i];
        if (c == '[')
            ++depth;
        else if (c == ']' && --depth == 0)
            return i;
    }
    // An unclosed group reaches to the last byte of the text. A bracket that is itself the last
    // byte gives its own position.
    return position + 1 < length ? length - 1 : position;
}

String StringManager::StripEncapsulationgBrackets(const String& text) const {
    // The outer two bytes are removed whatever they are; a text too short to have both gives an
    // empty one.
    if (text.getLength() < 2)
        return String();
    return text.getSubString(1, text.getLength() - 2);
}

String StringManager::GetCorrespondingString(int value, const std::map<int, String>& entries) const {
    // Picks the entry with the largest key not above the value. With keys 1 and 5, a value of 4
    // takes the text of 1 and a value of 9 that of 5, while 0 lies below both and gives an empty
    // text.
    auto it = entries.upper_bound(value);
    if (it == entries.begin())
        return String();
    return std::prev(it)->second;
}

String StringManager::GetStringFromVector(const std::vector<String>& items, const String& separator,
                                          const String& lastSeparator) const {
    String out;
    for (size_t i = 0; i < items.size(); ++i) {
        // With ", " and " and " three items become "A, B and C" and two become "A and B". An empty
        // last separator falls back to the ordinary one.
        if (i > 0)
            out.Append((i + 1 == items.size() && !lastSeparator.isEmpty()) ? lastSeparator : separator);
        out.Append(items[i]);
    }
    return out;
}

String StringManager::ParseAndCreateVectorPlayerString(const String& separators, const PlayerList& players) const {
    std::vector<String> parts;
    FillVectWithStrings(separators, parts);
    while (parts.size() < 2)
        parts.push_back(String());
    // A plain name is typed by a person and would otherwise inject rich-text
    // markup into the joined phrase, so it is escaped; a decorated name
    // already escapes its own text.
    std::vector<String> names;
    // A null player adds an empty name but still counts as an item, so its separators remain.
    for (const Ptr<BraskPlayerI>& player : players)
        names.push_back(!player                             ? String()
                        : MessageNameIsMarkup(*player) ? player->GetMsgName()
                                                       : escaped(player->GetMsgName()));
    return GetStringFromVector(names, parts[0], parts[1]);
}

String StringManager::ParseAndCreateVectorStringString(const String& separators, const StringList& strings) const {
    std::vector<String> parts;
    FillVectWithStrings(separators, parts);
    while (parts.size() < 2)
        parts.push_back(String());
    // As the single string slots: the caller's text as given.
    return GetStringFromVector(strings, parts[0], parts[1]);
}

String StringManager::GetDeviceVariant(const String& inner, int osId) const {
    std::vector<String> leaves;
    // The padding of GetGenderLeafs makes both indexes below valid however few leaves were
    // written.
    GetGenderLeafs(inner, leaves);
    switch (osId) {
    case S3E_OS_ID_WINDOWS:
    case S3E_OS_ID_OSX:
        return leaves[1];
    case S3E_OS_ID_IPHONE:
    case S3E_OS_ID_ANDROID:
        return leaves[0];
    default:
        return kMissing;
    }
}

String StringManager::GetPlatformVariant(const String& inner, int osId) const {
    std::map<String, String> entries;
    GetStringLeafs(inner, entries);
    std::vector<const char*> keys;
    switch (osId) {
    case S3E_OS_ID_WINDOWS: keys = {"win"}; break;
    case S3E_OS_ID_OSX: keys = {"osx", "mac"}; break;
    case S3E_OS_ID_IPHONE: keys = {"ios"}; break;
    case S3E_OS_ID_ANDROID: keys = {"android"}; break;
    default: break;
    }
    // "else" comes last, so a key for the system itself wins wherever it stands in the list. An
    // unknown id has only this key to try.
    keys.push_back("else");
    for (const char* key : keys) {
        auto it = entries.find(String(key));
        if (it != entries.end())
            return it->second;
    }
    return kMissing;
}

String StringManager::ConstructBranch(const String& name, bool firstUpper, bool allUpper, const Args& args,
                                      int depth, size_t limit, bool& cut, bool& matched) const {
    // Each return inside a matched construct leaves this true, so an empty result still counts as
    // handled; only the end of the method clears it.
    matched = true;
    int slot = 0;
    String inner;
    auto convert = [&](const String& text) { return ConvertDepth(text, args, depth + 1, limit, cut); };

    if (matchCall(name, "b", 4, slot, inner)) {
        std::vector<String> leaves;
        GetBoolLeafs(inner, leaves);
        // A flag that was not passed is false and therefore selects the second leaf.
        return ConditionUpper(args.flags[slot] ? leaves[0] : leaves[1], firstUpper, allUpper);
    }
    if (matchCall(name, "vecPn", 1, slot, inner)) {
        std::map<int, String> entries;
        GetIntLeafs(inner, entries);
        // The list's size is looked up as the threshold value, so an empty list is looked up as 0.
        return ConditionUpper(GetCorrespondingString((int)args.playerList->size(), entries), firstUpper, allUpper);
    }
    if (matchCall(name, "vecP", 1, slot, inner)) {
        if (args.playerList->empty())
            return kMissing;
        // Checked before the join is built, so that a long list with long separators does not
        // allocate a text that would be thrown away.
        if (!joinFits(inner, args.playerList->size(), limit, cut))
            return String();
        return ParseAndCreateVectorPlayerString(inner, *args.playerList);
    }
    if (matchCall(name, "vecSn", 1, slot, inner)) {
        std::map<int, String> entries;
        GetIntLeafs(inner, entries);
        return ConditionUpper(GetCorrespondingString((int)args.stringList->size(), entries), firstUpper, allUpper);
    }
    if (matchCall(name, "vecS", 1, slot, inner)) {
        if (args.stringList->empty())
            return kMissing;
        if (!joinFits(inner, args.stringList->size(), limit, cut))
            return String();
        return ParseAndCreateVectorStringString(inner, *args.stringList);
    }
    if (matchCall(name, "s", 4, slot, inner)) {
        const String& key = *args.strings[slot];
        // An empty key gives nothing, while a key the list lacks, or one with an empty text, gives
        // the visible error text below.
        if (key.isEmpty())
            return "";
        std::map<String, String> entries;
        GetStringLeafs(inner, entries);
        auto it = entries.find(key);
        if (it == entries.end() || it->second.isEmpty())
            return ConditionUpper(String("--wrong Key in code--"), firstUpper, allUpper);
        return ConditionUpper(convert(it->second), firstUpper, allUpper);
    }
    if (matchCall(name, "g", 5, slot, inner)) {
        const BraskPlayerI* player = args.players[slot];
        if (!player)
            return kMissing;
        std::vector<String> leaves;
        GetGenderLeafs(inner, leaves);
        int gender = (int)player->GetGender();
        // The gender's numeric value is the leaf index, so the order of leaves in a text must
        // follow the enum.
        if (gender < 0 || gender >= (int)leaves.size())
            return kMissing;
        return ConditionUpper(convert(leaves[(size_t)gender]), firstUpper, allUpper);
    }
    if (matchCall(name, "n", 5, slot, inner)) {
        int value = args.ints[slot];
        // Has to come before the lookup, because the marker for an unset slot would otherwise be
        // compared with the thresholds like a real number.
        if (value == FAKE_NULL_INT)
            return kMissing;
        std::map<int, String> entries;
        GetIntLeafs(inner, entries);
        return ConditionUpper(convert(GetCorrespondingString(value, entries)), firstUpper, allUpper);
    }
    if (matchCall(name, "v", 1, slot, inner))
        return GetDeviceVariant(inner, s3eDeviceGetInt(S3E_DEVICE_OS));
    if (matchCall(name, "vplatform", 1, slot, inner))
        return GetPlatformVariant(inner, s3eDeviceGetInt(S3E_DEVICE_OS));
    matched = false;
    return String();
}

} // namespace Brask
