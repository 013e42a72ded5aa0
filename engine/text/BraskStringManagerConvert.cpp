// The template language: bracketed constructs in a text replaced by values
// taken from the argument slots.
#include "BraskStringManager.h"

#include "BraskMessageName.h"

#include "s3eDebug.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Brask {

namespace {

// Replaces each bracketed construct of a text by a value from the argument slots. Convert packs
// its parameters into Args, ConvertArgs sets the size cap, and ConvertDepth walks the text and
// hands the inside of each bracket pair to Construct. Construct answers simple names itself and
// passes call-shaped ones to ConstructBranch, which may enter ConvertDepth again for a chosen
// branch. One `cut` flag is shared by all levels and stops them once the room is used up. Number
// words and pronouns are read from the store's word tables, so these must be built beforehand or
// kMissing appears instead.
const char* const kMissing = "???";
// Chosen branch texts are converted again; this bounds how deep.
constexpr int kMaxDepth = 32;
// A picture repeated more often than this is cut: the count comes from an
// integer argument and must not make the text unboundedly large.
constexpr int kMaxPictureCount = 1000;
// The most a converted text may grow to.
constexpr size_t kMaxOutputBytes = 1u << 20;

// The kinds differ in more than their letters. PluralS and PluralSOther count 0 as plural, while
// the e, er, n and en kinds need a value above 1. PluralESilent gives nothing for an unset slot
// where the others show kMissing.
enum class Exact {
    Article, Name, Int, SignedInt, PluralS, PluralSOther, PluralE, PluralESilent, PluralEr, PluralN, PluralEn,
    Human, SignedHuman, Float, SignedFloat,
};

struct ExactName {
    const char* name;
    Exact kind;
    int slot;
};

// Names are compared whole, after Construct has settled their case. A slot must fit the array its
// kind reads: up to 4 for players and integers, up to 3 for floats.
const ExactName kExactNames[] = {
    {"a", Exact::Article, 0}, {"a1", Exact::Article, 1}, {"a2", Exact::Article, 2},
    {"a3", Exact::Article, 3}, {"a4", Exact::Article, 4},
    {"p", Exact::Name, 0}, {"p1", Exact::Name, 1}, {"p2", Exact::Name, 2}, {"p3", Exact::Name, 3},
    {"p4", Exact::Name, 4},
    {"n", Exact::Int, 0}, {"n1", Exact::Int, 1}, {"n2", Exact::Int, 2}, {"n3", Exact::Int, 3},
    {"n4", Exact::Int, 4},
    {"+n", Exact::SignedInt, 0}, {"+n1", Exact::SignedInt, 1}, {"+n2", Exact::SignedInt, 2},
    {"+n3", Exact::SignedInt, 3}, {"+n4", Exact::SignedInt, 4},
    {"ns", Exact::PluralS, 0}, {"Ns", Exact::PluralS, 0}, {"nS", Exact::PluralS, 0}, {"NS", Exact::PluralS, 0},
    {"n1s", Exact::PluralSOther, 1}, {"n2s", Exact::PluralSOther, 2}, {"n3s", Exact::PluralSOther, 3},
    {"n4s", Exact::PluralSOther, 4},
    {"ne", Exact::PluralE, 0}, {"n1e", Exact::PluralE, 1}, {"n2e", Exact::PluralE, 2}, {"n3e", Exact::PluralE, 3},
    {"n4e", Exact::PluralESilent, 4},
    {"ner", Exact::PluralEr, 0}, {"n1er", Exact::PluralEr, 1}, {"n2er", Exact::PluralEr, 2},
    {"n3er", Exact::PluralEr, 3}, {"n4er", Exact::PluralEr, 4},
    {"nn", Exact::PluralN, 0},
    {"nen", Exact::PluralEn, 0},
    {"h", Exact::Human, 0}, {"h1", Exact::Human, 1}, {"h2", Exact::Human, 2}, {"h3", Exact::Human, 3},
    {"h4", Exact::Human, 4},
    {"+h", Exact::SignedHuman, 0}, {"+h1", Exact::SignedHuman, 1}, {"+h2", Exact::SignedHuman, 2},
    {"+h3", Exact::SignedHuman, 3}, {"+h4", Exact::SignedHuman, 4},
    {"f", Exact::Float, 0}, {"f1", Exact::Float, 1}, {"f2", Exact::Float, 2}, {"f3", Exact::Float, 3},
    {"+f", Exact::SignedFloat, 0}, {"+f1", Exact::SignedFloat, 1}, {"+f2", Exact::SignedFloat, 2},
    {"+f3", Exact::SignedFloat, 3},
};

// The marker is an ordinary int, so an argument that happens to equal it is shown as missing.
bool isSetInt(int value) {
    return value != StringManager::FAKE_NULL_INT;
}

bool isSetFloat(float value) {
    // An exact comparison works because the marker is passed along unchanged and not computed.
    return value != StringManager::FAKE_NULL_FLOAT;
}

// "" is slot 0, "1".."4" slots 1-4; -1 for anything else.
int slotOf(const String& suffix, int slots) {
    if (suffix.isEmpty())
        return 0;
    // `slots` is the size of the array to be indexed: 5 accepts the digits 1 to 4, and 4 accepts 1
    // to 3. A written 0 is refused, since slot 0 has no digit.
    if (suffix.getLength() == 1 && suffix[0] >= '1' && suffix[0] < '0' + slots)
        return suffix[0] - '0';
    return -1;
}

String escaped(const String& text) {
    String out(text);
    out.escapeHTML();
    return out;
}

} // namespace

