// Science and culture per turn, with their itemised details.
#include "VURNPlayerImage.h"

#include "BraskStringManager.h"
#include "VURNStrings.h"
#include "VURNConcludedPact.h"
#include "VURNPlayer.h"
#include "VURNRulesContext.h"

#include <algorithm>

namespace VURN {

using Rules::Is;

Brask::Ptr<RatingDetails> PlayerImage::_details;

RatingDetailsScope::RatingDetailsScope(const PlayerImage& image)
    : own(new RatingDetails(image.GetPlayer())), previous(PlayerImage::_details) {
    PlayerImage::_details = own;
}

RatingDetailsScope::~RatingDetailsScope() { PlayerImage::_details = previous; }

namespace {

int culture(const Civil* c) { return c ? c->GetCulture() : 0; }
int science(const Civil* c) { return c ? c->GetScience() : 0; }
int ratedSmiles(const Civil* c) { return c ? c->GetSmiles() : 0; }

Civil* colourCard(CivilConsts::TechType type, int age) {
    DataLoader* loader = DataLoader::GetInstance();
    return loader ? loader->TouchCertainCivil(type, age) : nullptr;
}

Civil* labColour() { return colourCard(CivilConsts::TT_LAB, 0); }
Civil* templeColour() { return colourCard(CivilConsts::TT_TEMPLE, 0); }

// The age-scaled bonus of a manned slot of ages III, II or I (first hit): 3, 2 or 1.
int ageBonus(const PlayerImage& image, int type) {
    for (int age = 3; age >= 1; --age)
        if (image.GetSlot(type, age).IsManned())
            return age;
    return 0;
}

// Σ over developed slots of the type of (ratedSmiles(card) + basilica) × workers.
int boostedHappyWorkers(const PlayerImage& image, int type, int basilica) {
    int sum = 0;
    for (int age = 0; age < 4; ++age) {
        const TechSlot& slot = image.GetSlot(type, age);
        sum += slot.GetNPeople(UCM_ALL) * (ratedSmiles(slot.civil) + basilica);
    }
    return sum;
}

} // namespace

int PlayerImage::GetHighestMannedAge(int type) const {
    if (type < 0 || type >= kTechTypes)
        return -1;
    for (int age = kAges - 1; age >= 0; --age)
        if (GetSlot(type, age).IsManned())
            return age;
    return -1;
}

bool PlayerImage::HasGorvadel() const { return HasALeader("GORVADEL_DA_MELVASI"); }
bool PlayerImage::HasKestram() const { return HasALeader("MERRIK_KESTRAM"); }
bool PlayerImage::HasOlbriant() const { return HasALeader("RODWIN_OLBRIANT"); }

int PlayerImage::GetScienceLeaderBoost() const {
    if (!HasGorvadel() && !HasKestram() && !HasOlbriant())
        return 0;
    return std::max(std::max(GetHighestMannedAge(TT_LIBRARY), GetHighestMannedAge(TT_LAB)), 0);
}

// ---- science ------------------------------------------------------------

int PlayerImage::CountScienceRating(bool details) {
    RatingDetails* d = DetailsFor(details);
    int s = CountScienceFromUrbanBuildings(details);
    const int age = Rules::CurrentAge();
    for (Civil* wonder : finishedWonders) {
        if (Is(wonder, "ROMAN_ROADS") && age == 2) {
            s += 1;
            if (d)
                d->AddWithAge(1, "det-sci-wonder-age", wonder, age);
        }
        const int v = science(wonder);
        s += v;
        if (d && v != 0)
            d->Add(v, "det-sci-wonder", wonder);
    }
    if (const int v = science(leader); v != 0) {
        s += v;
        if (d)
            d->Add(v, "det-sci-leader", leader);
    }
    if (const int v = science(government); v != 0) {
        s += v;
        if (d)
            d->Add(v, "det-sci-card", government);
    }
    if (const int bonus = GetPlayer() ? GetPlayer()->GetScienceBonus() : 0; bonus != 0) {
        s += bonus;
        if (d && bonus > 0)
            d->Add(bonus, "det-sci-scenario");
    }
    if (HasALeader("LUSANE_LUDRAN")) {
        const int bonus = ageBonus(*this, TT_MINE);
        s += bonus;
        if (d)
            d->AddWithAgeAndCardColor(bonus, "det-sci-mines-with", leader, bonus, GetSlot(TT_MINE, 0).civil);
    }
    if (Rules::SessionFlag("extraScienceFor2Wonders")) {
        const int pairs = (int)finishedWonders.size() / 2;
        if (pairs > 0) {
            const int value = pairs * Rules::SessionFlagInt("extraScienceFor2Wonders");
            s += value;
            if (d)
                d->AddWithCardColor(value, "scenario-det-sci-from-wonder-pairs", pairs, finishedWonders[0]);
        }
    }
    if (s < 0 && d)
        d->AddText("det-sci-neg");
    return std::max(s, 0);
}

int PlayerImage::CountScienceFromUrbanBuildings(bool details) {
    RatingDetails* d = DetailsFor(details);
    const bool tibbo = HasALeader("TIBBO_DONSKET");
    int labs = 0, libraries = 0;
    for (int age = 0; age < kAges; ++age) {
        const TechSlot& lab = GetSlot(TT_LAB, age);
        labs += science(lab.civil) * lab.GetNPeople(UCM_ALL);
        if (tibbo)
            labs -= lab.GetNPeople(UCM_ALL);
        const TechSlot& library = GetSlot(TT_LIBRARY, age);
        libraries += science(library.civil) * library.GetNPeople(UCM_ALL);
    }
    const int boost = GetScienceLeaderBoost();
    if (d) {
        Civil* colour = labColour();
        if (tibbo && GetPeopleInTech(TT_LAB) > 0)
            d->AddWithCardColor(labs, "det-sci-labs-with", leader, colour);
        else if (labs > 0)
            d->AddWithCardColor(labs, "det-sci-labs", colour);
        if (libraries > 0)
            d->AddWithCardColor(libraries, "det-sci-libraries", colour);
        if (boost != 0) {
            const int hLab = std::max(GetHighestMannedAge(TT_LAB), 0);
            const int hLibrary = std::max(GetHighestMannedAge(TT_LIBRARY), 0);
            const char* key = hLab > hLibrary   ? "det-sci-boost-lab"
                              : hLab < hLibrary ? "det-sci-boost-library"
                                                : "det-sci-boost-both";
            d->AddWithAgeAndCardColor(boost, key, leader, boost, colour);
        }
    }
    return labs + libraries + boost;
}

Brask::String PlayerImage::GetScienceRatingDetails() {
    RatingDetailsScope scope(*this);
    CountScienceRating(true);
    return scope.Get().BuildText("det-sci-none");
}

Brask::String PlayerImage::GetCultureRatingDetails() {
    RatingDetailsScope scope(*this);
    CountCultureRating(true);
    return scope.Get().BuildText("det-cult-none");
}

// ---- culture ------------------------------------------------------------

int PlayerImage::CountCultureRating(bool details) {
    RatingDetails* d = DetailsFor(details);
    int c = CountCultureFromUrbanBuildings(details);
    c += CountCultureFromGovernments(details);
    c += CountCultureFromWonders(details);
    c += CountCultureFromLeaders(details);
    c += CountCultureFromPacts(details);
    const int bonus = GetPlayer() ? GetPlayer()->GetCultureBonus() : 0;
    c += bonus;
    if (d && bonus != 0)
        d->Add(bonus, "det-cult-scenario");
    if (Rules::Version() >= 244 && c < 0)
        c = 0;
    if (HasFlag("cultureThirded")) {
        const int f = GetFlagIntValue("cultureThirded");
        if (d)
            d->AddText(Brask::String::Format("det-cult-scenario-thirded%d", f));
        if (f == 2)
            c = (2 * c + 1) / 3;
        else if (f == 1)
            c = (c + 1) / 3;
        else if (f == 0)
            c = 0;
    }
    if (d) {
        Brask::StringManager* texts = GS();
        const Brask::String name = leader ? leader->GetMsgName() : Brask::String();
        auto message = [&](const char* key) { return texts ? texts->Msg(key, name) : Brask::String(key); };
        if (HasALeader("WELMAR_TEMRIC"))
            d->AddBuiltAddition(message("det-cultbonus-welmar"));
        if (HasALeader("ORVEL_HALDECK")) {
            GameSession* session = GetVURNGameSession();
            if (haldeckUsed < 1 || !session || session->GetTurnPlayer() != GetPlayer())
                d->AddBuiltAddition(message("det-cultbonus-haldeck"));
        }
        if (HasALeader("TAVIN_DUMARESK")) {
            const int surplus = GetCountBonusCultureFromDumaresk();
            d->AddBuiltAddition(texts ? texts->Msg("det-cultbonus-dumaresk", surplus, name)
                                      : Brask::String("det-cultbonus-dumaresk"));
        }
    }
    return c;
}

int PlayerImage::CountCultureFromUrbanBuildings(bool details) {
    int c = CountCultureFromTemples(details);
    c += CountCultureFromLibraries(details);
    c += CountCultureFromTheatres(details);
    if (HasOrvandell())
        c += CountCultureFromOrvandell(details);
    c += CountCultureFromLabs(details);
    c += CountCultureFromArenas(details);
    return c;
}

int PlayerImage::CountCultureFromTemples(bool details) {
    RatingDetails* d = DetailsFor(details);
    int base = 0;
    for (int age = 0; age < kAges; ++age)
        base += culture(GetSlot(TT_TEMPLE, age).civil) * GetSlot(TT_TEMPLE, age).GetNPeople(UCM_ALL);
    const int b = HasBasilica() ? 1 : 0;
    const int add = HasTossiverno() ? boostedHappyWorkers(*this, TT_TEMPLE, b) : 0;
    int total = base + add;
    const bool telmaro = HasALeader("TELMARO") && GetPeopleInTech(TT_TEMPLE) > 0;
    if (telmaro)
        total += 1;
    if (d && total > 0) {
        if (telmaro)
            d->AddWithCardColor(total, "det-cult-temples-with", leader, templeColour());
        else
            d->AddWithCardColor(total, "det-cult-temples", templeColour());
        d->AddAdditionTossiverno(add, b != 0);
    }
    return total;
}

int PlayerImage::CountCultureFromLibraries(bool details) {
    RatingDetails* d = DetailsFor(details);
    int sum = 0;
    bool marked = false;
    for (int age = 0; age < kAges; ++age) {
        const TechSlot& slot = GetSlot(TT_LIBRARY, age);
        sum += culture(slot.civil) * slot.GetNPeople(UCM_ALL);
        if (HasALeader("PELLUCK") && slot.IsManned()) {
            sum += slot.workers;
            marked = true;
        }
    }
    if (HasALeader("TELMARO") && GetPeopleInTech(TT_LIBRARY) > 0) {
        sum += 1;
        marked = true;
    }
    if (HasALeader("ULVEN_ZORRICK")) {
        sum += std::max(GetHighestMannedAge(TT_LIBRARY), 0);
        marked = true;
    }
    if (d && sum > 0) {
        if (marked)
            d->AddWithCardColor(sum, "det-cult-libs-with", leader, labColour());
        else
            d->AddWithCardColor(sum, "det-cult-libraries", labColour());
    }
    return sum;
}

int PlayerImage::CountCultureFromTheatres(bool details) {
    RatingDetails* d = DetailsFor(details);
    const int t = HasTulmer() ? 1 : 0;
    const int b = HasBasilica() ? 1 : 0;
    int base = 0, best = 0;
    bool anyDeveloped = false;
    for (int age = 0; age < kAges; ++age) {
        const TechSlot& slot = GetSlot(TT_THEATER, age);
        anyDeveloped = anyDeveloped || slot.developed;
        base += (t + culture(slot.civil)) * slot.GetNPeople(UCM_ALL);
        if (slot.IsManned())
            best = std::max(best, culture(slot.civil));
    }
    const int add = HasTossiverno() ? boostedHappyWorkers(*this, TT_THEATER, b) : 0;
    const bool pimsy = HasALeader("PIMSY_YARWICK");
    int r = add + base + (pimsy ? best : 0);
    bool marked = (t && anyDeveloped) || pimsy;
    if (HasALeader("TELMARO") && GetPeopleInTech(TT_THEATER) > 0) {
        r += 1;
        marked = true;
    }
    if (HasALeader("VILANNE_PENTROSA")) {
        const int bonus = std::max(0, CountTheatreCultureBonusFromPentrosa());
        r += bonus;
        marked = marked || bonus > 0;
    }
    if (HasALeader("OLMAR_DRAIM") && ageBonus(*this, TT_THEATER) > 0) {
        r += GetHighestMannedAge(TT_THEATER);
        marked = true;
    }
    if (HasALeader("ULVEN_ZORRICK")) {
        r += std::max(GetHighestMannedAge(TT_THEATER), 0);
        marked = true;
    }
    if (d && r > 0) {
        if (marked)
            d->AddWithCardColor(r, "det-cult-theatres-with", leader, labColour());
        else
            d->AddWithCardColor(r, "det-cult-theatres", labColour());
        d->AddAdditionTossiverno(add, b != 0);
        if (pimsy)
            d->AddAddition(best, "det-addition-card", leader);
    }
    return r;
}

int PlayerImage::CountTheatreCultureBonusFromPentrosa() {
    if (!HasALeader("VILANNE_PENTROSA"))
        return 0;
    const int version = Rules::Version();
    if (version <= 272)
        return GetPeopleInTech(TT_THEATER) >= 2 ? leader->GetGenericEffect(1) : 0;
    const int age = ageBonus(*this, TT_THEATER);
    if (age == 0)
        return 0;
    if (version <= 285) {
        GameSession* session = GetVURNGameSession();
        for (int i = 0; session && i < session->GetPlayersCount(); ++i) {
            Player* seat = session->GetVURNPlayer(i);
            PlayerImage* other = seat ? seat->GetPlayerImage() : nullptr;
            if (other && other->GetHighestMannedAge(TT_THEATER) > age)
                return 0;
        }
    }
    return GetSlot(TT_THEATER, age).workers;
}

int PlayerImage::CountCultureFromArenas(bool details) {
    if (!leader)
        return 0;
    RatingDetails* d = DetailsFor(details);
    const int version = Rules::Version();
    const int w = GetPeopleInTech(TT_ARENA);
    int r = 0;
    if (HasALeader("TELMARO") && w > 0) {
        r = 1;
        if (d)
            d->AddWithCardColor(1, "det-cult-arenas-with", leader, labColour());
    }
    if (HasALeader("OLMAR_DRAIM") || (HasALeader("VITRAMOND") && version < 272)) {
        const int age = ageBonus(*this, TT_ARENA);
        r += age;
        if (d)
            d->AddWithAgeAndCardColor(r, "det-cult-arena-with", leader, age, labColour());
    }
    if (HasALeader("VITRAMOND") && version >= 272 && version <= 280 && w > 0) {
        r += w;
        if (d)
            d->AddWithAgeAndCardColor(r, "det-cult-arenas-with", leader, w, labColour());
    }
    if (HasALeader("VITRAMOND") && version >= 281 && w > 0) {
        r += 2 * w;
        if (d)
            d->AddWithCardColor(r, "det-cult-arenas-with", leader, labColour());
    }
    int add = 0;
    if (HasALeader("TOSSIVERNO_2")) {
        const int b = HasBasilica() ? 1 : 0;
        add = boostedHappyWorkers(*this, TT_ARENA, b);
        if (d && add > 0) {
            Civil* arena = colourCard(TT_ARENA, 1);
            if (b)
                d->AddWithCardColor(add, "det-cult-arenas-with-and-wonder", leader, arena,
                                    Rules::CivilCard("ST_PETERS_BASILICA"));
            else
                d->AddWithCardColor(add, "det-cult-arenas-with", leader, arena);
        }
    }
    return r + add;
}

int PlayerImage::CountCultureFromLabs(bool details) {
    if (!leader)
        return 0;
    int value = 0;
    if (HasALeader("TIBBO_DONSKET"))
        value = GetTotalBuildingsLevelByType(TT_LAB);
    else if (HasALeader("PELLUCK"))
        value = GetPeopleInTech(TT_LAB);
    else if (HasALeader("TELMARO"))
        value = GetPeopleInTech(TT_LAB) != 0 ? 1 : 0;
    if (RatingDetails* d = DetailsFor(details); d && value > 0)
        d->AddWithCardColor(value, "det-cult-labs-with", leader, labColour());
    return value;
}

int PlayerImage::CountCultureFromOrvandell(bool details) {
    const int pairs = std::min(GetPeopleInTech(TT_LIBRARY), GetPeopleInTech(TT_THEATER));
    const int value = 2 * pairs;
    if (RatingDetails* d = DetailsFor(details))
        d->AddWithCardColor(value, "det-cult-orvandell", leader, Rules::CivilCard("PHILOSOPHY"), pairs);
    return value;
}

int PlayerImage::CountCultureFromGovernments(bool details) {
    if (!government)
        return 0;
    int c = culture(government);
    const bool statue = HasAWonder("STATUE_OF_LIBERTY");
    if (statue)
        c += government->GetAge();
    if (RatingDetails* d = DetailsFor(details)) {
        if (statue)
            d->Add(c, "det-cult-card-with-wonder", government, Rules::CivilCard("STATUE_OF_LIBERTY"));
        else if (c != 0)
            d->Add(c, "det-cult-card", government);
    }
    return c;
}

int PlayerImage::CountCultureFromWonders(bool details) {
    RatingDetails* d = DetailsFor(details);
    const int version = Rules::Version();
    const int age = Rules::CurrentAge();
    const bool m = HasTossiverno();
    const bool b = HasBasilica();
    int sum = 0;
    for (Civil* wonder : finishedWonders) {
        int v = culture(wonder);
        const bool roads = Is(wonder, "ROMAN_ROADS");
        if (roads && age >= 3)
            v += version >= 286 ? 2 : 1;
        if (Is(wonder, "LOUVRE"))
            v += version >= 266 ? louvreTokens * wonder->GetGenericEffect(0) : 2 * louvreTokens;
        int o = 0;
        if (m) {
            o = ratedSmiles(wonder) + (wonder == pandroizedWonder ? 1 : 0);
            const bool isBasilica = wonder && wonder->GetOriginalIdentifier() == "ST_PETERS_BASILICA";
            if (b && o > 0 && !isBasilica)
                o += 1;
        }
        sum += v + o;
        if (!d || v + o == 0)
            continue;
        if (o == 0) {
            if (roads)
                d->AddWithAge(v, "det-cult-wonder-age", wonder, age);
            else
                d->Add(v, "det-cult-wonder", wonder);
        } else if (v != 0) {
            d->Add(v + o, "det-cult-wonder", wonder);
            d->AddAdditionTossiverno(o, b && wonder->GetOriginalIdentifier() != "ST_PETERS_BASILICA");
        } else {
            d->Add(o, "det-cult-wonder-leader", wonder, leader);
        }
    }
    if (Rules::SessionFlag("extraCultureFor2Wonders")) {
        const int pairs = (int)finishedWonders.size() / 2;
        if (pairs > 0) {
            const int value = pairs * Rules::SessionFlagInt("extraCultureFor2Wonders");
            sum += value;
            if (d)
                d->AddWithCardColor(value, "scenario-det-cult-from-wonder-pairs", pairs, finishedWonders[0]);
        }
    }
    return sum;
}

int PlayerImage::CountCultureFormVosker() const { return colonies.empty() ? 0 : (int)colonies.size() + 1; }

int PlayerImage::GetCultureFromLudran() const {
    return std::max(std::max(GetHighestMannedAge(TT_LAB), GetHighestMannedAge(TT_MINE)), 0);
}

int PlayerImage::GetCountBonusCultureFromDumaresk() {
    return std::max(0, happyFaces - GetSmilesNeededByPopulation(yellowBank));
}

int PlayerImage::GetCountCultureFromWestrum() {
    Civil* card = Rules::CivilCard("ABRIEL_WESTRUM");
    if (!card)
        return 0;
    const int surplus = GetCountBonusCultureFromDumaresk();
    return surplus < 1 ? card->GetGenericEffect(1) : card->GetGenericEffect(1) + card->GetGenericEffect(2) * surplus;
}

int PlayerImage::CountCultureFromLeaders(bool details) {
    if (!leader)
        return 0;
    RatingDetails* d = DetailsFor(details);
    const int version = Rules::Version();
    int c = culture(leader);
    if (d && c != 0)
        d->Add(c, "det-cult-leader", leader);
    if (HasALeader("TRAVO_VOSKER")) {
        const int v = CountCultureFormVosker();
        c += v;
        if (d)
            d->Add(v, "det-cult-leader", leader);
    }
    if (HasALeader("KELDORN") && tactic && !(version >= 280 && version <= 285)) {
        const int n = (int)GetListOfArmiesFromTactic(UCM_ALL).size();
        c += n;
        if (d && n > 0)
            d->Add(n, "det-cult-keldorn", n, tactic, leader);
    }
    if (HasALeader("LUSANE_LUDRAN")) {
        const int u = GetCultureFromLudran();
        c += u;
        if (d && u != 0)
            d->Add(u, "det-cult-leader", leader);
    }
    if (HasALeader("ABRIEL_WESTRUM") && happyFaces >= GetSmilesNeededByPopulation()) {
        const int v = GetCountCultureFromWestrum();
        c += v;
        if (d)
            d->Add(v, "det-cult-leader", leader);
    }
    if (HasALeader("VITRAMOND") && version >= 272 && version <= 280) {
        int w = 0;
        for (int age = 1; age < kAges; ++age)
            w += GetSlot(TT_ARENA, age).developed ? 1 : 0;
        c += w;
        if (d && w != 0)
            d->AddWithCardColor(w, "det-cult-vitramond-techs", leader, GetSlot(TT_ARENA, 1).civil, w);
    }
    return c;
}

int PlayerImage::CountCultureFromPacts(bool details) {
    RatingDetails* d = DetailsFor(details);
    Player* me = GetPlayer();
    int sum = 0;
    for (const Brask::Ptr<ConcludedPact>& pact : pacts) {
        if (!pact || !pact->military)
            continue;
        const Brask::String& id = pact->military->GetIdentifier();
        const bool sideA = pact->sideA.get() == me;
        int value = 0;
        const char* key = "det-cult-pact";
        if (id == "PROMISE_OF_MILITARY_PROTECTION") {
            value = sideA ? 1 : -1;
            key = sideA ? "det-cult-pact-A" : "det-cult-pact-B";
        } else if (id == "PEACE_TREATY") {
            value = 1;
        } else if (id == "LOSS_OF_SOVEREIGNITY") {
            value = sideA ? 2 : -2;
            key = sideA ? "det-cult-pact-A" : "det-cult-pact-B";
        } else if (id == "INTERNATIONAL_TOURISM") {
            Player* other = pact->GetOtherPlayer(me);
            PlayerImage* image = other ? other->GetPlayerImage() : nullptr;
            value = image ? (int)image->finishedWonders.size() : 0;
        } else {
            continue;
        }
        sum += value;
        if (d)
            d->Add(value, key, pact->military);
    }
    return sum;
}

int PlayerImage::CountCultureFromTossiverno() {
    const bool b = HasBasilica();
    int sum = CountHappinessFromTemples(b, false) + CountHappinessFromTheatres(b, false);
    for (Civil* wonder : finishedWonders) {
        int g = ratedSmiles(wonder) + (wonder == pandroizedWonder ? 1 : 0);
        if (g > 0 && b && wonder->GetOriginalIdentifier() != "ST_PETERS_BASILICA")
            g += 1;
        sum += g;
    }
    return sum;
}

Brask::String PlayerImage::GetEndTurnCultureString() {
    GameSession* session = GetVURNGameSession();
    if (HasALeader("WELMAR_TEMRIC")) {
        int stronger = 0;
        const int count = session ? session->GetPlayersCount() : 0;
        for (int i = 0; i < count; ++i) {
            Player* seat = session->GetVURNPlayer(i);
            if (seat && seat->GetPlayerImage()->strengthRating > strengthRating)
                ++stronger;
        }
        return (stronger == 0 || (stronger == 1 && count >= 3)) ? "+3?" : "+0?";
    }
    if (HasALeader("ORVEL_HALDECK"))
        return (haldeckUsed < 1 || !session || session->GetTurnPlayer() != GetPlayer()) ? "+3?" : "";
    if (HasALeader("TAVIN_DUMARESK"))
        return Brask::String::Format("+%d?", GetCountBonusCultureFromDumaresk());
    return "";
}

} // namespace VURN
