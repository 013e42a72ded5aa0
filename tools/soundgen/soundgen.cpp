// soundgen: makes the game's sound effects and music loops at build time.
//
//   soundgen CIVIL_CARDS_YAML ROM_DIR
//
// Writes into ROM_DIR (file names in lower case, as the rom tree keeps
// them): sounds/*.ogg with the sound list sounds/config.yaml, which maps
// every fixed sound name of the game and the identifier of every card whose
// sound the game plays (technologies, buildings, units, governments,
// wonders) to an effect chosen by the card's kind; and music/*.mp3 (Ogg
// Vorbis under the names the game asks for; the player tells the format by
// the data) with the play lists music/config.yaml. Deterministic.
#include "BraskConfig.h"
#include "SoundSynth.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float kEffectQuality = 0.1f;
constexpr float kMusicQuality = 0.0f;
constexpr double kSongSeconds = 8.0;

// Fixed names the game plays, with their list entry.
struct Fixed {
    const char* name;
    const char* entry;
};

const Fixed kFixed[] = {
    {"BUTTON_GENERIC", "\"click.ogg\""},
    {"BUTTON_DISABLED", "[\"disabled.ogg\", 0.8]"},
    {"ROLL_IN", "\"roll_in.ogg\""},
    {"ROLL_OUT", "\"roll_out.ogg\""},
    {"DEAL_CARD", "[[\"deal_a.ogg\", 1.0], [\"deal_b.ogg\", 0.9]]"},
    {"DRAW_CARD", "\"draw.ogg\""},
    {"DISCARD", "\"discard.ogg\""},
    {"SHOW_CARD_DETAIL", "[\"show_detail.ogg\", 0.7]"},
    {"HIDE_CARD_DETAIL", "[\"hide_detail.ogg\", 0.7]"},
    {"PLAY_EVENT", "\"play_event.ogg\""},
    {"REVEAL_EVENT", "\"reveal_event.ogg\""},
    {"PRODUCE_FOOD", "\"produce_food.ogg\""},
    {"GOVERNMENT_REVOLUTION", "\"revolution.ogg\""},
    {"GOVERNMENT_DEVELOP", "\"government.ogg\""},
    {"BUILD_0", "\"build_0.ogg\""},
    {"BUILD_1", "\"build_1.ogg\""},
    {"BUILD_2", "\"build_2.ogg\""},
    {"BUILD_3", "\"build_3.ogg\""},
    {"DISBAND_UNIT", "\"disband.ogg\""},
    {"DESTROY_BUILDING", "\"destroy.ogg\""},
    {"PLAY_LEADER", "\"leader.ogg\""},
    {"PLAY_TACTIC", "\"tactic.ogg\""},
    {"COLONIZATION", "\"colonization.ogg\""},
    {"SAMPLE_SOUND", "\"sample.ogg\""},
    {"SCENARIO_UNLOCK", "\"unlock.ogg\""},
    {"SCENARIO_COMPLETE", "\"complete.ogg\""},
    {"NEW_TURN", "\"new_turn.ogg\""},
};

// The effect of a card by the type written in the catalogue; empty for
// kinds whose identifier is never played (leaders, action cards).
std::string cardEntry(const std::string& type) {
    static const std::map<std::string, std::string> byType = {
        {"farm", "[\"production.ogg\", 0.8]"}, {"mine", "[\"production.ogg\", 0.8]"},
        {"temple", "\"urban.ogg\""},           {"lab", "\"urban.ogg\""},
        {"library", "\"urban.ogg\""},          {"arena", "\"urban.ogg\""},
        {"theater", "\"urban.ogg\""},          {"expl", "\"special.ogg\""},
        {"milit", "\"special.ogg\""},          {"civil", "\"special.ogg\""},
        {"build", "\"special.ogg\""},          {"inf", "[\"unit.ogg\", 0.8]"},
        {"cav", "[\"unit.ogg\", 0.8]"},        {"art", "[\"unit.ogg\", 0.8]"},
        {"air", "[\"unit.ogg\", 0.8]"},        {"G", "\"government.ogg\""},
        {"W", "\"wonder.ogg\""},
    };
    auto found = byType.find(type);
    return found == byType.end() ? std::string() : found->second;
}

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
    return text;
}