String StringManager::Convert(const String& text,
                              const BraskPlayerI* p1, const BraskPlayerI* p2, const BraskPlayerI* p3,
                              const BraskPlayerI* p4, const BraskPlayerI* p5,
                              int n1, int n2, int n3, int n4, int n5,
                              float f1, float f2, float f3, float f4,
                              const String& s1, const String& s2, const String& s3, const String& s4,
                              bool b1, bool b2, bool b3, bool b4,
                              const PlayerList& players, const StringList& strings) const {
    // Args holds only pointers to the caller's strings and lists. This works because the whole
    // conversion is done before the call returns, so an Args must not be kept beyond that.
    Args args;
    const BraskPlayerI* ps[5] = {p1, p2, p3, p4, p5};
    int ns[5] = {n1, n2, n3, n4, n5};
    float fs[4] = {f1, f2, f3, f4};
    const String* ss[4] = {&s1, &s2, &s3, &s4};
    bool bs[4] = {b1, b2, b3, b4};
    for (int i = 0; i < 5; ++i) {
        args.players[i] = ps[i];
        args.ints[i] = ns[i];
    }
    for (int i = 0; i < 4; ++i) {
        args.floats[i] = fs[i];
        args.strings[i] = ss[i];
        args.flags[i] = bs[i];
    }
    args.playerList = &players;
    args.stringList = &strings;
    return ConvertArgs(text, args);
}

String StringManager::ConvertArgs(const String& text, const Args& args) const {
    // Texts may come from downloaded tables: the result never grows past
    // the cap (or the text's own length when that is longer).
    bool cut = false;
    // The larger of the two sizes means that a text without constructs comes back whole, even when
    // it is longer than the cap.
    String out = ConvertDepth(text, args, 0, std::max<size_t>(kMaxOutputBytes, (size_t)text.getLength()), cut);
    if (cut)
        IwTraceChannel("STRINGS", "template: the text would grow past %d bytes; cut at %d", (int)kMaxOutputBytes,
                       out.getLength());
    return out;
}

