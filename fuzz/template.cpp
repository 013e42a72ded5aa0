// The template language of localised texts: the input is a text filled
// from a fixed set of players, numbers, strings, flags and lists, in
// English and in French (whose ordinals have forms of their own).
#include "FuzzSupport.h"

#include "BraskStringManager.h"

namespace {

// The gender is stored as given, so the fixture can hold the values 0, 1 and 2 without any check
// here.
class Player : public Brask::BraskPlayerI {
public:
    Player(const char* name, Brask::Gender gender) : name(name), gender(gender) {}
    void SetGender(Brask::Gender value) override { gender = value; }
    Brask::Gender GetGender() const override { return gender; }
    Brask::String GetMsgName() const override { return name; }

private:
    Brask::String name;
    Brask::Gender gender;
};

struct Fixture {
    Brask::Ptr<Brask::StringManager> english{new Brask::StringManager("en")};
    Brask::Ptr<Brask::StringManager> french{new Brask::StringManager("fr")};
    Player ann{"Ann", (Brask::Gender)1}, bob{"Bob", (Brask::Gender)0}, cid{"[Cid]", (Brask::Gender)2};
    Brask::StringManager::PlayerList players;
    // Brackets, parentheses and bars appear in the values too, here and in s2 and s4, so filled-in
    // text can itself look like template syntax.
    Brask::StringManager::StringList strings{"wheat", "[p]", "stone (3)"};
    Brask::String s1 = "alpha", s2 = "[n]", s3 = "", s4 = "(x|y)";

    Fixture() {
        english->Init();
        french->Init();
        english->SetText("key", "a [p] text");
        players = {Brask::Ptr<Brask::BraskPlayerI>(new Player("Dee", (Brask::Gender)1)),
                   Brask::Ptr<Brask::BraskPlayerI>(new Player("Eve", (Brask::Gender)0))};
    }
    // Only the text and the store vary between calls. The fourth player is null and the fifth
    // repeats the first, while the FAKE_NULL constants fill one number slot of each kind.
    Brask::String Convert(const Brask::StringManager& store, const Brask::String& text) const {
        return store.Convert(text, &ann, &bob, &cid, nullptr, &ann, 1, 2, -3, 1000000, Brask::StringManager::FAKE_NULL_INT,
                             0.5f, -2.25f, 3.0f, Brask::StringManager::FAKE_NULL_FLOAT, s1, s2, s3, s4, true, false,
                             true, false, players, strings);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and then reused, so both stores are initialised once per process.
    static Fixture fixture;
    if (size > (1u << 16))
        return 0;
    // The bytes carry no terminating zero, so the length is passed along. The cap above, 65536
    // bytes inclusive, keeps the cast to int in range.
    Brask::String text(reinterpret_cast<const char*>(data), (int)size);
    fixture.Convert(*fixture.english, text);
    fixture.Convert(*fixture.french, text);
    return 0;
}
