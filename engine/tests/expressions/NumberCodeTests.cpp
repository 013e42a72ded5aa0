// Spectate codes: syllables in base 84, least significant first.
#include "BraskNumberToReadableCodeConvert.h"

#include <gtest/gtest.h>

using namespace Brask;

namespace {
std::string numberText(const String& s) {
    return std::string(s.c_str(), (size_t)s.getLength());
}
} // namespace

TEST(NumberCode, KnownCodes) {
    NumberToReadableCodeConvert codes;
    struct Case {
        unsigned number;
        const char* code;
    } cases[] = {{0, "JA"}, {1, "MA"}, {17, "JE"}, {83, "CU"}, {84, "JAMA"}, {85, "MAMA"}, {7057, "MAJAMA"}};
    for (const Case& c : cases) {
        EXPECT_EQ(numberText(codes.GetCode(c.number)), c.code) << c.number;
        EXPECT_EQ(codes.GetNumber(c.code), c.number) << c.code;
    }
    EXPECT_EQ(codes.GetCode(4294967295u).getLength(), 12);
}

TEST(NumberCode, RoundTrips) {
    NumberToReadableCodeConvert codes;
    for (unsigned n : {0u, 83u, 84u, 85u, 7055u, 7057u, 123456789u, 4294967295u}) {
        String code = codes.GetCode(n);
        EXPECT_TRUE(codes.Validate(code)) << n;
        EXPECT_EQ(codes.GetNumber(code), n) << n;
    }
    codes.Init(); // building the table again changes nothing
    EXPECT_EQ(codes.GetNumber(codes.GetCode(4294967295u)), 4294967295u);
}

TEST(NumberCode, SyllablesAndValidation) {
    NumberToReadableCodeConvert codes;
    EXPECT_EQ(codes.GetNumber("HU"), 84u);
    EXPECT_EQ(codes.GetNumber(""), 0u);
    std::vector<String> digits = codes.GetDigitsFromCode("MAJ");
    ASSERT_EQ(digits.size(), 1u);
    EXPECT_EQ(numberText(digits[0]), "MA");
    struct Case {
        const char* code;
        bool valid;
    } cases[] = {
        {"MAJE", true},  {"maje", false}, {"MAJ", false}, {"", false}, {"MAXE", false}, {"MA JE", false},
        {"HU", true},
        // Six syllables reach past 32 bits only at the top; seven never fit.
        {"HUHUHUHUHUHU", false}, {"JAJAJAJAJAJAMA", false}, {"JAJAJAJAJAJAJA", false},
        {"CUCUCUCUCUCU", false}, {"JAJAJAJAJAJA", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes.Validate(c.code), c.valid) << c.code;
    String digit("CU");
    EXPECT_TRUE(codes.IsValidDigit(digit));
    EXPECT_EQ(codes.GetNumberFromDigit(digit), 83);
    String bad("XX");
    EXPECT_EQ(codes.GetNumberFromDigit(bad), 0);
}

TEST(NumberCode, CodesValidateRefusesReadUncheckedAndTooLargeOnesHaveNoNumber) {
    NumberToReadableCodeConvert codes;
    // Long codes once overflowed the double total into NaN before it was
    // converted to an integer.
    std::string longCode;
    for (int i = 0; i < 400; ++i)
        longCode += "HU";
    struct Case {
        const char* code;
        unsigned number;
    } const cases[] = {
        {"HUHUHUHUHUHU", 0u},  // beyond 32 bits
        {"JAJAJAJAJAJAMA", 0u}, // beyond 32 bits
        {"MAXE", 1u},          // "XE" is no syllable and counts 0
        {"maje", 0u},          // no syllable at all
        {"MAJ", 1u},           // the lone last letter is passed over
        {"MA JE", 1u},         // " J" counts 0, the lone "E" is passed over
        {longCode.c_str(), 0u},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(codes.Validate(c.code)) << c.code;
        EXPECT_EQ(codes.GetNumber(c.code), c.number) << c.code;
    }
    // The largest code that fits still reads.
    EXPECT_EQ(codes.GetNumber(codes.GetCode(4294967295u)), 4294967295u);
}