// One pass from left to right: literal runs and construct values are
// appended to one output, so the work is linear in the text and the result.
String StringManager::ConvertDepth(const String& text, const Args& args, int depth, size_t limit, bool& cut) const {
    // Levels 0 to 32 are converted; at 33 the text is returned with its brackets still in it. This
    // ends nesting that would otherwise go on without a bound.
    if (depth > kMaxDepth) {
        if ((size_t)text.getLength() <= limit)
            return text;
        cut = true;
        return String();
    }
    const char* s = text.c_str();
    const int length = text.getLength();
    String out;
    auto append = [&](const char* piece, int pieceLength) {
        // A piece goes in whole or not at all, so `out` stays within the limit and no piece is
        // split at the cap. What was gathered before the cut is kept.
        if ((size_t)out.getLength() + (size_t)pieceLength > limit) {
            cut = true;
            return false;
        }
        out.Append(piece, pieceLength);
        return true;
    };
    int position = 0;
    while (!cut) {
        // At the end of the text there is nothing left to search, so both pointers are null and
        // the branch below appends an empty rest and leaves the loop.
        const char* found = position < length ? static_cast<const char*>(std::memchr(s + position, '[', (size_t)(length - position))) : nullptr;
        // The rest goes unchanged when no construct starts in it, or none
        // of its "[" has a "]" after it.
        const char* closing = found ? static_cast<const char*>(std::memchr(found + 1, ']', (size_t)(s + length - found - 1))) : nullptr;
        if (!closing) {
            append(s + position, length - position);
            break;
        }
        int open = (int)(found - s);
        // The matching bracket is needed, not the next one: in "[g([p]|x)]" the construct is
        // "g([p]|x)", and its inner "[p]" waits until the branch has been chosen.
        int close = SkipBracketInsides(text, open);
        if (!append(s + position, open - position))
            break;
        // The construct gets only the room still free. The subtraction cannot wrap, because append
        // keeps `out` at or below the limit.
        String value = Construct(String(s + open + 1, close - open - 1), args, depth, limit - (size_t)out.getLength(), cut);
        // The result of append needs no test here, since a refusal sets `cut` and the loop
        // condition sees it.
        append(value.c_str(), value.getLength());
        position = close + 1;
    }
    return out;
}

