// The shipped pages: the statistics template holds each of its 24
// placeholders exactly once, a placeholder that begins a longer one stands
// before it (the page replaces first occurrences in order), and no shipped
// page runs a script.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

std::string ReadRom(const char* relative) {
    std::ifstream in(std::filesystem::path(VURN_ROM_DIR) / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t Count(const std::string& text, const std::string& word) {
    size_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

TEST(ShippedPages, TheStatisticsTemplateHoldsEachPlaceholderOnceInAnOrderThatReplacesCleanly) {
    const std::string page = ReadRom("statistics/index.html");
    ASSERT_FALSE(page.empty());
    const char* const placeholders[] = {
        "#stats_games_finished", "#gameFinished",        "#stats_resignations",     "#gameResigned",
        "#stats_victories",      "#victories",           "#stats_victory_rate",     "#victoryRate",
        "#stats_avg_result",     "#avgResult",           "#stats_total_culture",    "#totalCulture",
        "#stats_best_culture",   "#highestCulture",      "#stats_avg_culture",      "#avgCulture",
        "#stats_total_domination", "#totalDomination",   "#stats_best_domination",  "#bestDomination",
        "#stats_what_is_this",   "#stats_what_is_it_text", "#stats_what_is_it_text_example", "#stats_info",
    };
    // Replacing the first occurrence of each, in the page's order, leaves no
    // placeholder behind and never cuts into a longer one.
    std::string filled = page;
    for (const char* p : placeholders) {
        const size_t at = filled.find(p);
        ASSERT_NE(at, std::string::npos) << p;
        filled.replace(at, std::string(p).size(), "@");
    }
    for (const char* p : placeholders)
        EXPECT_EQ(Count(filled, p), 0u) << p << " is there more than once";
}

TEST(ShippedPages, NoShippedPageRunsAScript) {
    for (const char* page : {"statistics/index.html", "rulebook/manual_en/index.html", "no_connection.html"}) {
        std::string text = ReadRom(page);
        ASSERT_FALSE(text.empty()) << page;
        for (char& c : text)
            c = char(std::tolower((unsigned char)c));
        EXPECT_EQ(text.find("<script"), std::string::npos) << page;
        EXPECT_EQ(text.find("javascript:"), std::string::npos) << page;
        EXPECT_FALSE(std::regex_search(text, std::regex("\\son[a-z]+\\s*="))) << page << " has an event handler";
    }
}

} // namespace
