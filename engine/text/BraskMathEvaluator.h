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
    // A value being evaluated that names itself again, directly or through
    // others, stands for itself there: it would never end. Apart from that
    // every value is evaluated whole, within bounds no real table comes
    // near: kMaxDepth nested values (each level is a nested call: a chain of
    // some 20,000 crashed the stack), and kMaxExpansions values and
    // kMaxExpandedLength characters of values in all for one expression
    // (values naming others twice double the work at every level).
    static constexpr int kMaxDepth = 1000;
    static constexpr int kMaxExpansions = 1000000;
    static constexpr int kMaxExpandedLength = 1 << 24;
    struct Budget {
        int expansions = 0;
        int length = 0;
        std::vector<String> expanding;
    };
    static String Evaluate(const Table& table, const String& expression, Budget& budget);
    static String OperandValue(const String& token, const Table& table, Budget& budget);
};

} // namespace Brask