String StringManager::Construct(String name, const Args& args, int depth, size_t limit, bool& cut) const {
    // The spelling is kept because `name` is lowered below, and the plural "s" still has to tell
    // "NS" from "ns".
    const String written(name);
    bool firstUpper = false, allUpper = false;
    if (!name.isEmpty()) {
        String trimmed = written.TrimRightNumbers();
        // The case of the name asks for the case of the value. One capital, alone or with a slot
        // digit as in "P1", or a capital before small letters as in "Num", means a capital first
        // letter. A name all in capitals, such as "NUM", means the whole value in capitals.
        if (String::isUpper(name[0]) && (trimmed.getLength() == 1 || !trimmed.IsOnlyUpper())) {
            firstUpper = true;
            name = name.GetWithFirstLower();
        } else if (name.IsOnlyAlnumUpper()) {
            allUpper = true;
            name.toLower();
        }
    }

    // Whole names are tried before the prefix tests further down, so "n1" or "h" is settled here
    // and does not have to be told apart from "num" or "he".
    for (const ExactName& entry : kExactNames) {
        if (name != entry.name)
            continue;
        int slot = entry.slot;
        // Read for every kind, even those that do not use it; this is valid because no slot in the
        // table exceeds 4.
        int value = args.ints[slot];
        switch (entry.kind) {
        case Exact::Article: {
            const BraskPlayerI* player = args.players[slot];
            if (!player)
                return kMissing;
            return player->GetGender() == GENDER_FEMALE ? "a" : "";
        }
        case Exact::Name: {
            const BraskPlayerI* player = args.players[slot];
            if (!player)
                return kMissing;
            // Plain names come from people: escaped so they cannot carry
            // markup. A decorated name escapes its own text.
            const String text = ConditionUpper(player->GetMsgName(), firstUpper, allUpper);
            return MessageNameIsMarkup(*player) ? text : escaped(text);
        }
        case Exact::Int:
            return isSetInt(value) ? String::Format("%d", value) : String(kMissing);
        case Exact::SignedInt:
            // Only positive values get the plus: a negative one brings its own sign and 0 stays
            // bare.
            return isSetInt(value) ? String::Format(value > 0 ? "+%d" : "%d", value) : String(kMissing);
        case Exact::PluralS:
            if (!isSetInt(value))
                return kMissing;
            // 0 and values from 2 up are plural; 1 and negative values are not.
            if (value > 1 || value == 0)
                return (written == "NS" || written == "nS") ? "S" : "s";
            return "";
        case Exact::PluralSOther:
            if (!isSetInt(value))
                return kMissing;
            return (value > 1 || value == 0) ? "s" : "";
        case Exact::PluralE:
            return isSetInt(value) ? String(value > 1 ? "e" : "") : String(kMissing);
        case Exact::PluralESilent:
            return (isSetInt(value) && value > 1) ? "e" : "";
        case Exact::PluralEr:
            return isSetInt(value) ? String(value > 1 ? "er" : "") : String(kMissing);
        case Exact::PluralN:
            return isSetInt(value) ? String(value > 1 ? "n" : "") : String(kMissing);
        case Exact::PluralEn:
            return isSetInt(value) ? String(value > 1 ? "en" : "") : String(kMissing);
        case Exact::Human:
            return isSetInt(value) ? Utils::HumanReadable(value, language) : String(kMissing);
        case Exact::SignedHuman:
            if (!isSetInt(value))
                return kMissing;
            return value > 0 ? String("+") + Utils::HumanReadable(value, language)
                             : Utils::HumanReadable(value, language);
        case Exact::Float: {
            float f = args.floats[slot];
            return isSetFloat(f) ? String::Format("%f", (double)f) : String(kMissing);
        }
        case Exact::SignedFloat: {
            float f = args.floats[slot];
            return isSetFloat(f) ? String::Format(f > 0 ? "+%f" : "%f", (double)f) : String(kMissing);
        }
        }
    }

    if (name.StartsWith("sgn(")) {
        // Leaves out the four bytes of "sgn(" and the last byte: "sgn(n2)" gives "n2", whose "2"
        // then selects integer slot 2.
        String inner = name.getSubString(4, name.getLength() - 5);
        if (!inner.isEmpty() && inner[0] == 'n') {
            int slot = slotOf(inner.getSubString(1), 5);
            if (slot < 0)
                return "";
            return isSetInt(args.ints[slot]) ? GetSignum(args.ints[slot]) : String(kMissing);
        }
        if (!inner.isEmpty() && inner[0] == 'f') {
            int slot = slotOf(inner.getSubString(1), 4);
            if (slot < 0)
                return "";
            return isSetFloat(args.floats[slot]) ? GetSignum(args.floats[slot]) : String(kMissing);
        }
        return "";
    }
    // The length limit lets "s(...)" and "s1(...)" pass on to ConstructBranch, where the string
    // serves as a key.
    if (name.StartsWith("s") && name.getLength() <= 2) {
        int slot = slotOf(name.getSubString(1), 4);
        if (slot < 0)
            return "";
        const String& value = *args.strings[slot];
        // An empty string counts as a missing argument here, while the keyed "s(" form turns it
        // into nothing.
        if (value.isEmpty())
            return kMissing;
        // String slots carry the caller's own text, often rich text already
        // (coloured card names); callers escape what a player wrote.
        return ConditionUpper(value, firstUpper, allUpper);
    }
    // Every remaining name that begins with "i" ends here, so a construct added to ConstructBranch
    // cannot start with that letter. The same holds for the prefixes tested below.
    if (name.StartsWith("i"))
        return Picture(name, args, limit);
    if (name.StartsWith("rnum"))
        return name == "rnum" ? ConditionUpper(NumberWord(String("num"), args), firstUpper, allUpper) : String();
    if (name.StartsWith("num"))
        return ConditionUpper(NumberWord(name, args), firstUpper, allUpper);
    if (name.StartsWith("he") || name.StartsWith("his") || name.StartsWith("him"))
        return ConditionUpper(Pronoun(name, args), firstUpper, allUpper);

    bool matched = false;
    String branch = ConstructBranch(name, firstUpper, allUpper, args, depth, limit, cut, matched);
    // A name that nothing recognises disappears from the text together with its brackets.
    return matched ? branch : String();
}

