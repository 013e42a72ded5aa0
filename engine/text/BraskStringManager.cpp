// The localisation store: texts by key, a fallback store, word tables.
#include "BraskStringManager.h"

#include "BraskConfig.h"
#include "BraskFile.h"
#include "s3eDebug.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

namespace Brask {

// Marks a numeric argument that was not set. The float mark has the same value, which a float
// holds exactly, so testing for it with == works.
const int StringManager::FAKE_NULL_INT = -32100;
const float StringManager::FAKE_NULL_FLOAT = -32100.0f;

namespace {

// Json files larger than this are refused rather than read whole.
constexpr int kMaxTableFileSize = 64 * 1024 * 1024;

using List = StringManager::StringList;

// A key no table holds is traced once, so that a text a person would see as
// "There is no string with key: ..." shows in the program's log.
void TraceMissingKey(const String& key) {
    // Lock and set are shared by all managers in the program, so a key missing from several of
    // them is traced once. The set keeps one entry per distinct key until the program ends.
    static std::mutex lock;
    static std::set<std::string> reported;
    std::lock_guard<std::mutex> guard(lock);
    // insert() reports true in second only for a key that was not yet in the set.
    if (reported.insert(key.c_str()).second)
        IwTraceChannel("STRINGS", "missing string key: %s", key.c_str());
}

// Pronouns are ordered masculine, feminine, neuter. In the number lists the index is the number
// itself: entry 0 is the word for none, cardinals reach 20 and ordinals 30. An entry added or left
// out would shift all words after it.
struct WordTables {
    List subject, object, possessive, cardinal, ordinal;
};

// The German ordinals from 13 on are the plain words: the inherited table
// carried blanks around them (a doubled space wherever a text fills one in)
// and gave 23 a dative ending ("dreiundzwanzigsten") where every other entry
// is nominative.
const WordTables& germanWords() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the other languages work the same way.
    static const WordTables t{
        {"er", "sie", "es"},
        {"ihn", "ihr", "es"},
        {"sein", "ihr", "ihre"},
        {"nein", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn", "elf", "zwölf",
         "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn", "zwanzig"},
        {"keine", "erste", "zweite", "dritte", "vierte", "fünfte", "sechste", "siebte", "achte", "neunte",
         "zehnte", "elfte", "zwölfte", "dreizehnte", "vierzehnte", "fünfzehnte", "sechzehnte", "siebzehnte",
         "achtzehnte", "neunzehnte", "zwanzigste", "einundzwanzigste", "zweiundzwanzigste", "dreiundzwanzigste",
         "vierundzwanzigste", "fünfundzwanzigste", "sechsundzwanzigste", "siebenundzwanzigste",
         "achtundzwanzigste", "neunundzwanzigste", "dreißigste"},
    };
    return t;
}

// Kept apart from the French word tables because Init() also needs it as the base of the masculine
// and feminine lists.
const List& frenchMasculineOrdinals() {
    static const List t{"aucun", "premier", "deuxième", "troisième", "quatrième", "cinquième", "sixième",
                        "septième", "huitième", "neuvième", "dixième", "onzième", "douzième", "treizième",
                        "quatorzième", "quinzième", "seizième", "dix-septième", "dix-huitième", "dix-neuvième",
                        "vingtième", "vingt-et-unième", "vingt-deuxième", "vingt-troisième", "vingt-quatrième",
                        "vingt-cinquième", "vingt-sixième", "vingt-septième", "vingt-huitième",
                        "vingt-neuvième", "trentième"};
    return t;
}

const WordTables& frenchWords() {
    static const WordTables t = [] {
        WordTables w{
            {"il", "elle", "ça"},
            {"lui", "elle", "ce"},
            {"son", "elle", "son"},
            {"non", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "onze",
             "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf", "vingt"},
            frenchMasculineOrdinals(),
        };
        // Changes the copy inside this table only. The shared list keeps its hyphenated form at
        // 21, so ordinals and frenchOrdinalsMasculine differ in that entry.
        w.ordinal[21] = "vingt et unième";
        return w;
    }();
    return t;
}

// Ordinal 30 is "第三十"; the inherited "第二二十" is no Chinese number.
const WordTables& chineseWords() {
    static const WordTables t{
        {"他", "她", "它"},
        {"他", "她", "它"},
        {"他的", "她的", "它的"},
        {"没有", "一个", "二个", "三个", "四个", "五个", "六", "七", "八", "九", "十", "十一", "十二", "十三",
         "十四", "十五", "十六", "十七", "十八", "十九", "二十"},
        {"没有", "第一个", "第二个", "第三个", "第四个", "第五个", "第六", "第七", "第八", "第九", "第十",
         "第十一", "第十二", "第十三", "第十四", "第十五", "第十六", "第十七", "第十八", "第十九", "第二十",
         "第二十一", "第二十二", "第二十三", "第二十四", "第二十五", "第二十六", "第二十七", "第二十八",
         "第二十九", "第三十"},
    };
    return t;
}

const WordTables& englishWords() {
    static const WordTables t{
        {"he", "she", "it"},
        {"him", "her", "it"},
        {"his", "her", "its"},
        {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
         "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"},
        {"none", "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth",
         "eleventh", "twelfth", "thirteenth", "fourteenth", "fifteenth", "sixteenth", "seventeenth", "eighteenth",
         "nineteenth", "twentieth", "twenty-first", "twenty-second", "twenty-third", "twenty-fourth",
         "twenty-fifth", "twenty-sixth", "twenty-seventh", "twenty-eighth", "twenty-ninth", "thirtieth"},
    };
    return t;
}

bool readFile(const char* path, String& out) {
    File file;
    // A null path is refused before the file is opened.
    if (!path || !file.open(path, "rb", true))
        return false;
    int size = file.getFileSize();
    // A negative size is refused along with an excessive one, so the cast to unsigned long below
    // gets a value in range.
    if (size < 0 || size > kMaxTableFileSize) {
        IwTraceChannel("STRINGS", "table %s too large (%d bytes)", path, size);
        return false;
    }
    // setLength() comes first, as its result is the buffer the file is read into. If the read
    // fails, out has already been changed, so its content counts only when true is returned.
    if (size > 0 && !file.read(out.setLength((unsigned long)size), size))
        return false;
    if (size == 0)
        out.reset();
    return true;
}

} // namespace

