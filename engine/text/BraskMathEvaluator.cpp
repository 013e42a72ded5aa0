/*
 * Turns an infix text into postfix tokens with an operator stack, then runs the tokens over a
 * stack of texts whose top is the result. Arithmetic reads those texts as integers and writes its
 * answer back as decimal text, while == compares characters. An operand may name a table entry
 * that is an expression itself, so OperandValue and Evaluate call each other. One Budget, passed
 * by reference through that recursion, bounds the nesting and the total work.
 */
#include "BraskMathEvaluator.h"

#include <climits>
#include <cstdint>

namespace Brask {

namespace {

bool isOperandChar(char c) {
    return String::isAlpha(c) || String::isNumber(c) || c == '\'' || c == '$' || c == '@';
}

bool isOperatorChar(char c) {
    return !String::isAlpha(c) && !String::isNumber(c) && c != ' ' && c != '(' && c != '$';
}

// Takes the top value, or "0" when the stack is empty (a leading "-").
String popValue(std::stack<String>& values) {
    if (values.empty())
        return String("0");
    String value = values.top();
    values.pop();
    return value;
}

int arithmetic(char op, int left, int right) {
    // 64-bit operands keep the sum, difference or product exact, and the uint32_t cast then wraps
    // it: 2147483647 + 1 gives -2147483648.
    int64_t a = left, b = right;
    switch (op) {
    case '+': return (int)(uint32_t)(a + b);
    case '-': return (int)(uint32_t)(a - b);
    case '*': return (int)(uint32_t)(a * b);
    case '/':
        if (right == 0)
            return 0;
        // The quotient 2147483648 does not fit an int, so the division itself would be undefined.
        if (left == INT_MIN && right == -1)
            return INT_MIN;
        return left / right;
    }
    return 0;
}

} // namespace

String BraskMathEvaluator::EvaluateParam(const Table& table, const String& expression) {
    Budget budget;
    return Evaluate(table, expression, budget);
}

String BraskMathEvaluator::EvaluateParamAsStr(const Table& table, const String& expression) {
    return EvaluateParam(table, expression);
}

int BraskMathEvaluator::EvaluateParamAsInt(const Table& table, const String& expression) {
    return EvaluateParam(table, expression).getAsInt();
}

// Uses the word list of getAsBool, not a test for non-zero: "3-2" gives "1" and is true, "1+1"
// gives "2" and is false.
bool BraskMathEvaluator::EvaluateParamAsBool(const Table& table, const String& expression) {
    return EvaluateParam(table, expression).getAsBool();
}

std::vector<String> BraskMathEvaluator::InfixToPostfix(const String& expression) {
    // With balanced brackets the added ")" flushes the operators still waiting, so no extra step
    // follows the loop.
    String wrapped = String("(") + expression + String(")");
    const char* text = wrapped.c_str();
    int length = wrapped.getLength();
    std::vector<String> output;
    std::stack<std::string> operators;
    int i = 0;
    while (i < length) {
        char c = text[i];
        if (c == ' ') {
            ++i;
        } else if (isOperandChar(c)) {
            int begin = i++;
            bool quoted = c == '\'';
            while (i < length) {
                char next = text[i];
                // A token that opens with a quote takes everything up to the closing quote, spaces
                // and operators included.
                if (quoted) {
                    ++i;
                    if (next == '\'')
                        quoted = false;
                } else if (isOperandChar(next)) {
                    ++i;
                } else {
                    break;
                }
            }
            output.push_back(String(text, begin, i - begin));
        } else if (c == '(') {
            operators.push("(");
            ++i;
        } else if (c == ')') {
            while (!operators.empty() && operators.top() != "(") {
                output.push_back(String(operators.top().c_str()));
                operators.pop();
            }
            if (!operators.empty())
                operators.pop();
            ++i;
        } else {
            int begin = i++;
            while (i < length && isOperatorChar(text[i]))
                ++i;
            std::string token(text + begin, (size_t)(i - begin));
            // After a long operator run the next operator is dropped.
            if (!operators.empty() && !IsOperator(operators.top()))
                continue;
            unsigned priority = GetPriority(token);
            while (!operators.empty() && operators.top() != "(") {
                unsigned top = GetPriority(operators.top());
                // On equal priority the waiting operator is output first, so 8-3-2 becomes 8 3 - 2
                // - and gives 3, not 7. In 2+3*4 the + has the lower priority and keeps waiting,
                // which gives 2 3 4 * +.
                if (top > priority || (top == priority && token != "^")) {
                    output.push_back(String(operators.top().c_str()));
                    operators.pop();
                } else {
                    break;
                }
            }
            operators.push(token);
        }
    }
    return output;
}

// An opening bracket passes this test too, so InfixToPostfix does not drop an operator that
// follows one.
bool BraskMathEvaluator::IsOperator(const std::string& token) {
    if (token == "==")
        return true;
    return token.size() == 1 && !String::isAlpha(token[0]) && !String::isNumber(token[0]);
}

unsigned BraskMathEvaluator::GetPriority(const std::string& token) {
    // Binds loosest of the named operators: "1+1==2" adds first, then compares "2" with "2".
    if (token == "==")
        return 1;
    if (token == "+" || token == "-")
        return 2;
    if (token == "*" || token == "/")
        return 3;
    if (token == "^")
        return 4;
    return 0;
}

String BraskMathEvaluator::EvaluateOperator(const String& token, std::stack<String>& values) {
    if (token == "==") {
        String right = popValue(values);
        String left = popValue(values);
        // Compares texts, not numbers: "01" and "1" differ.
        return left == right ? "true" : "false";
    }
    if (token == "+" || token == "-" || token == "*" || token == "/") {
        // The right operand was pushed last and comes off first; swapping these two lines would
        // turn 5-2 into 2-5.
        String right = popValue(values);
        String left = popValue(values);
        return String::Format("%d", arithmetic(token[0], left.getAsInt(), right.getAsInt()));
    }
    return "0";
}

String BraskMathEvaluator::GetOperandValue(const String& token, const Table& table) {
    Budget budget;
    return OperandValue(token, table, budget);
}

String BraskMathEvaluator::Evaluate(const Table& table, const String& expression, Budget& budget) {
    std::stack<String> values;
    for (const String& token : InfixToPostfix(expression)) {
        if (IsOperator(std::string(token.c_str(), (size_t)token.getLength())))
            values.push(EvaluateOperator(token, values));
        else
            values.push(OperandValue(token, table, budget));
    }
    return values.empty() ? String() : values.top();
}

String BraskMathEvaluator::OperandValue(const String& token, const Table& table, Budget& budget) {
    if (token.IsOnlyNumber())
        return token;
    int length = token.getLength();
    if (length >= 2 && token[0] == '\'' && token[length - 1] == '\'')
        return token.getSubString(1, length - 2);
    auto lookup = [&](const String& key) { return table.find(key); };
    // Takes the value's share of the budget; false once it is spent, and
    // for a key whose value is being evaluated already.
    auto mayExpand = [&](const String& key, const String& value) {
        // Subtracting the length already spent avoids an int overflow that adding the two lengths
        // could cause.
        if ((int)budget.expanding.size() >= kMaxDepth || budget.expansions >= kMaxExpansions ||
            value.getLength() > kMaxExpandedLength - budget.length)
            return false;
        for (const String& open : budget.expanding)
            if (open == key)
                return false;
        // These totals do not shrink when a value is finished, so they limit the whole expression,
        // not one branch of it.
        ++budget.expansions;
        budget.length += value.getLength();
        return true;
    };
    // The key is listed only while its value is evaluated, so "@a+@a" may expand a twice. With a =
    // "@a+1" the inner @a stays text, reads as 0, and "@a" gives "1".
    auto expand = [&](const String& key, const String& value) {
        budget.expanding.push_back(key);
        String result = Evaluate(table, value, budget);
        budget.expanding.pop_back();
        return result;
    };
    if (token == "tier") {
        auto it = lookup(token);
        if (it != table.end())
            return it->second;
    }
    if (token.StartsWith("param")) {
        auto it = lookup(token);
        if (it != table.end() && mayExpand(it->first, it->second))
            return expand(it->first, it->second);
    }
    // With x = "1+2", "$x*2" reads the stored text as 1 and gives 2, while "@x*2" evaluates it
    // first and gives 6.
    if (token.StartsWith("$")) {
        auto it = lookup(token.getSubString(1));
        if (it != table.end())
            return it->second;
    }
    if (token.StartsWith("@")) {
        auto it = lookup(token.getSubString(1));
        if (it != table.end() && mayExpand(it->first, it->second))
            return expand(it->first, it->second);
    }
    // Unknown names and refused expansions stand for their own text.
    return token;
}

} // namespace Brask