String StringManager::NumberWord(const String& name, const Args& args) const {
    // Expects a name that begins with "num" and cuts these three letters off.
    String rest = name.getSubString(3);
    const StringList* table = &cardinals;
    // The longer prefixes must be tested before "th", which they also start with. "numthfrm2" thus
    // selects the masculine table and slot 2; with "th" first, "frm2" would remain and not be a
    // slot.
    if (rest.StartsWith("thfrm")) {
        table = &frenchOrdinalsMasculine;
        rest = rest.getSubString(5);
    } else if (rest.StartsWith("thfrf")) {
        table = &frenchOrdinalsFeminine;
        rest = rest.getSubString(5);
    } else if (rest.StartsWith("th")) {
        table = &ordinals;
        rest = rest.getSubString(2);
    }
    int slot = slotOf(rest, 5);
    if (slot < 0)
        return "";
    int value = args.ints[slot];
    if (!isSetInt(value))
        return kMissing;
    // The value is the index itself, so word 0 stands for the number 0. A table that was not
    // filled has size 0 and rejects all values.
    if (value < 0 || value >= (int)table->size()) {
        // "num4" alone shows the number itself when no word fits.
        if (table == &cardinals && slot == 4)
            return String::Format("%d", value);
        return kMissing;
    }
    return (*table)[(size_t)value];
}

String StringManager::Pronoun(const String& name, const Args& args) const {
    const StringList* table = nullptr;
    String rest;
    // What matches neither test is read as the two-letter "he", so callers must pass only names
    // with one of the three prefixes. "him1" selects the object table and player 1.
    if (name.StartsWith("his")) {
        table = &possessivePronouns;
        rest = name.getSubString(3);
    } else if (name.StartsWith("him")) {
        table = &objectPronouns;
        rest = name.getSubString(3);
    } else {
        table = &subjectPronouns;
        rest = name.getSubString(2);
    }
    int slot = slotOf(rest, 4);
    if (slot < 0)
        return "";
    const BraskPlayerI* player = args.players[slot];
    if (!player || table->empty())
        return kMissing;
    int gender = (int)player->GetGender();
    // The tables are indexed by the gender's numeric value, and a table shorter than that gives
    // kMissing.
    if (gender < 0 || gender >= (int)table->size())
        return kMissing;
    return (*table)[(size_t)gender];
}

String StringManager::Picture(const String& name, const Args& args, size_t limit) const {
    static const struct {
        const char* suffix;
        int slot;
    } kCounts[] = {{")*n1", 1}, {")*n2", 2}, {")*n3", 3}, {")*n4", 4}};
    int count = 1, suffixLength = 0;
    // The numbered suffixes are searched first because ")*n" is also contained in ")*n2" and would
    // pick slot 0 and the wrong suffix length.
    for (const auto& entry : kCounts)
        if (name.indexOf(entry.suffix, 4, 0, true) >= 0) {
            count = args.ints[entry.slot];
            suffixLength = 4;
            break;
        }
    if (suffixLength == 0 && name.indexOf(")*n", 3, 0, true) >= 0) {
        count = args.ints[0];
        suffixLength = 3;
    }
    // A negative count shows one picture, while 0 gives an empty result.
    if (count < 0)
        count = 1;
    if (count > kMaxPictureCount)
        count = kMaxPictureCount;

    String path;
    int prefix = name.StartsWith("img(") ? 4 : name.StartsWith("i(") ? 2 : 0;
    if (prefix > 0) {
        // Up to the closing parenthesis before the suffix (or the last byte).
        int end = suffixLength > 0 ? name.getLength() - suffixLength : name.getLength() - 1;
        if (end > prefix)
            path = name.getSubString(prefix, end - prefix);
    }
    // Never much more than the room left: one tag past it tells the caller
    // the text is cut.
    const size_t tagLength = (size_t)path.getLength() + std::strlen("<img src='' height='f' />");
    // With 100 bytes of room and a 50-byte tag at most three tags are built. Their 150 bytes are
    // refused by the append in ConvertDepth, which sets `cut`; stopping at two would hide that
    // some are missing. The tag length is at least that of the fixed markup, so the division has
    // no zero divisor.
    count = (int)std::min<size_t>((size_t)count, limit / tagLength + 1);
    String out;
    for (int i = 0; i < count; ++i) {
        out.Append("<img src='");
        out.Append(path);
        out.Append("' height='f' />");
    }
    return out;
}