// Fills each slot with a mark for "not set". Strings and lists get the address of an empty object
// instead of null, so code that reads an unused slot can dereference it.
StringManager::Args::Args() {
    for (int& n : ints)
        n = FAKE_NULL_INT;
    for (float& f : floats)
        f = FAKE_NULL_FLOAT;
    for (const String*& s : strings)
        s = &String::empty;
    // Static, because the pointers stored below outlive this constructor. All Args objects share
    // these two empty lists.
    static const PlayerList noPlayers;
    static const StringList noStrings;
    playerList = &noPlayers;
    stringList = &noStrings;
}

StringManager::StringManager() : StringManager(String(BRASK_DEFAULT_LANGUAGE)) {}

StringManager::StringManager(String code) : language(std::move(code)) {
    Init();
}

StringManager::~StringManager() = default;

void StringManager::Init() {
    // Language codes are compared exactly, in capitals. Any other code, "de" included, gets the
    // English words without a message.
    const WordTables* words = &englishWords();
    if (language == "DE")
        words = &germanWords();
    else if (language == "FR")
        words = &frenchWords();
    else if (language == "ZH")
        words = &chineseWords();
    // The tables are copied into members, so this manager's lists are separate from the shared
    // constants.
    subjectPronouns = words->subject;
    objectPronouns = words->object;
    possessivePronouns = words->possessive;
    cardinals = words->cardinal;
    ordinals = words->ordinal;
    if (language == "FR") {
        frenchOrdinalsMasculine = frenchMasculineOrdinals();
        // The feminine list starts as the masculine one, because the two differ just in the words
        // for 0 and 1. For languages other than French these lists are not filled here.
        frenchOrdinalsFeminine = frenchMasculineOrdinals();
        frenchOrdinalsFeminine[0] = "aucune";
        frenchOrdinalsFeminine[1] = "première";
    }
}

