/*
 * Holds the settings of one game session and carries them to and from a config tree and a file.
 * GetAsConfig and LoadFromConfig use the same keys, so a setting added to one must be added to the
 * other; SaveToFile and LoadFromFile wrap them. The player list is filled by AddConfigPlayer or by
 * loading, and both append. Shuffling and colouring go by the position in that list, so they
 * belong after it is complete.
 */
#include "VURNSessionConfig.h"

#include "BraskConfigLoader.h"
#include "BraskFile.h"
#include "BraskRandom.h"
#include "VURNSessionTexts.h"
#include "s3eDebug.h"

#include <algorithm>
#include <utility>

namespace VURN {

namespace {

// The index is the gameType value and the text is what a saved tree holds, so neither the order
// nor the spelling can change without affecting saved sessions. The last entry must stay at
// kUnknownGameType.
const char* const kGameTypeTexts[] = {"GTHotSeat", "GTSinglePlayer", "GTMultiPlayer",
                                      "GTTutorial", "GTCampaign", "GTUnknown"};
constexpr int kUnknownGameType = 5;

// The overload chosen decides the type of the scalar; the casts to int in GetAsConfig pick the int
// one.
Brask::ConfigScalar* scalar(const Brask::String& value) { return new Brask::ConfigScalar(value); }
Brask::ConfigScalar* scalar(int value) { return new Brask::ConfigScalar(value); }
Brask::ConfigScalar* scalar(bool value) { return new Brask::ConfigScalar(value); }

// Only scenarios of these kinds count towards achievements.
bool scenarioAllowsAchievements(const Brask::String& scenario) {
    // The "ai" has to be found at index 1; a scenario that has it first at a later place does not
    // match by this test.
    return scenario.indexOf("ai") == 1 || scenario.StartsWith("time_travellers") || scenario.StartsWith("gods");
}

} // namespace

void SessionConfig::AddConfigPlayer(const Brask::String& playerName, bool isDefaultName, Brask::Gender gender,
                                    const Brask::String& avatarPath, Brask::Color colour, bool isThisPlayer,
                                    bool isTrainingAI, bool isAI0, bool isAI1, bool isAI2, int32_t order,
                                    Brask::Ptr<Brask::Config> playerFlags) {
    Brask::Ptr<ConfigPlayer> player(new ConfigPlayer());
    player->name = playerName;
    player->isDefaultName = isDefaultName;
    player->gender = gender;
    player->avatarPath = avatarPath;
    player->color = colour;
    player->isThisPlayer = isThisPlayer;
    player->isTrainingAI = isTrainingAI;
    player->isAI0 = isAI0;
    player->isAI1 = isAI1;
    player->isAI2 = isAI2;
    player->order = order;
    player->flags = std::move(playerFlags);
    configPlayers.push_back(player);
}

Brask::Ptr<Brask::NetPlayersInfo> SessionConfig::GetNetPlayersInfo() const {
    // Spares callers a null test. The one empty object is shared by all sessions without players
    // info, so a change made through it would show up in each of them.
    static const Brask::Ptr<Brask::NetPlayersInfo> kNone(new Brask::NetPlayersInfo());
    return netPlayers ? netPlayers : kNone;
}

Brask::String SessionConfig::GetGameTypeAsString() const {
    // Keeps the index inside the table: a gameType of -1 or 7 gives entry 5, "GTUnknown".
    return kGameTypeTexts[gameType >= 0 && gameType < kUnknownGameType ? gameType : kUnknownGameType];
}

void SessionConfig::SetGameTypeFromString(const Brask::String& text) {
    // Set beforehand, so an empty or unmatched text, and "GTUnknown" itself, which the loop does
    // not test, leave the type unknown.
    gameType = kUnknownGameType;
    for (int type = 0; type < kUnknownGameType; ++type) {
        if (text == kGameTypeTexts[type])
            gameType = type;
    }
}

Brask::Ptr<Brask::Config> SessionConfig::GetAsConfig() const {
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    tree->Add("scenario", scalar(scenario));
    tree->Add("name", scalar(name));
    tree->Add("netPlayers", GetNetPlayersInfo()->GetAsConfig().get());
    tree->Add("seed", scalar((int)seed));
    tree->Add("sessionID", scalar((int)sessionID));
    tree->Add("gameType", scalar(GetGameTypeAsString()));
    tree->Add("version", scalar((int)version));
    tree->Add("numEventsSeen", scalar((int)numEventsSeen));
    tree->Add("agesToPlay", scalar((int)agesToPlay));
    tree->Add("isOnline", scalar(isOnline));
    tree->Add("areEventsResolvedBeforePlayerTurn", scalar(areEventsResolvedBeforePlayerTurn));
    tree->Add("isColonizationSingleRounded", scalar(isColonizationSingleRounded));
    tree->Add("isTutorial", scalar(isTutorial));
    tree->Add("tutorialPhase", scalar(tutorialPhase));
    // Values out of range are written as 0; the limits here and for the card set match those in
    // LoadFromConfig.
    tree->Add("hotseatType", scalar(hotseatType <= 2 ? (int)hotseatType : 0));
    tree->Add("cardSet", scalar(cardSet <= 4 ? (int)cardSet : 0));
    Brask::Ptr<Brask::ConfigSequence> players(new Brask::ConfigSequence());
    for (const Brask::Ptr<ConfigPlayer>& player : configPlayers)
        players->Add(player->GetAsConfig().get());
    tree->Add("configPlayers", players.get());
    // The two flag trees are optional, and a null one leaves its key out of the tree.
    if (flags)
        tree->Add("flags", flags.get());
    if (playerFlags)
        tree->Add("playerflags", playerFlags.get());
    // Makes a second Ptr from the raw pointer while the first still holds the tree, which relies
    // on the reference count living in the object itself.
    return Brask::Ptr<Brask::Config>(tree.get());
}

bool SessionConfig::LoadFromConfig(const Brask::Config* tree, bool localiseNames) {
    // Rejected before any field is touched, so a failed call leaves the session as it was.
    if (!tree || !tree->IsMap())
        return false;
    const Brask::ConfigMapping& map = tree->AsMapping();
    name = map.GetValueAsString("name", "");
    if (map.HasKey("scenario")) {
        scenario = map.GetValueAsString("scenario", "");
        // The qualified name is needed because the member of the same name hides the function
        // inside this class.
        scenarioAllowsAchievements = VURN::scenarioAllowsAchievements(scenario);
    } else {
        // The achievements mark is left alone here; WorksForAchievements does not look at it while
        // the scenario is empty.
        scenario = Brask::String();
    }
    netPlayers = Brask::NetPlayersInfo::LoadFromConfig(map.GetValue("netPlayers").get());
    seed = map.GetValueAsInt("seed", 0);
    sessionID = map.GetValueAsInt("sessionID", 0);
    SetGameTypeFromString(map.GetValueAsString("gameType", ""));
    version = map.GetValueAsInt("version", 0);
    numEventsSeen = map.GetValueAsInt("numEventsSeen", 0);
    agesToPlay = map.GetValueAsInt("agesToPlay", 0);
    isOnline = map.GetValueAsBool("isOnline", false);
    areEventsResolvedBeforePlayerTurn = map.GetValueAsBool("areEventsResolvedBeforePlayerTurn", false);
    isColonizationSingleRounded = map.GetValueAsBool("isColonizationSingleRounded", false);
    isTutorial = map.GetValueAsBool("isTutorial", false);
    tutorialPhase = map.GetValueAsString("tutorialPhase", "");

    int storedHotseat = map.GetValueAsInt("hotseatType", 0);
    hotseatType = (uint8_t)(storedHotseat >= 0 && storedHotseat <= 2 ? storedHotseat : 0);
    // A file without a valid card set keeps the one preset by the caller
    // (the challenges list a scenario was chosen from).
    int storedCardSet = map.GetValueAsInt("cardSet", -1);
    // A stored 0 is valid and replaces a preset of 3. A missing key reads as -1, so a preset of 3
    // stays, while a preset of 9 falls back to 0.
    if (storedCardSet >= 0 && storedCardSet <= 4)
        cardSet = (uint8_t)storedCardSet;
    else if (cardSet < 1 || cardSet > 4)
        cardSet = 0;

    for (const Brask::Ptr<Brask::Config>& node : map.GetValueAsSeq("configPlayers")) {
        Brask::Ptr<ConfigPlayer> player(new ConfigPlayer(node.get()));
        // In a scenario the players' names are passed through SessionTexts, except default names
        // and empty ones, which stay as they are.
        if (localiseNames && !scenario.isEmpty() && !player->isDefaultName) {
            Brask::String shown = player->GetName();
            if (!shown.isEmpty())
                player->name = SessionTexts::Challenge(shown);
        }
        configPlayers.push_back(player);
    }

    // A missing key keeps the flags the session already has, and the same goes for the player
    // flags.
    if (Brask::Ptr<Brask::Config> node = map.GetValue("flags"))
        flags = node;
    if (Brask::Ptr<Brask::Config> node = map.GetValue("playerflags"))
        playerFlags = node;
    return true;
}

bool SessionConfig::SaveToFile(const char* path) const {
    Brask::Ptr<Brask::Config> tree = GetAsConfig();
    if (!Brask::ConfigLoader::Save(tree.get(), path, "")) {
        IwTrace(GAME, ("Session configuration could not be saved to %s.v2", path ? path : ""));
        return false;
    }
    return true;
}

bool SessionConfig::LoadFromFile(const char* path, bool localiseNames) {
    Brask::String base(path ? path : "");
    Brask::String binary = Brask::String::Format("%s.v2", base.c_str());
    Brask::String yaml = Brask::String::Format("%s.yaml", base.c_str());
    Brask::Ptr<Brask::Config> tree;
    if (Brask::File::fileExists(binary.c_str())) {
        // Load gets the path without its suffix, while the existence test needs the full file
        // name.
        tree = Brask::ConfigLoader::Load(base.c_str(), "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
        if (!tree)
            IwTrace(GAME, ("Session configuration %s is unreadable", binary.c_str()));
    }
    // Tried when the binary file is missing and also when it could not be read, so a damaged .v2
    // file does not block a usable YAML one.
    if (!tree && Brask::File::fileExists(yaml.c_str())) {
        tree = Brask::Config::LoadFromYaml(yaml.c_str());
        if (!tree)
            IwTrace(GAME, ("Session configuration %s is unreadable", yaml.c_str()));
    }
    if (!tree) {
        IwTrace(GAME, ("No readable session configuration at %s", base.c_str()));
        return false;
    }
    // LoadFromConfig would refuse this tree too; testing it here leaves a trace that names the
    // file.
    if (!tree->IsMap()) {
        IwTrace(GAME, ("Session configuration %s is not a mapping", base.c_str()));
        return false;
    }
    return LoadFromConfig(tree.get(), localiseNames);
}

bool SessionConfig::ContainsTrainingAI() const {
    return std::any_of(configPlayers.begin(), configPlayers.end(),
                       [](const Brask::Ptr<ConfigPlayer>& player) { return player->isTrainingAI; });
}

bool SessionConfig::WorksForAchievements() const {
    // The scenario's mark counts only when there is a scenario. A session without one works for
    // achievements unless a training AI takes part.
    if (!scenario.isEmpty() && !scenarioAllowsAchievements)
        return false;
    return !ContainsTrainingAI();
}

void SessionConfig::ShuffleConfigPlayers() {
    // Starts from the list as it stands: one seed and one list always give
    // one seating, on every peer and every run.
    Brask::Random random((unsigned int)seed);
    // Swaps each player with one at a place from 0 to i, drawing exactly one number per step;
    // another number or order of draws would give other seatings for the same seed. With i = 2 a
    // draw of 0.5 gives 1.5, so j = 1. The min covers a draw of 1.0, which would give 3, one past
    // i.
    for (size_t i = 1; i < configPlayers.size(); ++i) {
        float drawn = random.GetRand() * (float)(i + 1);
        size_t j = std::min((size_t)drawn, i);
        std::swap(configPlayers[i], configPlayers[j]);
    }
    // The order numbers start at 1 and follow the new positions, replacing those given to
    // AddConfigPlayer.
    for (size_t i = 0; i < configPlayers.size(); ++i)
        configPlayers[i]->order = (int32_t)i + 1;
}

void SessionConfig::SetPlayersColorOther(Brask::Color colour) {
    int k = 0;
    for (const Brask::Ptr<ConfigPlayer>& player : configPlayers) {
        // Leaves out the given colour: if it is the second seat colour, the players get the first,
        // third, fourth and so on. The step can move k past the last colour, so the range is
        // tested after it; players left over then keep their colour and name.
        if (k < kSeatColorCount && kSeatColors[k] == colour)
            ++k;
        if (k >= kSeatColorCount)
            break;
        player->color = kSeatColors[k];
        // A player named after a colour is renamed to match the new one, while other names stay.
        // The default mark also keeps LoadFromConfig from translating the name.
        if (player->IsColorName(player->GetName())) {
            player->name = SessionTexts::Common(kSeatColorNames[k], player->gender);
            player->isDefaultName = true;
        }
        ++k;
    }
}

void SessionConfig::AddFlag(const char* flag) {
    // Flags that are not a mapping cannot take a key, so they are replaced and their content is
    // dropped.
    if (!flags || !flags->IsMap())
        flags = new Brask::ConfigMapping();
    // A flag already present keeps its value, even if that is false.
    if (!flags->HasKey(flag))
        flags->AsMapping().Add(flag, new Brask::ConfigScalar(true));
}

} // namespace VURN
