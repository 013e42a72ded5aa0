// The Msg family: every overload places its arguments by kind into the
// complete argument set and formats the key's text with Convert.
#include "BraskPlayer.h"
#include "BraskStringManager.h"

namespace Brask {

StringManager::CreatePlayerFunc StringManager::_createBraskPlayerFunc = &Player::BraskCreatePlayer;

void StringManager::SetPlayerCreateFunc(CreatePlayerFunc func) {
    _createBraskPlayerFunc = func;
}

// The slots being filled, with the storage that outlives the Convert call:
// copies of string arguments and the temporary players made for genders.
struct StringManager::Slots {
    Args args;
    String strings[4];
    Ptr<BraskPlayerI> temporaries[2];
    int players = 0, ints = 0, floats = 0, texts = 0, flags = 0, made = 0;

    Slots() {
        for (int i = 0; i < 4; ++i)
            args.strings[i] = &strings[i];
    }
    ~Slots() {
        // Released in the reverse order of creation.
        for (int i = made - 1; i >= 0; --i)
            temporaries[i] = nullptr;
    }
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;

    void put(const BraskPlayerI* player) {
        if (players < 5)
            args.players[players++] = player;
    }
    void put(BraskPlayerI* player) { put(static_cast<const BraskPlayerI*>(player)); }
    void put(int value) {
        if (ints < 5)
            args.ints[ints++] = value;
    }
    void put(float value) {
        if (floats < 4)
            args.floats[floats++] = value;
    }
    void put(bool value) {
        if (flags < 4)
            args.flags[flags++] = value;
    }
    void put(const String& value) {
        if (texts < 4)
            strings[texts++] = value;
    }
    void put(const char* value) { put(String(value ? value : "")); }
    void put(const PlayerList& list) { args.playerList = &list; }
    void put(const StringList& list) { args.stringList = &list; }
    // A temporary player of the gender from the registered factory; with no
    // factory or no player the slot stays unset.
    void put(Gender gender) {
        BraskPlayerI* player = _createBraskPlayerFunc ? _createBraskPlayerFunc() : nullptr;
        if (player && made < 2) {
            temporaries[made++] = player;
            player->SetGender(gender);
        } else if (player) {
            Ptr<BraskPlayerI> discard(player);
            player = nullptr;
        }
        put(static_cast<const BraskPlayerI*>(player));
    }
};

template <typename... T>
String StringManager::MsgPlaced(const String& key, T... values) const {
    Slots slots;
    (slots.put(values), ...);
    return ConvertArgs(GetText(key), slots.args);
}

#define BRASK_MSG_0() \
    String StringManager::Msg(const String& key) const { return MsgPlaced(key); }
#define BRASK_MSG_1(A) \
    String StringManager::Msg(const String& key, A a) const { return MsgPlaced<A>(key, a); }
#define BRASK_MSG_2(A, B) \
    String StringManager::Msg(const String& key, A a, B b) const { return MsgPlaced<A, B>(key, a, b); }
#define BRASK_MSG_3(A, B, C)                                                    \
    String StringManager::Msg(const String& key, A a, B b, C c) const {         \
        return MsgPlaced<A, B, C>(key, a, b, c);                                \
    }
#define BRASK_MSG_4(A, B, C, D)                                                 \
    String StringManager::Msg(const String& key, A a, B b, C c, D d) const {    \
        return MsgPlaced<A, B, C, D>(key, a, b, c, d);                          \
    }
#define BRASK_MSG_5(A, B, C, D, E)                                                 \
    String StringManager::Msg(const String& key, A a, B b, C c, D d, E e) const {  \
        return MsgPlaced<A, B, C, D, E>(key, a, b, c, d, e);                       \
    }
#define BRASK_MSG_6(A, B, C, D, E, F)                                                   \
    String StringManager::Msg(const String& key, A a, B b, C c, D d, E e, F f) const {  \
        return MsgPlaced<A, B, C, D, E, F>(key, a, b, c, d, e, f);                      \
    }
#include "BraskStringManagerMsg.inc"

String StringManager::MsgFlags(const String& key, int n, int flagCount, bool flag1, bool flag2) const {
    Slots slots;
    slots.args.ints[0] = n;
    slots.put(flag1);
    if (flagCount > 1)
        slots.put(flag2);
    return ConvertArgs(GetText(key), slots.args);
}

String StringManager::Msg(const String& key,
                          const BraskPlayerI* p1, const BraskPlayerI* p2, const BraskPlayerI* p3,
                          const BraskPlayerI* p4, const BraskPlayerI* p5,
                          int n1, int n2, int n3, int n4, int n5,
                          float f1, float f2, float f3, float f4,
                          const String& s1, const String& s2, const String& s3, const String& s4,
                          bool b1, bool b2, bool b3, bool b4,
                          const PlayerList& players, const StringList& strings) const {
    return Convert(GetText(key), p1, p2, p3, p4, p5, n1, n2, n3, n4, n5, f1, f2, f3, f4, s1, s2, s3, s4, b1, b2,
                   b3, b4, players, strings);
}

String StringManager::MsgRaw(const String& text, const BraskPlayerI* player) {
    Slots slots;
    slots.put(player);
    return ConvertArgs(text, slots.args);
}

String StringManager::MsgRaw(const String& text,
                             const BraskPlayerI* p1, const BraskPlayerI* p2, const BraskPlayerI* p3,
                             const BraskPlayerI* p4, const BraskPlayerI* p5,
                             int n1, int n2, int n3, int n4, int n5,
                             float f1, float f2, float f3, float f4,
                             const String& s1, const String& s2, const String& s3, const String& s4,
                             bool b1, bool b2, bool b3, bool b4,
                             const PlayerList& players, const StringList& strings) const {
    return Convert(text, p1, p2, p3, p4, p5, n1, n2, n3, n4, n5, f1, f2, f3, f4, s1, s2, s3, s4, b1, b2, b3, b4,
                   players, strings);
}

} // namespace Brask
