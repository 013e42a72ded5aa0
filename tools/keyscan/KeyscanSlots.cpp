/*
 * Reduces a text to sets of the slots it shows, the slots it reads and the branches it offers,
 * then compares the sets of two texts. A SlotWalker cuts out each bracketed construct, folds its
 * capitals, and tries the exact names first, then the word families, then the branches with
 * alternatives. Alternatives of string, gender and count branches go back through the same walk
 * one level deeper, so nested constructs land in the same sets. Matching brackets and splitting
 * alternatives is left to one string manager that the walkers share.
 */
#include "KeyscanSlots.h"

#include "BraskStringManager.h"

#include <cctype>
#include <map>

namespace Keyscan {

namespace {

// The slot named by what follows a construct's base name: none is the
// first slot, "1" the second and so on; -1 for anything else.
int slotDigit(const std::string& rest, int slots) {
    if (rest.empty())
        return 0;
    // The upper bound is exclusive and slot 0 has no digit of its own: with 5 slots "1" to "4"
    // pass, while "0", "5" and "12" give -1.
    if (rest.size() == 1 && rest[0] >= '1' && rest[0] < '0' + slots)
        return rest[0] - '0';
    return -1;
}

// Slot 0 is written bare, so kind "p" gives "p" for slot 0 and "p1" for slot 1, the same spelling
// slotDigit accepts.
std::string slotName(const char* kind, int slot) { return slot ? kind + std::to_string(slot) : std::string(kind); }

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The capital forms of a name as the string manager folds them before it
// compares: "[P1]" reads "p1", "[NUM2]" reads "num2", "[G(a|b)]" "g(a|b)".
std::string folded(std::string name) {
    if (name.empty())
        return name;
    // Trailing digits are set aside so that "P1" is judged by its letter alone and "NUM2" by
    // "NUM".
    std::string trimmed = name;
    while (!trimmed.empty() && std::isdigit((unsigned char)trimmed.back()))
        trimmed.pop_back();
    bool allUpper = !trimmed.empty();
    for (char c : trimmed)
        allUpper = allUpper && c >= 'A' && c <= 'Z';
    bool alnumUpper = true;
    for (char c : name)
        alnumUpper = alnumUpper && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    // A single capital, or a capital before anything that is not all capitals, loses only its
    // first capital: "G(A|b)" becomes "g(A|b)", with the alternatives untouched. A word in
    // capitals such as "NUM2" fails this test and is lowered whole below. "nS" matches neither
    // case and keeps its S, which Exact relies on.
    if (name[0] >= 'A' && name[0] <= 'Z' && (trimmed.size() == 1 || !allUpper)) {
        name[0] = (char)std::tolower((unsigned char)name[0]);
    } else if (alnumUpper) {
        for (char& c : name)
            c = (char)std::tolower((unsigned char)c);
    }
    return name;
}

// base + optional slot digit + "(" ... last byte: the inner text.
bool call(const std::string& name, const char* base, int slots, int& slot, std::string& inner) {
    if (!startsWith(name, base))
        return false;
    size_t at = std::string(base).size();
    slot = 0;
    if (at < name.size() && name[at] >= '1' && name[at] < '0' + slots)
        slot = name[at++] - '0';
    if (at >= name.size() || name[at] != '(')
        return false;
    ++at;
    inner = name.size() > at + 1 ? name.substr(at, name.size() - at - 1) : std::string();
    return true;
}

class SlotWalker {
public:
    explicit SlotWalker(TextSlots& out) : out(out) {
        // Static, so the manager is built once for all walkers and outlives each of them; parser
        // is only a borrowed pointer to it.
        static Brask::Ptr<Brask::StringManager> shared;
        if (!shared)
            shared = new Brask::StringManager("EN");
        parser = shared.get();
    }

    void Text(const std::string& text, int depth) {
        // Bounds the recursion through nested alternatives: the text itself is depth 0, and
        // constructs more than eight levels down are not recorded.
        if (depth > 8)
            return;
        size_t position = 0;
        while (position < text.size()) {
            size_t open = text.find('[', position);
            // An opening bracket with no closing one after it ends the walk, so SkipBracketInsides
            // is called only when some "]" follows.
            if (open == std::string::npos || text.find(']', open + 1) == std::string::npos)
                return;
            // The result is used as the index of the bracket that closes this construct, not
            // simply the next one, so a branch with nested brackets stays one name.
            int close = parser->SkipBracketInsides(Brask::String(text.c_str()), (int)open);
            Name(folded(text.substr(open + 1, (size_t)close - open - 1)), depth);
            position = (size_t)close + 1;
        }
    }

private:
    // A shown value is also entered as read, so a translation may use a slot in a grammar branch
    // when the English text merely shows it.
    void Field(const char* kind, int slot) {
        out.fields.insert("[" + slotName(kind, slot) + "]");
        out.reads.insert(slotName(kind, slot));
    }
    void Read(const char* kind, int slot) { out.reads.insert(slotName(kind, slot)); }