bool StringManager::LoadFromYaml(const char* path) {
    Ptr<Config> tree = Config::LoadFromYaml(path);
    if (!tree) {
        IwTraceChannel("STRINGS", "cannot load string table %s", path ? path : "(null)");
        return false;
    }
    // A document whose root is not a map adds nothing but still counts as loaded.
    if (tree->IsMap())
        for (const auto& [key, node] : tree->AsMap())
            texts[key] = node ? node->AsString() : String();
    return true;
}

bool StringManager::LoadFromJson(const char* path) {
    String content;
    if (!readFile(path, content)) {
        IwTraceChannel("STRINGS", "cannot open string table %s", path ? path : "(null)");
        return false;
    }
    // Up to the first NUL, then cut after the last closing brace: whatever
    // trails the object is ignored.
    String text(content.c_str());
    // For the nine characters {"a":"b"} followed by a remark without braces, last is 8 and the
    // first 9 characters are kept. With no brace at all the text becomes empty, which the parser
    // then rejects.
    int last = text.rfind('}');
    text = last < 0 ? String() : text.getSubString(0, last + 1);

    // Strict JSON as before; the iterative parser keeps deeply nested input
    // off the call stack.
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), (size_t)text.getLength());
    // HasParseError() has to come first, as the document holds no usable root after a failed
    // parse. An empty object passes both tests and loads as a table without entries.
    if (document.HasParseError() || !document.IsObject()) {
        IwTraceChannel("STRINGS", "string table %s is not a JSON object", path);
        return false;
    }
    // All values are checked first so a bad table adds nothing.
    for (auto it = document.MemberBegin(); it != document.MemberEnd(); ++it)
        if (!it->value.IsString()) {
            IwTraceChannel("STRINGS", "string table %s: value of '%s' is not a string", path,
                           it->name.GetString());
            return false;
        }
    for (auto it = document.MemberBegin(); it != document.MemberEnd(); ++it)
        SetText(String(it->name.GetString()), String(it->value.GetString()));
    return true;
}

bool StringManager::LoadFromBinary(const char*) {
    return false;
}

bool StringManager::HasText(const String& key) const {
    // A key with an empty text counts as present. Unlike GetText(), this leaves no trace of a
    // missing key.
    return texts.count(key) != 0 || (fallback && fallback->texts.count(key) != 0);
}

String StringManager::GetText(const String& key) const {
    auto it = texts.find(key);
    if (it != texts.end())
        return it->second;
    // The fallback's table is searched directly, not through its GetText(). Its own fallback is
    // therefore not consulted, and two managers that name each other cause no endless recursion.
    if (fallback) {
        auto other = fallback->texts.find(key);
        if (other != fallback->texts.end())
            return other->second;
    }
    TraceMissingKey(key);
    // The caller gets a readable sentence, not an empty string, so HasText() is the way to find
    // out whether a key exists.
    return String("There is no string with key: ") + key;
}

void StringManager::SetText(const String& key, const String& text) {
    texts[key] = text;
}

void StringManager::SetFallback(StringManager* other) {
    // Null switches the fallback off, as both lookups test for it.
    fallback = other;
}

String StringManager::GetRandomString() const {
    // Without this test an empty table would lead to a remainder by zero below.
    if (texts.empty())
        return String();
    auto it = texts.begin();
    // Draws from this manager's own texts, not the fallback's. std::rand() repeats its sequence on
    // each run unless the program seeds it.
    std::advance(it, std::rand() % (int)texts.size());
    return it->second;
}

std::vector<String> StringManager::GetKeysList() const {
    std::vector<String> keys;
    // Reserving first avoids regrowth while the keys are copied. Keys found only in the fallback
    // are not listed.
    keys.reserve(texts.size());
    for (const auto& entry : texts)
        keys.push_back(entry.first);
    return keys;
}

} // namespace Brask
