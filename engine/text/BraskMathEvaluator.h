#pragma once
// A small infix expression language over a table of named values: integer
// + - * /, text equality (==), parentheses, quoted texts, and names looked up
// in the table ("$name" as is, "@name" and "param..." evaluated again).
#include "BraskString.h"

#include <deque>
#include <map>
#include <stack>
#include <string>
#include <vector>

namespace Brask {

class BraskMathEvaluator {
public:
    using Table = std::map<String, String>;

    static String EvaluateParam(const Table& table, const String& expression);
    static String EvaluateParamAsStr(const Table& table, const String& expression);
    static int EvaluateParamAsInt(const Table& table, const String& expression);
    static bool EvaluateParamAsBool(const Table& table, const String& expression);
    static std::vector<String> InfixToPostfix(const String& expression);
    static bool IsOperator(const std::string& token);
    static unsigned GetPriority(const std::string& token);
    static String EvaluateOperator(const String& token, std::stack<String>& values);
    static String GetOperandValue(const String& token, const Table& table);

private:
    // One expression expands at most kMaxExpansions values and
    // kMaxExpandedLength characters of values in all, however deep: a value
    // that refers to itself would never end, one naming itself twice would
    // double the work at every level, and a long one multiply it. A chain of
    // values that ends is evaluated whole within that budget.
    static constexpr int kMaxExpansions = 1000;
    static constexpr int kMaxExpandedLength = 1 << 16;
    struct Budget {
        int expansions = 0;
        int length = 0;
    };
    static String Evaluate(const Table& table, const String& expression, Budget& budget);
    static String OperandValue(const String& token, const Table& table, Budget& budget);
};

} // namespace Brask
