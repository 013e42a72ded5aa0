#pragma once
// The localisation store: one string table in one language with an
// optional fallback store, the language's word tables, and the template
// language that fills players, numbers, strings and lists into texts.
#include "BraskPlayerI.h"
#include "BraskRefCount.h"
#include "BraskString.h"
#include "BraskUtils.h"

#include <map>
#include <type_traits>
#include <vector>

namespace Brask {

// The language used when none is chosen (defined with the user options).
extern const char* const BRASK_DEFAULT_LANGUAGE;

class StringManager : public RefCount {
public:
    using PlayerList = std::vector<Ptr<BraskPlayerI>>;
    using StringList = std::vector<String>;
    using CreatePlayerFunc = BraskPlayerI* (*)();

    // Mark an integer or float argument slot as unset.
    static const int FAKE_NULL_INT;
    static const float FAKE_NULL_FLOAT;

    StringManager();
    explicit StringManager(String language);
    ~StringManager() override;

    // Builds the word tables of the current language code.
    void Init();
    const String& GetLanguage() const { return language; }
    void SetLanguage(const String& code) { language = code; }

    bool LoadFromYaml(const char* path);
    bool LoadFromJson(const char* path);
    bool LoadFromBinary(const char* path);

    String GetText(const String& key) const;
    // Whether the table (or its fallback) has a text for the key.
    bool HasText(const String& key) const;
    void SetText(const String& key, const String& text);
    void SetFallback(StringManager* fallback);
    // Empty when the store holds no texts.
    String GetRandomString() const;
    std::vector<String> GetKeysList() const;

    const StringList& GetSubjectPronouns() const { return subjectPronouns; }
    const StringList& GetObjectPronouns() const { return objectPronouns; }
    const StringList& GetPossessivePronouns() const { return possessivePronouns; }
    const StringList& GetCardinals() const { return cardinals; }
    const StringList& GetOrdinals() const { return ordinals; }
    const StringList& GetFrenchMasculineOrdinals() const { return frenchOrdinalsMasculine; }
    const StringList& GetFrenchFeminineOrdinals() const { return frenchOrdinalsFeminine; }

    // Template language. The first argument is the text itself, not a key.
    String Convert(const String& text,
                   const BraskPlayerI* p1, const BraskPlayerI* p2, const BraskPlayerI* p3,
                   const BraskPlayerI* p4, const BraskPlayerI* p5,
                   int n1, int n2, int n3, int n4, int n5,
                   float f1, float f2, float f3, float f4,
                   const String& s1, const String& s2, const String& s3, const String& s4,
                   bool b1, bool b2, bool b3, bool b4,
                   const PlayerList& players, const StringList& strings) const;

    String FirstUpper(const String& text) const;
    String FirstLower(const String& text) const;
    String AllUpper(const String& text) const;
    String AllLower(const String& text) const;
    String ConditionUpper(const String& text, bool firstUpper, bool allUpper) const;
    String GetSignum(int value) const;
    String GetSignum(float value) const;
    String RomanNumber(int value, bool upper) const;
    // Replaces the first occurrence of `word` (tried capitalised first, then
    // as written) by `replacement` in the same form; the text unchanged when
    // neither occurs.
    String CheckAndReplace(const String& text, const String& word, const String& replacement) const;

    // Parsers of the constructs written with a parenthesis.
    void GetGenderLeafs(const String& text, std::vector<String>& leaves) const;
    void GetBoolLeafs(const String& text, std::vector<String>& leaves) const;
    void FillVectWithStrings(const String& text, std::vector<String>& leaves) const;
    void GetIntLeafs(const String& text, std::map<int, String>& entries) const;
    void GetStringLeafs(const String& text, std::map<String, String>& entries) const;
    int SkipBracketInsides(const String& text, int position) const;
    String StripEncapsulationgBrackets(const String& text) const;
    String GetCorrespondingString(int value, const std::map<int, String>& entries) const;
    String GetStringFromVector(const std::vector<String>& items, const String& separator,
                               const String& lastSeparator) const;
    String ParseAndCreateVectorPlayerString(const String& separators, const PlayerList& players) const;
    String ParseAndCreateVectorStringString(const String& separators, const StringList& strings) const;
    // The device branches for a given operating-system id (the platform's
    // S3E_DEVICE_OS values): "v(" takes a list of two, "vplatform(" a keyed list.
    String GetDeviceVariant(const String& inner, int osId) const;
    String GetPlatformVariant(const String& inner, int osId) const;

    // Message formatting: the key's text through Convert, the arguments
    // placed into the lowest free slot of their kind in argument order.
    using MsgPlayer = const BraskPlayerI*;
    using MsgPlayerNC = BraskPlayerI*;
    using MsgString = const String&;
    using MsgStringV = String;
    using MsgCString = const char*;
    using MsgPlayerList = const PlayerList&;
    using MsgPlayerListNC = PlayerList&;
    using MsgStringList = const StringList&;

