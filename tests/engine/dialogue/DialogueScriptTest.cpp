/*
 * Compiles and runs the small expression language used for link conditions and entry scripts.
 * Conditions are evaluated against a fixed set of variables, and scripts change a copy of that
 * set, which is then read back. Broken sources must fail to compile with an error that says what
 * is wrong and, in several cases, at which column. The last test fixes the text form of values, on
 * which nothing is converted when kinds are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/dialogue/DialogueScript.h"
#include "support/ParamName.h"

namespace {

using engine::DialogueCondition;
using engine::DialogueScript;
using engine::DialogueValue;
using engine::DialogueVariables;

// Holds a whole number, a boolean, a text and a zero, and leaves "unset" undefined for the nil
// cases. It is built anew on each call, so what one test changes cannot reach another.
DialogueVariables SomeVariables() {
    DialogueVariables variables;
    variables.Set("gems", 12);
    variables.Set("met", true);
    variables.Set("name", "Mira");
    variables.Set("zero", 0);
    return variables;
}

// A source and its truth value. The source is also passed to ParamName with the row's index to
// make the test's name.
struct ConditionCase {
    const char* source;
    bool expected;
};

class ConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(ConditionTest, EvaluatesAgainstTheVariables) {
    std::string error;
    auto condition = DialogueCondition::Compile(GetParam().source, error);
    // Stops here on a compile error, since Evaluate below needs a compiled condition.
    ASSERT_TRUE(condition) << error;
    EXPECT_EQ(condition->Evaluate(SomeVariables()), GetParam().expected) << GetParam().source;
}

// An empty condition is true, so a link without one is open. Words and symbols mix freely: with
// gems at 12, !(gems ~= 12) && met != false becomes !(false) && true, which is true. Arithmetic
// binds tighter than comparison, so gems - 2 == 10 compares 10 with 10. The case not met == true
// is false whichever of the two operators binds first. Adding to nil gives nil.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionTest,
    ::testing::Values(
        ConditionCase{"", true}, ConditionCase{"Variable[\"gems\"] == 12", true},
        ConditionCase{"Variable['gems'] >= 13", false},
        ConditionCase{"Variable[\"gems\"] > 11.5 and Variable[\"met\"]", true},
        ConditionCase{"Variable[\"gems\"] < 5 or Variable[\"name\"] == \"Mira\"", true},
        ConditionCase{"not Variable[\"met\"] == true", false},
        ConditionCase{"!(Variable[\"gems\"] ~= 12) && Variable[\"met\"] != false", true},
        ConditionCase{"Variable[\"gems\"] - 2 == 10", true},
        ConditionCase{"Variable[\"name\"] + \"!\" == \"Mira!\"", true},
        ConditionCase{"-Variable[\"gems\"] <= -12", true},
        // Unset variables are nil; only nil and false are false.
        ConditionCase{"Variable[\"unset\"]", false},
        ConditionCase{"Variable[\"unset\"] == nil", true},
        ConditionCase{"Variable[\"zero\"]", true},
        // Mismatched kinds are unequal and unordered, never an error.
        ConditionCase{"Variable[\"gems\"] == \"12\"", false},
        ConditionCase{"Variable[\"name\"] < 3", false},
        ConditionCase{"Variable[\"unset\"] + 1 == nil", true},
        ConditionCase{"\"apple\" < \"banana\"", true}),
    [](const auto& info) { return testing_support::ParamName(info.index, info.param.source); });

// A source that must not compile and a part of the error it must give.
struct BadSource {
    const char* source;
    const char* fragment;
};

class CompileErrorTest : public ::testing::TestWithParam<BadSource> {};

TEST_P(CompileErrorTest, NamesTheProblemAndWhere) {
    std::string error;
    // A failed compile gives an empty result and reports through the error string; nothing is
    // thrown.
    EXPECT_FALSE(DialogueCondition::Compile(GetParam().source, error));
    EXPECT_NE(error.find(GetParam().fragment), std::string::npos) << error;
}

// Columns count from 1 in the source itself, where \" is one character: in Variable["x" == 1 the
// name ends at 12, a space follows, and the first = stands at 14 in place of the bracket. In 1 ==
// 2 == 3 the second == is at column 8, since comparisons do not chain. A bare name such as gems is
// answered with the form to write.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompileErrorTest,
    ::testing::Values(BadSource{"Variable[\"x\" == 1", "expected ']' at column 14"},
                      BadSource{"Variable[x] == 1", "quoted variable name"},
                      BadSource{"Variable[\"x\"] ==", "at the end"},
                      BadSource{"gems > 1", "Variable[\"gems\"]"},
                      BadSource{"Variable[\"x\"] == \"open", "unterminated text"},
                      BadSource{"1 == 2 == 3", "unexpected text at column 8"},
                      BadSource{"Variable[\"x\"] * 2", "unexpected '*' at column 15"},
                      BadSource{"(1 == 1", "expected ')'"}),
    [](const auto& info) { return testing_support::ParamName(info.index, info.param.source); });

// Later statements see what earlier ones stored: gems goes from 12 to 10, so gems >= 10 is true
// when "left" is set. With the old or a wrongly lowered value, the order would not hold. Empty
// statements, as between the semicolon and the blank line, are skipped.
TEST(DialogueScriptTest, RunsAssignmentsInOrderSeparatedBySemicolonsOrLines) {
    std::string error;
    auto script = DialogueScript::Compile(
        "Variable[\"gems\"] = Variable[\"gems\"] - 2; Variable[\"paid\"] = true\n"
        "Variable[\"left\"] = Variable[\"gems\"] >= 10;\n\nVariable[\"met\"] = nil",
        error);
    ASSERT_TRUE(script) << error;
    DialogueVariables variables = SomeVariables();
    script->Run(variables);
    EXPECT_EQ(variables.Get("gems"), DialogueValue(10));
    EXPECT_EQ(variables.Get("paid"), DialogueValue(true));
    EXPECT_EQ(variables.Get("left"), DialogueValue(true));
    // Assigning nil removes the variable, so Has is false afterwards, just as for a name that was
    // not set before.
    EXPECT_FALSE(variables.Has("met"));
}

// The four sources are a comparison, two assignments with no separator between them, a bare name
// as the target, and an assignment without a value. Each must also fill the error, so an author is
// told why.
TEST(DialogueScriptTest, RejectsAnythingButAssignments) {
    for (const char* source : {"Variable[\"x\"] == 1", "Variable[\"x\"] = 1 Variable[\"y\"] = 2",
                               "x = 1", "Variable[\"x\"] ="}) {
        std::string error;
        EXPECT_FALSE(DialogueScript::Compile(source, error)) << source;
        EXPECT_FALSE(error.empty()) << source;
    }
}

// Whole numbers print without a fraction, 2 and not 2.0. Text prints without quotes, so the text
// "7" and the number 7 look alike here, yet they stay unequal.
TEST(DialogueValueTest, TextFormKeepsWholeNumbersWithoutFraction) {
    EXPECT_EQ(DialogueValue(2).AsString(), "2");
    EXPECT_EQ(DialogueValue(2.5).AsString(), "2.5");
    EXPECT_EQ(DialogueValue(false).AsString(), "false");
    EXPECT_EQ(DialogueValue().AsString(), "nil");
    EXPECT_EQ(DialogueValue("7").AsString(), "7");
    EXPECT_FALSE(DialogueValue("7") == DialogueValue(7));
}

}  // namespace
