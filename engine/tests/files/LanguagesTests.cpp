/*
 * Checks how a language table built from YAML decides which languages exist, which are available
 * and how they are sorted, and how configuration values are matched to parameter definitions. The
 * language tests pass YAML text through a small helper to Import and then query the table. The
 * parameter test registers definitions whose callbacks append to one string, so that string shows
 * which callbacks ran and in what order.
 */
#include "BraskAppLanguages.h"
#include "BraskConfigParams.h"

#include <gtest/gtest.h>

#include <string>

using namespace Brask;

namespace {

Ptr<Config> languages(const char* yaml) { return Config::LoadFromYamlString(yaml, (int)strlen(yaml)); }

TEST(AppLanguages, ImportAvailabilityAndOrder) {
    AppLanguages table;
    table.Import(languages(R"(
- {code: pl, name: Polski}
- {code: de, name: Deutsch}
- {code: en, name: English, hidden: true}
- {code: cs, name: Cestina, available_at: "01/01/2100 00:00:00", coming_soon: soon}
- {code: xx}
- {code: fr, name: First}
- {code: fr, name: Second}
- {code: bad, name: Bad, available_at: "tomorrow"}
)"));
    // Eight entries give six languages: xx has no name and is dropped, and the two fr entries
    // share one code, where the later one wins.
    EXPECT_EQ(table.GetLanguages().size(), 6u);
    EXPECT_TRUE(table.IsLanguageAvailable("de"));
    EXPECT_FALSE(table.IsLanguageAvailable("cs"));
    EXPECT_FALSE(table.IsLanguageAvailable("xx"));
    EXPECT_TRUE(table.IsLanguageAvailable("bad")); // an unreadable date lies in 1899
    EXPECT_EQ(table.GetLanguages().at("fr").name, "Second");
    EXPECT_TRUE(table.GetLanguages().at("en").hidden);
    EXPECT_EQ(table.GetLanguages().at("de").comingSoon, "");
    EXPECT_EQ(table.GetLanguages().at("cs").GetTranslateComingSoonText(), "soon");
    std::string order;
    for (const AppLanguage& language : table.GetAllLanguagesSorted())
        order += std::string(language.code.c_str()) + ",";
    // Available languages come first, by code and not by name: fr precedes pl although its name is
    // "Second". The hidden en is included, and cs comes last because its date lies ahead.
    EXPECT_EQ(order, "bad,de,en,fr,pl,cs,");
}

TEST(AppLanguages, DatesAreUtc) {
    AppLanguage language;
    // Two zones on either side of UTC would expose a conversion through local time. The expected
    // value is one second before 2021 began in UTC. TZ belongs to the process, so it is unset
    // again afterwards.
    setenv("TZ", "America/New_York", 1);
    tzset();
    EXPECT_EQ(language.ParseAvailableAtTime("31/12/2020 23:59:59", "%d/%m/%Y %H:%M:%S"), 1609459199);
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    EXPECT_EQ(language.ParseAvailableAtTime("31/12/2020 23:59:59", "%d/%m/%Y %H:%M:%S"), 1609459199);
    unsetenv("TZ");
    tzset();
    EXPECT_EQ(language.ParseAvailableAtTime("", "%d/%m/%Y %H:%M:%S"), 0);
    // No field read: 31 December 1899, 00:00:00 UTC.
    EXPECT_EQ(language.ParseAvailableAtTime("soon", "%d/%m/%Y %H:%M:%S"), -2209075200L);
    // A date before 1970 is a moment long past, not a failure.
    EXPECT_EQ(language.ParseAvailableAtTime("31/12/1969 23:59:59", "%d/%m/%Y %H:%M:%S"), -1);
    AppLanguages table;
    table.Import(languages(R"(- {code: old, name: Old, available_at: "01/01/1960 00:00:00"})"));
    EXPECT_TRUE(table.IsLanguageAvailable("old"));
}

TEST(ConfigParams, KindsDecideWhichDefinitionApplies) {
    std::string applied;
    ConfigParamsDefinitions definitions;
    ConfigParamDefinition asString;
    asString.name = "bg";
    asString.types = {Config::TYPE_STRING};
    asString.apply = [&](Config* v) { applied += "string:" + std::string(v->AsString().c_str()) + ";"; return true; };
    ConfigParamDefinition asRejecting;
    asRejecting.name = "bg";
    // The types describe a sequence item by item, so two entries mean a sequence of two ints.
    asRejecting.types = {Config::TYPE_INT, Config::TYPE_INT};
    asRejecting.apply = [&](Config*) { applied += "rejected;"; return false; };
    ConfigParamDefinition asPair;
    asPair.name = "bg";
    asPair.types = {Config::TYPE_INT, Config::TYPE_INT};
    asPair.apply = [&](Config*) { applied += "pair;"; return true; };
    asPair.readBack = [] { return Ptr<Config>(new ConfigScalar(1)); };
    ConfigParamDefinition silent;
    silent.name = "quiet";
    silent.readBack = [] { return Ptr<Config>(); };
    for (const ConfigParamDefinition* d : {&asString, &asRejecting, &asPair, &silent})
        definitions.Add(*d);
    ConfigParamsLoader loader(definitions);

    Ptr<ConfigMapping> values(new ConfigMapping());
    Ptr<ConfigSequence> pair(new ConfigSequence());
    pair->Add(new ConfigScalar(1));
    pair->Add(new ConfigScalar(2));
    values->Add("bg", pair.get());
    values->Add("unknown", new ConfigScalar(1));
    loader.Load(values.get());
    // The string definition does not fit a sequence and is passed over. The next one fits but
    // returns false, so the search goes on to the pair. The key "unknown" has no definition and is
    // ignored.
    EXPECT_EQ(applied, "rejected;pair;");

    Ptr<ConfigSequence> three(new ConfigSequence());
    for (int i = 0; i < 3; ++i)
        three->Add(new ConfigScalar(i));
    EXPECT_FALSE(loader.CheckTypes(three.get(), asPair));
    ConfigMapping asMapping;
    EXPECT_FALSE(loader.CheckTypes(&asMapping, asString));
    // With checking off, even three items pass against two types.
    loader.checkTypes = false;
    EXPECT_TRUE(loader.CheckTypes(three.get(), asPair));

    Ptr<ConfigMapping> saved = loader.CreateConfig();
    // Definitions without readBack add nothing, and one whose readBack gives null is left out, so
    // "quiet" does not appear.
    EXPECT_EQ(saved->GetSize(), 1);
    EXPECT_TRUE(saved->HasKey("bg"));

    ConfigParamDefinition moved(std::move(asPair));
    EXPECT_TRUE(asPair.types.empty());
    EXPECT_FALSE(asPair.apply);
    // A move empties the source's types and callback but leaves its name in place.
    EXPECT_EQ(asPair.name, "bg");
    EXPECT_EQ(moved.types.size(), 2u);
}

} // namespace