    String Msg(const String& key,
               const BraskPlayerI* p1, const BraskPlayerI* p2, const BraskPlayerI* p3,
               const BraskPlayerI* p4, const BraskPlayerI* p5,
               int n1, int n2, int n3, int n4, int n5,
               float f1, float f2, float f3, float f4,
               const String& s1, const String& s2, const String& s3, const String& s4,
               bool b1, bool b2, bool b3, bool b4,
               const PlayerList& players, const StringList& strings) const;
    String MsgRaw(const String& text, const BraskPlayerI* player);
    String MsgRaw(const String& text,
                  const BraskPlayerI* p1, const BraskPlayerI* p2, const BraskPlayerI* p3,
                  const BraskPlayerI* p4, const BraskPlayerI* p5,
                  int n1, int n2, int n3, int n4, int n5,
                  float f1, float f2, float f3, float f4,
                  const String& s1, const String& s2, const String& s3, const String& s4,
                  bool b1, bool b2, bool b3, bool b4,
                  const PlayerList& players, const StringList& strings) const;

#define BRASK_MSG_0() String Msg(const String& key) const;
#define BRASK_MSG_1(A) String Msg(const String& key, A a) const;
#define BRASK_MSG_2(A, B) String Msg(const String& key, A a, B b) const;
#define BRASK_MSG_3(A, B, C) String Msg(const String& key, A a, B b, C c) const;
#define BRASK_MSG_4(A, B, C, D) String Msg(const String& key, A a, B b, C c, D d) const;
#define BRASK_MSG_5(A, B, C, D, E) String Msg(const String& key, A a, B b, C c, D d, E e) const;
#define BRASK_MSG_6(A, B, C, D, E, F) String Msg(const String& key, A a, B b, C c, D d, E e, F f) const;
#include "BraskStringManagerMsg.inc"
#undef BRASK_MSG_0
#undef BRASK_MSG_1
#undef BRASK_MSG_2
#undef BRASK_MSG_3
#undef BRASK_MSG_4
#undef BRASK_MSG_5
#undef BRASK_MSG_6

    // Flags bind to real bools only: as plain bool parameters they would
    // silently take pointers and texts (Msg(key, player, true) or
    // Msg(key, "text", 2) would be ambiguous or pick the flag overload).
    template <typename B, typename = std::enable_if_t<std::is_same_v<B, bool>>>
    String Msg(const String& key, B flag) const { return MsgFlags(key, FAKE_NULL_INT, 1, flag, false); }
    template <typename B, typename = std::enable_if_t<std::is_same_v<B, bool>>>
    String Msg(const String& key, B flag1, B flag2) const { return MsgFlags(key, FAKE_NULL_INT, 2, flag1, flag2); }
    template <typename B, typename = std::enable_if_t<std::is_same_v<B, bool>>>
    String Msg(const String& key, int n, B flag) const { return MsgFlags(key, n, 1, flag, false); }

    static void SetPlayerCreateFunc(CreatePlayerFunc func);
    static CreatePlayerFunc _createBraskPlayerFunc;

    // The complete argument set of one Convert call.
    struct Args {
        const BraskPlayerI* players[5] = {};
        int ints[5];
        float floats[4];
        const String* strings[4];
        bool flags[4] = {};
        const PlayerList* playerList;
        const StringList* stringList;
        Args();
    };
    String ConvertArgs(const String& text, const Args& args) const;

private:
    struct Slots;
    template <typename... T>
    String MsgPlaced(const String& key, T... values) const;
    String MsgFlags(const String& key, int n, int flagCount, bool flag1, bool flag2) const;

    // A conversion gives at most `limit` bytes; one that has to stop
    // sooner sets `cut`, and every level then stops appending.
    String ConvertDepth(const String& text, const Args& args, int depth, size_t limit, bool& cut) const;
    String Construct(String name, const Args& args, int depth, size_t limit, bool& cut) const;
    String ConstructBranch(const String& name, bool firstUpper, bool allUpper, const Args& args, int depth,
                           size_t limit, bool& cut, bool& matched) const;
    String NumberWord(const String& name, const Args& args) const;
    String Pronoun(const String& name, const Args& args) const;
    String Picture(const String& name, const Args& args, size_t limit) const;

    String language;
    StringList subjectPronouns;
    StringList objectPronouns;
    StringList possessivePronouns;
    StringList cardinals;
    StringList ordinals;
    StringList frenchOrdinalsMasculine;
    StringList frenchOrdinalsFeminine;
    std::map<String, String> texts;
    Ptr<StringManager> fallback;
};

} // namespace Brask
