// The expression evaluator over a table of named values.
#include "BraskMathEvaluator.h"

#include <gtest/gtest.h>

#include <string>

using namespace Brask;

namespace {
std::string str(const String& s) {
    return std::string(s.c_str(), (size_t)s.getLength());
}
} // namespace

TEST(MathEvaluator, Expressions) {
    BraskMathEvaluator::Table table{{"param1", "2 * 3"}, {"x", "2 * 3"}, {"tier", "II"},
                                    {"b", "5"},          {"self", "@self"}, {"paramLoop", "paramLoop + 1"}};
    struct Case {
        const char* expression;
        const char* result;
    } cases[] = {
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"10 - 3 - 2", "5"},
        {"12 / 3 / 2", "2"},
        {"7 / 2", "3"},
        {"0 - 7 / 2", "-3"},
        {"5 / 0", "0"},
        {"2 ^ 3", "0"},
        {"1 + 2 ^ 3", "3"},
        {"a == a", "true"},
        {"'x y' == 'x y'", "true"},
        {"1 == 01", "false"},
        {"param1 + 1", "7"},
        {"$x", "2 * 3"},
        {"@x", "6"},
        {"$y", "$y"},
        {"tier", "II"},
        {"1 2", "2"},
        {"a <= b + c", "<="},
        {"a +@b", "+@"},
        {"a + @b", "5"},
        {"2147483647 + 1", "-2147483648"},
        {"0 - 2147483647 - 1 / 0 - 1", "-2147483648"},
        {"''", ""},
        // Malformed text ends cleanly.
        {"", ""},
        {"-5", "-5"},
        {"1 +", "1"},
        {"(1 + 2", "3"},
        {"1 + 2)", "3"},
        {"'open", "'open)"},
        {"3 +)", "3"},
        {"@self", "@self"},
        {"paramLoop", "1"}, // the inner "paramLoop" stands for itself, a word: 0 + 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(BraskMathEvaluator::EvaluateParam(table, c.expression)), c.result) << c.expression;
    // Values naming themselves more than once end at once too.
    BraskMathEvaluator::Table doubling{{"param1", "param1 + param1"}, {"twice", "@twice * @twice"}};
    EXPECT_EQ(str(BraskMathEvaluator::EvaluateParam(doubling, "param1")), "0");
    EXPECT_EQ(str(BraskMathEvaluator::EvaluateParam(doubling, "@twice")), "0");
    // A long value naming itself: the inner "param1" is a word, which counts 0.
    std::string ones;
    for (int i = 0; i < 5000; ++i)
        ones += "1 + ";
    BraskMathEvaluator::Table longLoop{{"param1", String(("param1 + " + ones + "1").c_str())}};
    EXPECT_EQ(str(BraskMathEvaluator::EvaluateParam(longLoop, "param1")), "5001");
    // Values that name others many times, with no cycle, are evaluated whole:
    // ten levels that each name the next twice give 1024.
    BraskMathEvaluator::Table tree{{"param10", "1"}};
    for (int i = 0; i < 10; ++i) {
        const std::string next = "param" + std::to_string(i + 1);
        tree[String(("param" + std::to_string(i)).c_str())] = String((next + " + " + next).c_str());
    }
    EXPECT_EQ(str(BraskMathEvaluator::EvaluateParam(tree, "param0")), "1024");
    // The bounds: a chain deeper than 1000 values ends there, its last value
    // standing for itself; a tree past a million expansions is cut short.
    BraskMathEvaluator::Table deep{{"param1001", "7"}};
    for (int i = 0; i <= 1000; ++i)
        deep[String(("param" + std::to_string(i)).c_str())] = String(("param" + std::to_string(i + 1)).c_str());
    deep["param1001"] = "7";
    EXPECT_EQ(str(BraskMathEvaluator::EvaluateParam(deep, "param1")), "param1001");
    BraskMathEvaluator::Table wide{{"param20", "1"}};
    for (int i = 0; i < 20; ++i) {
        const std::string next = "param" + std::to_string(i + 1);
        wide[String(("param" + std::to_string(i)).c_str())] = String((next + " + " + next).c_str());
    }
    EXPECT_LT(str(BraskMathEvaluator::EvaluateParam(wide, "param0")).size(), 8u);
    EXPECT_NE(str(BraskMathEvaluator::EvaluateParam(wide, "param0")), "1048576");
    // A chain of values that ends is evaluated whole within the depth bound.
    BraskMathEvaluator::Table chain{{"param40", "7"}};
    for (int i = 0; i < 40; ++i)
        chain[String(("param" + std::to_string(i)).c_str())] = String(("param" + std::to_string(i + 1)).c_str());
    EXPECT_EQ(str(BraskMathEvaluator::EvaluateParam(chain, "param0")), "7");
    BraskMathEvaluator::Table noTier;
    EXPECT_EQ(str(BraskMathEvaluator::EvaluateParam(noTier, "tier")), "tier");
}

TEST(MathEvaluator, TypedResults) {
    BraskMathEvaluator::Table table;
    EXPECT_FALSE(BraskMathEvaluator::EvaluateParamAsBool(table, "1 + 1"));
    EXPECT_TRUE(BraskMathEvaluator::EvaluateParamAsBool(table, "1 == 1"));
    EXPECT_EQ(BraskMathEvaluator::EvaluateParamAsInt(table, "abc"), 0);
    EXPECT_EQ(BraskMathEvaluator::EvaluateParamAsInt(table, "6 * 7"), 42);
    EXPECT_EQ(str(BraskMathEvaluator::EvaluateParamAsStr(table, "6 * 7")), "42");
}

TEST(MathEvaluator, PostfixAndOperators) {
    std::vector<String> postfix = BraskMathEvaluator::InfixToPostfix("1 + 2 * 3");
    std::vector<std::string> got;
    for (const String& s : postfix)
        got.push_back(str(s));
    EXPECT_EQ(got, (std::vector<std::string>{"1", "2", "3", "*", "+"}));
    EXPECT_TRUE(BraskMathEvaluator::IsOperator("=="));
    EXPECT_TRUE(BraskMathEvaluator::IsOperator("$"));
    EXPECT_FALSE(BraskMathEvaluator::IsOperator("<="));
    EXPECT_FALSE(BraskMathEvaluator::IsOperator("a"));
    EXPECT_EQ(BraskMathEvaluator::GetPriority("^"), 4u);
    EXPECT_EQ(BraskMathEvaluator::GetPriority("("), 0u);
}