    bool Exact(const std::string& name) {
        struct Base {
            const char* base;
            const char* kind;
            int slots;
            bool shown;
        };
        // Several written forms share one kind, so "[h2]", "[+n2]" and "[n2]" all become the field
        // "[n2]" and can replace one another. The "a" form reads its player slot without counting
        // as a shown value.
        static const Base kBases[] = {{"a", "p", 5, false}, {"p", "p", 5, true},  {"n", "n", 5, true},
                                      {"+n", "n", 5, true}, {"h", "n", 5, true},  {"+h", "n", 5, true},
                                      {"f", "f", 4, true},  {"+f", "f", 4, true}};
        for (const Base& base : kBases) {
            if (!startsWith(name, base.base))
                continue;
            int slot = slotDigit(name.substr(std::string(base.base).size()), base.slots);
            // A prefix match alone is not enough: "n1s" starts with "n" but leaves "1s", so it
            // moves on to the plural endings below.
            if (slot < 0)
                continue;
            base.shown ? Field(base.kind, slot) : Read(base.kind, slot);
            return true;
        }
        // Plural endings: "ns", "nS", "n1s".."n4s", "ne".."n4e", "ner".."n4er", "nn", "nen".
        if (name == "nS" || name == "nn" || name == "nen") {
            Read("n", 0);
            return true;
        }
        if (name.size() >= 2 && name[0] == 'n') {
            size_t at = 1;
            int slot = 0;
            if (name[at] >= '1' && name[at] <= '4')
                slot = name[at++] - '0';
            const std::string ending = name.substr(at);
            if (ending == "s" || ending == "e" || ending == "er") {
                Read("n", slot);
                return true;
            }
        }
        return false;
    }

    void Picture(const std::string& name) {
        // The numbered counts are tried before the bare ")*n", which is the beginning of each of
        // them.
        static const char* const kCounts[] = {")*n1", ")*n2", ")*n3", ")*n4"};
        size_t suffix = 0;
        for (int i = 0; i < 4 && !suffix; ++i)
            if (name.find(kCounts[i]) != std::string::npos) {
                Read("n", i + 1);
                suffix = 4;
            }
        if (!suffix && name.find(")*n") != std::string::npos) {
            Read("n", 0);
            suffix = 3;
        }
        size_t prefix = startsWith(name, "img(") ? 4 : startsWith(name, "i(") ? 2 : 0;
        std::string path;
        // Cuts the count, or just the closing parenthesis when there is none. For
        // "i(food.png)*n2", 14 characters long, end is 10 and the path is the 8 characters from
        // index 2, "food.png". A repeated picture therefore gives the same field as a single one,
        // and "img(" the same as "i(".
        const size_t end = name.size() - (suffix ? suffix : 1);
        if (prefix && end > prefix)
            path = name.substr(prefix, end - prefix);
        out.fields.insert("[i(" + path + ")]");
    }

    // The first family that fits claims the name, even when its slot turns out invalid: "num9"
    // records nothing and never reaches Branch. An unknown name is passed over silently.
    void Name(const std::string& name, int depth) {
        if (name.empty() || Exact(name))
            return;
        int slot = 0;
        if (startsWith(name, "sgn(")) {
            const std::string slotText = name.size() > 5 ? name.substr(4, name.size() - 5) : std::string();
            if (!slotText.empty() && (slotText[0] == 'n' || slotText[0] == 'f')) {
                int at = slotDigit(slotText.substr(1), slotText[0] == 'n' ? 5 : 4);
                if (at >= 0)
                    Read(slotText[0] == 'n' ? "n" : "f", at);
            }
            return;
        }
        // The length limit lets "s" and "s1" through as shown strings and leaves "s1(lose|win)"
        // for Branch.
        if (name[0] == 's' && name.size() <= 2) {
            if ((slot = slotDigit(name.substr(1), 4)) >= 0)
                Field("s", slot);
            return;
        }
        if (name[0] == 'i')
            return Picture(name);
        if (startsWith(name, "rnum")) {
            if (name == "rnum")
                Field("n", 0);
            return;
        }
        if (startsWith(name, "num")) {
            std::string rest = name.substr(3);
            // The longer endings come first because "th" begins both of them. "numth2" leaves "2"
            // and is entered as the field "[n2]".
            for (const char* ordinal : {"thfrm", "thfrf", "th"})
                if (startsWith(rest, ordinal)) {
                    rest = rest.substr(std::string(ordinal).size());
                    break;
                }
            if ((slot = slotDigit(rest, 5)) >= 0)
                Field("n", slot);
            return;
        }
        if (startsWith(name, "he") || startsWith(name, "his") || startsWith(name, "him")) {
            const size_t base = startsWith(name, "he") ? 2 : 3;
            if ((slot = slotDigit(name.substr(base), 4)) >= 0)
                Read("p", slot);
            return;
        }
        Branch(name, depth);
    }

