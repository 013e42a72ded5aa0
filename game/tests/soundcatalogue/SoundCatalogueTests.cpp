// The shipped sounds: every name the game's sound catalogue can play and
// every music path resolves to a playable file of the rom tree, and the
// generator's effects and loops have sensible levels and lengths.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BraskConfig.h"
#include "BraskFile.h"
#include "BraskOggStream.h"
#include "QORSoundLoader.h"
#include "SoundSynth.h"
#include "VURNDataLoader.h"
#include "VURNRomDrive.h"

namespace {

::testing::Environment* const kRom = ::testing::AddGlobalTestEnvironment(new VURNTest::RomEnvironment);

// The fixed names of the game's sound catalogue.
const char* const kFixedNames[] = {
    "BUTTON_GENERIC", "BUTTON_DISABLED", "ROLL_IN",      "ROLL_OUT",        "DEAL_CARD",
    "DRAW_CARD",      "DISCARD",         "SHOW_CARD_DETAIL", "HIDE_CARD_DETAIL", "PLAY_EVENT",
    "REVEAL_EVENT",   "PRODUCE_FOOD",    "GOVERNMENT_REVOLUTION", "GOVERNMENT_DEVELOP", "BUILD_0",
    "BUILD_1",        "BUILD_2",         "BUILD_3",      "DISBAND_UNIT",    "DESTROY_BUILDING",
    "PLAY_LEADER",    "PLAY_TACTIC",     "COLONIZATION", "SAMPLE_SOUND",    "SCENARIO_UNLOCK",
    "SCENARIO_COMPLETE", "NEW_TURN",
};

// The songs the game asks for by path.
const char* const kMusic[] = {
    "Music/VURN Main Menu.mp3", "Music/VURN - Ancient.mp3", "Music/VURN - Age I.mp3",
    "Music/VURN - Age II.mp3",  "Music/VURN - Age III.mp3", "Music/VURN - Age IV.mp3",
    "Music/VURN - War.mp3",     "Music/VURN - End Game.mp3",
};

// Every file an entry of the sound list can give (the name itself when the
// list lacks it).
std::vector<std::string> filesOf(const Brask::Config& list, const char* name) {
    // A plain entry such as NAME: a.ogg names its one file directly.
    if (list.HasScalar(name))
        return {list[name].AsString().c_str()};
    // A name without a sequence is taken as a file name, so the caller then tries to open sounds/
    // followed by that name.
    if (!list.HasSeq(name))
        return {name};
    const Brask::Config& entry = list[name];
    std::vector<std::string> files;
    // Two shapes of sequence are told apart by the first element. [[a.ogg, 0.5], [b.ogg, 0.8]] is
    // a choice and gives a.ogg and b.ogg, while [a.ogg, 0.5] is one file with its volume factor
    // and gives a.ogg. The size is tested first so that an empty sequence is not indexed.
    if (entry.GetSize() > 0 && entry[0].IsSeq()) {
        for (int i = 0; i < entry.GetSize(); ++i)
            files.push_back(entry[i][0].AsString().c_str());
    } else if (entry.GetSize() == 2) {
        files.push_back(entry[0].AsString().c_str());
    }
    // Still empty for a sequence of any other shape, such as [] or a lone [a.ogg]. The caller
    // asserts against that, so a malformed entry fails under its name.
    return files;
}

// What the tests need to know of an opened stream. The other two numbers mean something only when
// ok is true.
struct Opened {
    bool ok = false;
    long long samples = 0;
    int rate = 0;
};

// Opens the path through the game's own stream class, so a file counts as playable when the game's
// decoder accepts it.
Opened open(const std::string& path) {
    Brask::OggStream stream;
    Opened opened;
    // The channels are asked for only after Init succeeded. Anything but mono or stereo counts as
    // not playable.
    opened.ok = stream.Init(path.c_str()) && (stream.GetNumChannels() == 1 || stream.GetNumChannels() == 2);
    opened.samples = stream.GetTotalPCM();
    opened.rate = stream.GetRate();
    return opened;
}

// Reads from the rom tree on disk without the game's file layer, in binary mode so that no byte is
// translated. A file that cannot be opened gives an empty string, which then fails the comparison
// with the encoded effect.
std::string readRom(const std::string& relative) {
    std::ifstream in(std::string(ROM_DIR) + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(ShippedSounds, EveryNameTheGameCanPlayResolvesToAPlayableFile) {
    Brask::Ptr<VURN::DataLoader> loader(new VURN::DataLoader());
    ASSERT_TRUE(loader->LoadCivilsFromYaml("rom://Cards/CivilCards"));
    // A set, because card identifiers may repeat each other or a fixed name, and each name needs
    // checking once.
    std::set<std::string> names(std::begin(kFixedNames), std::end(kFixedNames));
    size_t cards = 0;
    for (const Brask::Ptr<VURN::Civil>& civil : loader->GetCivils()) {
        // Technologies (buildings, units, special ones, governments) and
        // wonders sound under their identifier, as stored and unsuffixed.
        if (!civil->IsTech() && !civil->IsWonder())
            continue;
        ++cards;
        names.insert(civil->GetIdentifier().c_str());
        // The two differ for a suffixed card and are the same for others, where the set keeps one.
        // Both must resolve because the game asks for either, depending on the moment.
        names.insert(civil->GetOriginalIdentifier().c_str());
    }
    // Guards against a loader that succeeds but yields few cards, which would leave little more
    // than the fixed names to check.
    ASSERT_GT(cards, 100u);

    Brask::Ptr<Brask::Config> list = Brask::Config::LoadFromFile("sounds/config.yaml", Brask::Config::COMPRESSION_NONE);
    ASSERT_NE(list, nullptr);
    QOR::SoundLoader loaderOfNames;
    for (const std::string& name : names) {
        // Starts at zero so that a lookup which never sets the factor fails the check for a
        // positive one.
        float factor = 0.0f;
        std::string path = loaderOfNames.GetNameFromConfig(name.c_str(), &factor).c_str();
        EXPECT_NE(path, "sounds/_notfound_") << name;
        EXPECT_GT(factor, 0.0f) << name;
        EXPECT_LE(factor, 1.0f) << name;
        // The lookup above returns one path, though an entry may offer several files. Going
        // through the list itself tests every alternative, whichever one the lookup picked.
        std::vector<std::string> files = filesOf(*list, name.c_str());
        ASSERT_FALSE(files.empty()) << name;
        for (const std::string& file : files)
            EXPECT_TRUE(open("sounds/" + file).ok) << name << " -> sounds/" << file;
    }
}

TEST(ShippedSounds, EveryMusicPathAndPlayListSongIsALoop) {
    for (const char* path : kMusic) {
        Opened song = open(path);
        EXPECT_TRUE(song.ok) << path;
        EXPECT_EQ(song.rate, (int)soundgen::kRate) << path;
        // More than four seconds of samples at the generator's rate.
        EXPECT_GT(song.samples, 4 * soundgen::kRate) << path; // streamed, not decoded whole
    }
    Brask::Ptr<Brask::Config> lists = Brask::Config::LoadFromYaml("music/config.yaml");
    // The pointer is tested before IsMap, so a list that failed to load ends the test here.
    ASSERT_TRUE(lists && lists->IsMap());
    EXPECT_GE(lists->AsMap().size(), 2u);
    for (const auto& [name, songs] : lists->AsMap()) {
        // A play list must hold at least one song. An empty one would otherwise pass, as the loop
        // below would have nothing to open.
        ASSERT_GT(songs->GetSize(), 0) << name.c_str();
        for (const Brask::Ptr<Brask::Config>& song : songs->AsSeq())
            EXPECT_TRUE(open(std::string("music/") + song->AsString().c_str()).ok) << song->AsString().c_str();
    }
}

TEST(ShippedSounds, EffectsAreShortSoftAndAudibleFromTheirStart) {
    for (const soundgen::EffectSpec& effect : soundgen::Effects()) {
        soundgen::Samples samples = effect.make();
        // The sample count divided by the rate gives seconds, so the limits below allow from a
        // twentieth of a second to one second.
        double seconds = (double)samples.size() / soundgen::kRate;
        soundgen::Levels levels = soundgen::Measure(samples, 0.1f);
        EXPECT_GE(seconds, 0.05) << effect.file;
        EXPECT_LE(seconds, 1.0) << effect.file;
        EXPECT_GE(levels.peak, 0.3f) << effect.file; // audible next to the others
        EXPECT_LE(levels.peak, 0.7f) << effect.file; // never clipping
        EXPECT_GT(levels.rms, 0.01f) << effect.file;
        EXPECT_LT(levels.first, (size_t)(0.1 * soundgen::kRate)) << effect.file; // starts at once
        // The shipped file holds exactly these samples.
        Opened shipped = open(std::string("sounds/") + effect.file);
        EXPECT_TRUE(shipped.ok) << effect.file;
        // Ties the shipped file to the generator: changing an effect's length without writing its
        // file anew fails here.
        EXPECT_EQ(shipped.samples, (long long)samples.size()) << effect.file;
    }
}

// Works on freshly generated songs of about eight seconds, not on the shipped files, which the
// music test above opens.
TEST(ShippedSounds, MusicLoopsFillTheirWholeLength) {
    for (const soundgen::SongSpec& song : soundgen::Songs()) {
        soundgen::Samples samples = soundgen::MakeSong(song, 8.0);
        double seconds = (double)samples.size() / soundgen::kRate;
        // The generator need not hit the requested length exactly: anything from 6.5 to 9.5
        // seconds passes.
        EXPECT_NEAR(seconds, 8.0, 1.5) << song.file;
        soundgen::Levels levels = soundgen::Measure(samples, 0.05f);
        // An exact peak, unlike the range allowed for effects: every song must come out at the
        // same level.
        EXPECT_FLOAT_EQ(levels.peak, 0.5f) << song.file;
        EXPECT_GT(levels.rms, 0.05f) << song.file;
        // A loop has no silent gap at either end.
        EXPECT_LT(levels.first, (size_t)(0.1 * soundgen::kRate)) << song.file;
        // The last sample that counts as sound must lie within the final tenth of a second, so the
        // loop does not pause before it starts again.
        EXPECT_GT(levels.last, samples.size() - (size_t)(0.1 * soundgen::kRate)) << song.file;
    }
}

// Calls make twice, so a generator that carried random state from one call to the next would give
// different bytes.
TEST(ShippedSounds, TheGeneratorIsDeterministic) {
    const soundgen::EffectSpec& effect = soundgen::Effects().front();
    std::string once = soundgen::EncodeOgg(effect.make(), soundgen::kRate, 0.1f);
    EXPECT_EQ(once, soundgen::EncodeOgg(effect.make(), soundgen::kRate, 0.1f));
    // Compares the whole file byte for byte, so the shipped effect must have been encoded at this
    // same rate and quality. Changing either means writing the files anew.
    EXPECT_EQ(once, readRom(std::string("sounds/") + effect.file));
}