// Only when the content changed, so the build sees unchanged files as such.
bool writeFile(const fs::path& path, const std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream old;
        old << in.rdbuf();
        if (old.str() == content)
            return true;
    }
    in.close();
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data(), (std::streamsize)content.size());
        if (!out) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", temporary.string().c_str());
            return false;
        }
    }
    fs::rename(temporary, path, ignored);
    return !ignored;
}

bool writeSoundList(const char* catalogue, const fs::path& rom) {
    std::ifstream in(catalogue, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string yaml = text.str();
    Brask::Ptr<Brask::Config> cards = Brask::Config::LoadFromYamlString(yaml.c_str(), (int)yaml.size());
    if (!in || !cards || !cards->IsSeq()) {
        std::fprintf(stderr, "soundgen: cannot read the card catalogue %s\n", catalogue);
        return false;
    }
    std::ostringstream list;
    list << "# The game's sound list, made by tools/soundgen: a name maps to a file\n"
            "# below sounds/, to [file, volume factor], or to variants of that form.\n";
    for (const Fixed& fixed : kFixed)
        list << '"' << fixed.name << "\": " << fixed.entry << '\n';
    list << "# Cards, by kind: the identifier as stored and without the rebalanced set's suffix.\n";
    std::set<std::string> written;
    for (const Brask::Ptr<Brask::Config>& card : cards->AsSeq()) {
        std::string id = (*card)["id"].AsString().c_str();
        std::string entry = cardEntry((*card)["type"].AsString().c_str());
        if (id.empty() || entry.empty())
            continue;
        std::vector<std::string> names = {id};
        if ((*card)["set"].AsString() == "R1" && id.size() > 2)
            names.push_back(id.substr(0, id.size() - 2));
        for (const std::string& name : names)
            if (written.insert(name).second)
                list << '"' << name << "\": " << entry << '\n';
    }
    return writeFile(rom / "sounds" / "config.yaml", list.str());
}

bool writeMusic(const fs::path& rom) {
    bool ok = true;
    for (const soundgen::SongSpec& song : soundgen::Songs()) {
        std::string ogg = soundgen::EncodeOgg(soundgen::MakeSong(song, kSongSeconds), soundgen::kRate, kMusicQuality);
        ok = !ogg.empty() && writeFile(rom / "music" / lower(song.file), ogg) && ok;
    }
    const std::vector<soundgen::SongSpec>& songs = soundgen::Songs();
    std::ostringstream lists;
    lists << "# Play lists, made by tools/soundgen: songs below music/, played in order.\n";
    lists << "\"menu\": [\"" << songs[0].file << "\", \"" << songs[7].file << "\"]\n";
    lists << "\"ages\": [";
    for (int i = 1; i <= 5; ++i)
        lists << (i > 1 ? ", " : "") << '"' << songs[(size_t)i].file << '"';
    lists << "]\n";
    lists << "\"war\": [\"" << songs[6].file << "\"]\n";
    return writeFile(rom / "music" / "config.yaml", lists.str()) && ok;
}

bool writeEffects(const fs::path& rom) {
    bool ok = true;
    for (const soundgen::EffectSpec& effect : soundgen::Effects()) {
        std::string ogg = soundgen::EncodeOgg(effect.make(), soundgen::kRate, kEffectQuality);
        ok = !ogg.empty() && writeFile(rom / "sounds" / effect.file, ogg) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen CIVIL_CARDS_YAML ROM_DIR\n");
        return 1;
    }
    fs::path rom(argv[2]);
    bool ok = writeEffects(rom);
    ok = writeMusic(rom) && ok;
    ok = writeSoundList(argv[1], rom) && ok;
    return ok ? 0 : 1;
}