String StringManager::FirstUpper(const String& text) const {
    return text.GetWithFirstUpper();
}

String StringManager::FirstLower(const String& text) const {
    return text.GetWithFirstLower();
}

String StringManager::AllUpper(const String& text) const {
    String out(text);
    if (!out.isEmpty())
        out.toUpper();
    return out;
}

String StringManager::AllLower(const String& text) const {
    String out(text);
    if (!out.isEmpty())
        out.toLower();
    return out;
}

String StringManager::ConditionUpper(const String& text, bool firstUpper, bool allUpper) const {
    // Full capitals win when both flags are set.
    if (allUpper)
        return AllUpper(text);
    if (!firstUpper)
        return text;
    // A value may open with markup (a card name in its colour): the capital
    // goes to its first letter, not to the tag's "<"; and a first letter of
    // two or more bytes ("č", "é") is a letter too.
    const char* s = text.c_str();
    const int length = text.getLength();
    int start = 0;
    // Steps over several tags in a row: "<b><i>card" gives a start of 6 and ends as "<b><i>Card".
    // A "<" without its ">" stops the walk and is treated as ordinary text.
    while (start < length && s[start] == '<') {
        const char* close = static_cast<const char*>(std::memchr(s + start, '>', size_t(length - start)));
        if (!close)
            break;
        start = int(close - s) + 1;
    }
    // The plain path serves texts that open with an ASCII byte or are empty. A first byte of 0x80
    // or more belongs to a multi-byte UTF-8 letter and needs the other one.
    if (start == 0 && (length == 0 || static_cast<unsigned char>(s[0]) < 0x80))
        return FirstUpper(text);
    String out(s, start);
    out.Append(String(s + start, length - start).GetWithFirstUpperUTF8());
    return out;
}

String StringManager::GetSignum(int value) const {
    // Zero has no sign and gives an empty text.
    return value > 0 ? "+" : value < 0 ? "-" : "";
}

String StringManager::GetSignum(float value) const {
    return value > 0 ? "+" : value < 0 ? "-" : "";
}

String StringManager::RomanNumber(int value, bool upper) const {
    // Values outside 0 to 100000 are written in ordinary digits. The upper bound also limits the
    // run of "m" below to 100 letters.
    if (value > 100000 || value < 0)
        return String::Format("%d", value);
    if (value == 0)
        return "a";
    static const char* const hundreds[] = {"", "c", "cc", "ccc", "cd", "d", "dc", "dcc", "dccc", "cm"};
    static const char* const tens[] = {"", "x", "xx", "xxx", "xl", "l", "lx", "lxx", "lxxx", "xc"};
    static const char* const units[] = {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"};
    String out;
    // Thousands are repeated letters and the other digits come from the tables: 1994 gives "m",
    // then "cm" for 9, "xc" for 9 and "iv" for 4, together "mcmxciv".
    for (int i = 0; i < value / 1000; ++i)
        out.Append('m');
    out.Append(hundreds[(value / 100) % 10]);
    out.Append(tens[(value / 10) % 10]);
    out.Append(units[value % 10]);
    if (upper)
        out.toUpper();
    return out;
}

String StringManager::CheckAndReplace(const String& text, const String& word, const String& replacement) const {
    String out(text);
    // An empty word has nothing to look for, so the text is returned unchanged.
    if (word.isEmpty())
        return out;
    String capital = FirstUpper(word);
    // A capitalised match anywhere wins, even when the word as written stands earlier in the text.
    // The replacement is then capitalised too, so a sentence keeps its opening capital.
    if (out.indexOf(capital, 0, true) >= 0) {
        out.replace(capital.c_str(), FirstUpper(replacement).c_str(), true);
        return out;
    }
    out.replace(word.c_str(), replacement.c_str(), true);
    return out;
}

} // namespace Brask