    static std::string keysOf(const std::map<Brask::String, Brask::String>& entries) {
        std::string keys;
        for (const auto& [key, text] : entries)
            keys += (keys.empty() ? "" : "|") + std::string(key.c_str());
        return keys;
    }

    // Gender and count branches enter only a read, which leaves a translation free to drop them,
    // while "b", "s", "v" and "vplatform" enter a choice that must match. Since the results are
    // sets, a field found in just one alternative counts the same as one found in all of them.
    void Branch(const std::string& name, int depth) {
        int slot = 0;
        std::string inner;
        if (call(name, "b", 4, slot, inner)) {
            Read("b", slot);
            out.choices.insert("[" + slotName("b", slot) + "]");
        } else if (call(name, "vecPn", 1, slot, inner) || call(name, "vecSn", 1, slot, inner)) {
            out.reads.insert(name[3] == 'P' ? "lp" : "ls");
        } else if (call(name, "vecP", 1, slot, inner) || call(name, "vecS", 1, slot, inner)) {
            const bool players = name[3] == 'P';
            out.reads.insert(players ? "lp" : "ls");
            out.fields.insert(players ? "[vecP]" : "[vecS]");
        } else if (call(name, "s", 4, slot, inner)) {
            std::map<Brask::String, Brask::String> entries;
            parser->GetStringLeafs(Brask::String(inner.c_str()), entries);
            Read("s", slot);
            out.choices.insert("[" + slotName("s", slot) + "(" + keysOf(entries) + ")]");
            for (const auto& [key, text] : entries)
                Text(text.c_str(), depth + 1);
        } else if (call(name, "g", 5, slot, inner)) {
            std::vector<Brask::String> leaves;
            parser->GetGenderLeafs(Brask::String(inner.c_str()), leaves);
            Read("p", slot);
            for (const Brask::String& leaf : leaves)
                Text(leaf.c_str(), depth + 1);
        } else if (call(name, "n", 5, slot, inner)) {
            std::map<int, Brask::String> entries;
            parser->GetIntLeafs(Brask::String(inner.c_str()), entries);
            Read("n", slot);
            for (const auto& [threshold, text] : entries)
                Text(text.c_str(), depth + 1);
        } else if (call(name, "v", 1, slot, inner)) {
            out.choices.insert("[v]");
        } else if (call(name, "vplatform", 1, slot, inner)) {
            std::map<Brask::String, Brask::String> entries;
            parser->GetStringLeafs(Brask::String(inner.c_str()), entries);
            out.choices.insert("[vplatform(" + keysOf(entries) + ")]");
        }
    }

    TextSlots& out;
    const Brask::StringManager* parser = nullptr;
};

// Drops are always reported, additions only when added is set; messages are appended to found,
// which keeps what earlier calls put there.
void differences(const std::set<std::string>& english, const std::set<std::string>& translated, const char* what,
                 bool added, std::vector<std::string>& found) {
    for (const std::string& each : english)
        if (!translated.count(each))
            found.push_back(std::string("drops the ") + what + " " + each);
    for (const std::string& each : translated)
        if (added && !english.count(each))
            found.push_back(std::string("adds the ") + what + " " + each);
}

} // namespace

TextSlots SlotsOf(const std::string& text) {
    TextSlots slots;
    SlotWalker(slots).Text(text, 0);
    return slots;
}

std::vector<std::string> SlotMismatches(const std::string& english, const std::string& translated) {
    const TextSlots from = SlotsOf(english);
    const TextSlots to = SlotsOf(translated);
    std::vector<std::string> found;
    // Showing a value the English text only reads (a count as a figure
    // where English repeats an icon) is the translation's choice.
    differences(from.fields, to.fields, "field", false, found);
    // The keys are part of a branch's name, so a changed key is reported twice: "[s(lose|win)]"
    // against "[s(lose|won)]" gives one drop and one addition.
    differences(from.choices, to.choices, "branch", true, found);
    // Only extra reads count here. If the English text has just "[p]" and the translation adds
    // "[g1(a|b)]", the slot "p1" is reported; "[g(a|b)]" would pass, because it reads "p".
    for (const std::string& slot : to.reads)
        if (!from.reads.count(slot))
            found.push_back("reads the slot " + slot + ", which the English text never has filled");
    return found;
}

} // namespace Keyscan
