/*
 * Checks that options fall back to defaults, survive being saved and reloaded, and cope with odd
 * files and paths. An Options object gets a path without extension; tests plant a YAML file there
 * or let the object write its .v2 file, then often build a second object on the same path to see
 * what was stored.
 */
#include "EngineFileFixture.h"

#include "BraskOptions.h"

using namespace Brask;

namespace {

TEST_F(EngineFileTest, OptionsWithoutAFile) {
    Ptr<Options> options(new Options("ram://options"));
    EXPECT_FLOAT_EQ(options->GetSoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(options->GetMusicVolume(), 0.5f);
    EXPECT_EQ(options->GetFPS(), 60);
    EXPECT_TRUE(options->IsRightHanded());
    EXPECT_EQ(options->GetLanguage(), "EN");
    EXPECT_FALSE(options->IsLanguageSet());
    EXPECT_EQ(options->GetLInt("profile_win_timestamp", 1536318765LL), 1536318765LL);
}

TEST_F(EngineFileTest, OptionsSaveAndLoadTheV2File) {
    {
        // No Save() is called in this block, yet the .v2 file must exist once the block ends.
        Options options("ram://options");
        options.SetFPS(30);
        options.SetBool("fullscreen", true);
        EXPECT_TRUE(options.SetLanguage("CS", true));
    }
    EXPECT_TRUE(hostExists("ram/options.v2"));
    Options again("ram://options");
    EXPECT_EQ(again.GetFPS(), 30);
    EXPECT_TRUE(again.GetBool("fullscreen", false));
    EXPECT_EQ(again.GetLanguage(), "CS");
    EXPECT_TRUE(again.IsLanguageSet());
}

TEST_F(EngineFileTest, OptionsPreferV2OverYaml) {
    writeHost("ram/options.yaml", "fps: 15\nhand: Right\n");
    {
        Options fromYaml("ram://options");
        EXPECT_EQ(fromYaml.GetFPS(), 15);
        EXPECT_FALSE(fromYaml.IsRightHanded()); // only "right" is right-handed
        fromYaml.SetFPS(25);
        // Save writes the .v2 form even when the values came from YAML. The second object reads 25
        // and not the planted 15, so .v2 is looked at first.
        EXPECT_TRUE(fromYaml.Save());
    }
    Options both("ram://options");
    EXPECT_EQ(both.GetFPS(), 25);
}

// A damaged or hand-edited file may hold a mapping or a sequence where a
// value belongs: the node answers through its own conversion, and only a
// missing key gives the default.
TEST_F(EngineFileTest, OptionsAMappingOrSequenceAnswersItsOwnConversion) {
    writeHost("ram/options.yaml", "fps: {a: 30}\nhand: [right]\nsounds: [1]\nlanguage: {CS: y}\n"
                                  "fullscreen: {a: y}\nprofile_win_timestamp: [5]\n");
    Options options("ram://options");
    EXPECT_EQ(options.GetFPS(), 0);
    EXPECT_FALSE(options.IsRightHanded());
    EXPECT_FLOAT_EQ(options.GetSoundVolume(), 0.0f);
    EXPECT_EQ(options.GetLanguage(), "");
    // The key is present, so the language counts as set although its value reads as an empty
    // string.
    EXPECT_TRUE(options.IsLanguageSet());
    EXPECT_FALSE(options.GetBool("fullscreen", true));
    EXPECT_EQ(options.GetLInt("profile_win_timestamp", 1536318765LL), 0LL);
    EXPECT_EQ(options.GetInt("w_wide", 1280), 1280);
    EXPECT_FLOAT_EQ(options.GetMusicVolume(), 0.5f);
}

TEST_F(EngineFileTest, OptionsFilesToDownload) {
    Options options("ram://options");
    options.SetFilesToDownload({"b", "a"}, false);
    const Config::Seq& stored = options.GetValues()->GetValueAsSeq("dow_files");
    ASSERT_EQ(stored.size(), 2u);
    // The names are stored in sorted order, whatever order they were passed in.
    EXPECT_EQ(stored[0]->AsString(), "a");
    options.SetFilesToDownload({"c"}, false);
    // False replaces the stored list and true adds to it: after {"c"}, adding b and a gives three
    // names.
    options.SetFilesToDownload({"b", "a"}, true);
    EXPECT_EQ(options.GetFilesToDownload().size(), 3u);
    options.RemoveFileToDownload("b");
    EXPECT_EQ(options.GetFilesToDownload().count("b"), 0u);
    EXPECT_EQ(options.GetFilesToDownload().size(), 2u);
}

TEST_F(EngineFileTest, OptionsSaveReportsFailure) {
    Options options("");
    EXPECT_FALSE(options.Save());
    // A path that climbs out of its drive cannot be written, and Save reports that through its
    // result.
    Options bad("rom://../outside");
    EXPECT_FALSE(bad.Save());
}

} // namespace
