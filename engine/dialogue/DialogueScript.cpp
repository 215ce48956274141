/*
 * Compiles the conditions and scripts of conversation entries into node arrays and evaluates them
 * against the variables. Both Compile functions take the same path: the Lexer turns the source
 * into tokens, the Parser appends nodes to a DialogueCode, and the index of an expression's last
 * node is kept as its root. Evaluate then walks from that root down through the operand indices.
 * The first problem of either stage ends up in the caller's error text, and no code is handed out.
 * Tokens view the source text, so it must stay alive until Compile returns, while the nodes own
 * their strings.
 */
#include "engine/dialogue/DialogueScript.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Literal and Variable are leaves, Not and Negate use the left operand alone, and the rest use
// both.
enum class Op : std::uint8_t {
    Literal,
    Variable,
    Not,
    Negate,
    And,
    Or,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Add,
    Subtract,
};

struct Node {
    Op op = Op::Literal;
    // Operands: indices of earlier nodes of the same code.
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    DialogueValue literal;
    std::string variable;
};

struct Assignment {
    std::string variable;
    // The node of the value.
    std::uint32_t value = 0;
};

}  // namespace

// One allocation for a whole condition or script rather than one per node.
struct DialogueCode {
    std::vector<Node> nodes;
    // A condition's expression.
    std::uint32_t condition = 0;
    // A script's assignments.
    std::vector<Assignment> assignments;
};

namespace {

enum class TokenKind {
    End,
    // A ';' anywhere, or a newline in a script; a condition's newlines are plain space.
    Separator,
    Number,
    String,
    Name,
    LeftBracket,
    RightBracket,
    LeftParen,
    RightParen,
    Assign,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Plus,
    Minus,
    And,
    Or,
    Not,
};

struct Token {
    TokenKind kind = TokenKind::End;
    // Where it is written; a text's without its quotes and with its escapes.
    std::string_view text;
    double number = 0;
    std::size_t column = 0;
};

// A text token's value: a backslash takes the next character as it is, except "\n".
std::string Unescape(std::string_view written) {
    std::string text;
    text.reserve(written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        char c = written[i];
        if (c == '\\' && i + 1 < written.size()) {
            c = written[++i];
            if (c == 'n') c = '\n';
        }
        text.push_back(c);
    }
    return text;
}

// The token as it reads in messages: a text by its value.
std::string Shown(const Token& token) {
    return token.kind == TokenKind::String ? Unescape(token.text) : std::string(token.text);
}

// Turns the source into tokens; the first problem stops it with `error` set.
class Lexer {
public:
    Lexer(std::string_view source, bool newlineSeparates)
        : source_(source), newlineSeparates_(newlineSeparates) {}

    bool Run(std::vector<Token>& tokens, std::string& error) {
        // Every token takes a character at least, and the end one.
        tokens.reserve(source_.size() + 1);
        while (true) {
            SkipSpace();
            Token token;
            token.column = pos_ + 1;
            if (pos_ >= source_.size()) {
                // The end token closes every successful list. The parser reads its current token
                // without a bounds check and relies on never stepping past this one.
                tokens.push_back(token);
                return true;
            }
            if (!Next(token, error)) return false;
            tokens.push_back(token);
        }
    }

private:
    void SkipSpace() {
        while (pos_ < source_.size()) {
            const char c = source_[pos_];
            // Left in place so that Next turns it into a separator.
            if (c == '\n' && newlineSeparates_) return;
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return;
            ++pos_;
        }
    }

    bool Next(Token& token, std::string& error) {
        const char c = source_[pos_];
        const auto two = [&](char second) {
            return pos_ + 1 < source_.size() && source_[pos_ + 1] == second;
        };
        const auto take = [&](TokenKind kind, std::size_t length) {
            token.kind = kind;
            token.text = source_.substr(pos_, length);
            pos_ += length;
            return true;
        };
        if (c == '\n' || c == ';') return take(TokenKind::Separator, 1);
        if (c == '[') return take(TokenKind::LeftBracket, 1);
        if (c == ']') return take(TokenKind::RightBracket, 1);
        if (c == '(') return take(TokenKind::LeftParen, 1);
        if (c == ')') return take(TokenKind::RightParen, 1);
        if (c == '+') return take(TokenKind::Plus, 1);
        // A minus is never part of a number: 5-2 reads as three tokens, and the parser decides
        // between negation and subtraction.
        if (c == '-') return take(TokenKind::Minus, 1);
        // The two-character form is tried first, or == would come out as two assignment signs.
        if (c == '=') return two('=') ? take(TokenKind::Equal, 2) : take(TokenKind::Assign, 1);
        if (c == '~' && two('=')) return take(TokenKind::NotEqual, 2);
        if (c == '!') return two('=') ? take(TokenKind::NotEqual, 2) : take(TokenKind::Not, 1);
        if (c == '<') return two('=') ? take(TokenKind::LessEqual, 2) : take(TokenKind::Less, 1);
        if (c == '>') {
            return two('=') ? take(TokenKind::GreaterEqual, 2) : take(TokenKind::Greater, 1);
        }
        // A lone & or |, like a lone ~, matches nothing here and ends in the error below.
        if (c == '&' && two('&')) return take(TokenKind::And, 2);
        if (c == '|' && two('|')) return take(TokenKind::Or, 2);
        if (c == '"' || c == '\'') return String(token, error);
        if (std::isdigit(static_cast<unsigned char>(c))) return Number(token, error);
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return Word(token);
        error = "unexpected '" + std::string(1, c) + "' at column " + std::to_string(pos_ + 1);
        return false;
    }

    bool String(Token& token, std::string& error) {
        const char quote = source_[pos_++];
        const std::size_t start = pos_;
        token.kind = TokenKind::String;
        while (pos_ < source_.size() && source_[pos_] != quote) {
            // The character after a backslash is skipped unseen, so an escaped quote does not
            // close the text: in "a\"b" only the last quote does.
            if (source_[pos_++] == '\\' && pos_ < source_.size()) ++pos_;
        }
        if (pos_ >= source_.size()) {
            error = "unterminated text starting at column " + std::to_string(token.column);
            return false;
        }
        token.text = source_.substr(start, pos_ - start);
        ++pos_;
        return true;
    }

    // Takes the longest run of digits and dots, then requires from_chars to use all of it: 1.2.3
    // stops after 1.2 and is a bad number. An exponent is not read; 1e5 splits into the number 1
    // and the name e5.
    bool Number(Token& token, std::string& error) {
        std::size_t end = pos_;
        while (end < source_.size() &&
               (std::isdigit(static_cast<unsigned char>(source_[end])) || source_[end] == '.')) {
            ++end;
        }
        const char* first = source_.data() + pos_;
        const char* last = source_.data() + end;
        auto [stop, status] = std::from_chars(first, last, token.number);
        if (status != std::errc() || stop != last) {
            error = "bad number '" + std::string(first, last) + "' at column " +
                    std::to_string(pos_ + 1);
            return false;
        }
        token.kind = TokenKind::Number;
        token.text = source_.substr(pos_, end - pos_);
        pos_ = end;
        return true;
    }

    bool Word(Token& token) {
        std::size_t end = pos_;
        while (end < source_.size() &&
               (std::isalnum(static_cast<unsigned char>(source_[end])) || source_[end] == '_')) {
            ++end;
        }
        token.text = source_.substr(pos_, end - pos_);
        pos_ = end;
        // Only whole words in this exact case are operators, so android stays a name. The words
        // true, false and nil stay names too and get their values in Primary.
        if (token.text == "and") {
            token.kind = TokenKind::And;
        } else if (token.text == "or") {
            token.kind = TokenKind::Or;
        } else if (token.text == "not") {
            token.kind = TokenKind::Not;
        } else {
            token.kind = TokenKind::Name;
        }
        return true;
    }

    std::string_view source_;
    bool newlineSeparates_;
    std::size_t pos_ = 0;
};

// Recursive descent over the tokens, one function per precedence level, adding the nodes to
// the code's array.
class Parser {
public:
    Parser(std::vector<Token> tokens, DialogueCode& code)
        : tokens_(std::move(tokens)), nodes_(code.nodes) {
        nodes_.reserve(MostNodes());
    }

    const Token& Peek() const { return tokens_[index_]; }
    bool AtEnd() const { return Peek().kind == TokenKind::End; }
    bool Accept(TokenKind kind) {
        if (Peek().kind != kind) return false;
        ++index_;
        return true;
    }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    // The node of the expression (meaningless once Failed()).
    std::uint32_t Expression() { return OrLevel(); }

    // Variable["name"]; the name is returned, empty on failure.
    std::string VariableReference() {
        // Callers have to test Failed() rather than the returned name, since Variable[""] gives an
        // empty name without an error.
        const Token& name = Peek();
        if (name.kind != TokenKind::Name || name.text != "Variable") {
            Fail("expected Variable[\"name\"]");
            return {};
        }
        ++index_;
        if (!Expect(TokenKind::LeftBracket, "'['")) return {};
        if (Peek().kind != TokenKind::String) {
            Fail("expected a quoted variable name");
            return {};
        }
        std::string variable = Unescape(tokens_[index_++].text);
        if (!Expect(TokenKind::RightBracket, "']'")) return {};
        return variable;
    }

    bool Expect(TokenKind kind, std::string_view what) {
        if (Accept(kind)) return true;
        Fail("expected " + std::string(what));
        return false;
    }

    void Fail(const std::string& message) {
        // The first failure is kept, because later ones may only be consequences of it, raised
        // while the calls unwind.
        if (Failed()) return;
        const Token& at = Peek();
        if (at.kind == TokenKind::End) {
            // The source Variable["score"] > gives "expected a value at the end".
            error_ = message + " at the end";
        } else {
            error_ = message + " at column " + std::to_string(at.column) + " ('" + Shown(at) + "')";
        }
    }

private:
    // Every node stands for a value, a name or an operator token; a variable's quoted name
    // is part of its node.
    std::size_t MostNodes() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            switch (tokens_[i].kind) {
                case TokenKind::String:
                    // A text after '[' names a variable, whose Name token is already counted.
                    // Variable["score"] >= 2 counts the name, the operator and the number, which
                    // are its three nodes.
                    if (i == 0 || tokens_[i - 1].kind != TokenKind::LeftBracket) ++count;
                    break;
                case TokenKind::End:
                case TokenKind::Separator:
                case TokenKind::LeftBracket:
                case TokenKind::RightBracket:
                case TokenKind::LeftParen:
                case TokenKind::RightParen:
                case TokenKind::Assign:
                    break;
                default:
                    ++count;
            }
        }
        return count;
    }

    // Operands are parsed before this is called, so they have smaller indices than the new node,
    // and Evaluate's recursion ends at the leaves. The returned index, unlike a reference, would
    // stay valid if the array grew.
    std::uint32_t Make(Op op, std::uint32_t left = 0, std::uint32_t right = 0) {
        Node& node = nodes_.emplace_back();
        node.op = op;
        node.left = left;
        node.right = right;
        return static_cast<std::uint32_t>(nodes_.size() - 1);
    }

    // The loosest level. The loop groups repeated operators from the left, and since AndLevel
    // reads the operands, a or b and c becomes a or (b and c).
    std::uint32_t OrLevel() {
        std::uint32_t left = AndLevel();
        while (!Failed() && Accept(TokenKind::Or)) {
            const std::uint32_t right = AndLevel();
            left = Make(Op::Or, left, right);
        }
        return left;
    }

    std::uint32_t AndLevel() {
        std::uint32_t left = NotLevel();
        while (!Failed() && Accept(TokenKind::And)) {
            const std::uint32_t right = NotLevel();
            left = Make(Op::And, left, right);
        }
        return left;
    }

    std::uint32_t NotLevel() {
        // This level sits above Comparison, so not a == b means not (a == b), and the right side
        // of a comparison cannot start with not unless it is in parentheses.
        if (Accept(TokenKind::Not)) return Make(Op::Not, NotLevel());
        return Comparison();
    }

    std::uint32_t Comparison() {
        const std::uint32_t left = Additive();
        if (Failed()) return left;
        static constexpr std::pair<TokenKind, Op> kOps[] = {
            {TokenKind::Equal, Op::Equal},     {TokenKind::NotEqual, Op::NotEqual},
            {TokenKind::Less, Op::Less},       {TokenKind::LessEqual, Op::LessEqual},
            {TokenKind::Greater, Op::Greater}, {TokenKind::GreaterEqual, Op::GreaterEqual},
        };
        // One comparison at most: in 1 < 2 < 3 the second sign is left over, and Compile rejects
        // it. Parentheses allow comparing the result of a comparison.
        for (const auto& [kind, op] : kOps) {
            if (Accept(kind)) {
                const std::uint32_t right = Additive();
                return Make(op, left, right);
            }
        }
        return left;
    }

    // Groups from the left: 5 - 2 - 1 adds the nodes 5, 2, their subtraction, 1 and the final
    // subtraction, which gives 2. Grouped from the right it would give 4.
    std::uint32_t Additive() {
        std::uint32_t left = Unary();
        while (!Failed()) {
            Op op = Op::Add;
            if (Accept(TokenKind::Plus)) {
                op = Op::Add;
            } else if (Accept(TokenKind::Minus)) {
                op = Op::Subtract;
            } else {
                break;
            }
            const std::uint32_t right = Unary();
            left = Make(op, left, right);
        }
        return left;
    }

    std::uint32_t Unary() {
        // Binds tighter than + and binary -, so -a + b negates only a; the recursion accepts
        // repeated signs such as --5.
        if (Accept(TokenKind::Minus)) return Make(Op::Negate, Unary());
        return Primary();
    }

    std::uint32_t Primary() {
        // Once failed, nothing more is consumed here. The 0 only fills the return value and may
        // not be the index of a node, so Compile must test Failed() before using a root.
        if (Failed()) return 0;
        const Token& token = Peek();
        auto literal = [&](DialogueValue value) {
            ++index_;
            const std::uint32_t node = Make(Op::Literal);
            nodes_[node].literal = std::move(value);
            return node;
        };
        switch (token.kind) {
            case TokenKind::Number:
                return literal(token.number);
            case TokenKind::String:
                return literal(Unescape(token.text));
            case TokenKind::LeftParen: {
                ++index_;
                // Parentheses leave no node of their own; they restart at the loosest level and
                // hand back the inner root.
                const std::uint32_t inner = Expression();
                Expect(TokenKind::RightParen, "')'");
                return inner;
            }
            case TokenKind::Name:
                if (token.text == "true") return literal(true);
                if (token.text == "false") return literal(false);
                if (token.text == "nil") return literal(DialogueValue());
                if (token.text == "Variable") {
                    std::string variable = VariableReference();
                    const std::uint32_t node = Make(Op::Variable);
                    nodes_[node].variable = std::move(variable);
                    return node;
                }
                Fail("unknown name (variables are written Variable[\"" + std::string(token.text) +
                     "\"])");
                return 0;
            default:
                Fail("expected a value");
                return 0;
        }
    }

    std::vector<Token> tokens_;
    std::vector<Node>& nodes_;
    std::size_t index_ = 0;
    std::string error_;
};

bool Tokenize(std::string_view source, bool newlineSeparates, std::vector<Token>& tokens,
              std::string& error) {
    return Lexer(source, newlineSeparates).Run(tokens, error);
}

// Numbers compare by value and texts by their bytes, so "10" sorts before "9". Any other pairing
// is false for all four operators, so a failed a < b does not imply a >= b.
bool Ordered(const DialogueValue& a, const DialogueValue& b, Op op) {
    int order = 0;
    if (a.IsNumber() && b.IsNumber()) {
        order = a.AsNumber() < b.AsNumber() ? -1 : (a.AsNumber() > b.AsNumber() ? 1 : 0);
    } else if (a.IsString() && b.IsString()) {
        order = a.AsString().compare(b.AsString());
    } else {
        return false;
    }
    switch (op) {
        case Op::Less:
            return order < 0;
        case Op::LessEqual:
            return order <= 0;
        case Op::Greater:
            return order > 0;
        default:
            return order >= 0;
    }
}

// Walks the tree depth first from the node at `index`. Wrong operand types do not stop it:
// arithmetic on them gives a default DialogueValue, which is also what nil compiles to.
DialogueValue Evaluate(const std::vector<Node>& nodes, std::uint32_t index,
                       const DialogueVariables& variables) {
    const Node& node = nodes[index];
    const auto operand = [&](std::uint32_t at) { return Evaluate(nodes, at, variables); };
    switch (node.op) {
        case Op::Literal:
            return node.literal;
        case Op::Variable:
            return variables.Get(node.variable);
        case Op::Not:
            return !operand(node.left).IsTrue();
        case Op::Negate: {
            const DialogueValue value = operand(node.left);
            return value.IsNumber() ? DialogueValue(-value.AsNumber()) : DialogueValue();
        }
        case Op::And: {
            // The result is the deciding operand itself, not a bool, and the right side is
            // evaluated only when the left is true.
            DialogueValue left = operand(node.left);
            return left.IsTrue() ? operand(node.right) : left;
        }
        case Op::Or: {
            DialogueValue left = operand(node.left);
            return left.IsTrue() ? left : operand(node.right);
        }
        case Op::Equal:
            return operand(node.left) == operand(node.right);
        case Op::NotEqual:
            return !(operand(node.left) == operand(node.right));
        case Op::Less:
        case Op::LessEqual:
        case Op::Greater:
        case Op::GreaterEqual:
            return Ordered(operand(node.left), operand(node.right), node.op);
        case Op::Add:
        case Op::Subtract: {
            const DialogueValue a = operand(node.left);
            const DialogueValue b = operand(node.right);
            if (a.IsNumber() && b.IsNumber()) {
                return node.op == Op::Add ? a.AsNumber() + b.AsNumber()
                                          : a.AsNumber() - b.AsNumber();
            }
            // Only two texts join; "Day " + 1 mixes types and gives the default value.
            if (node.op == Op::Add && a.IsString() && b.IsString()) {
                return a.AsString() + b.AsString();
            }
            return {};
        }
    }
    return {};
}

}  // namespace

std::optional<DialogueCondition> DialogueCondition::Compile(std::string_view source,
                                                            std::string& error) {
    std::vector<Token> tokens;
    // No newline separators: a condition is one expression and may span lines.
    if (!Tokenize(source, false, tokens, error)) return std::nullopt;
    DialogueCondition condition;
    // An empty or blank source is valid and leaves code_ null, which Evaluate takes as true.
    if (tokens.front().kind == TokenKind::End) return condition;
    auto code = std::make_shared<DialogueCode>();
    // The parser writes into the nodes of `code` by reference, so `code` must outlive its parsing;
    // moving the pointer later leaves the object in place.
    Parser parser(std::move(tokens), *code);
    const std::uint32_t root = parser.Expression();
    // Expression stops at the first token it cannot use, so leftovers such as the second value in
    // 1 2 have to be refused here.
    if (!parser.Failed() && !parser.AtEnd()) parser.Fail("unexpected text");
    if (parser.Failed()) {
        error = parser.Error();
        return std::nullopt;
    }
    code->condition = root;
    condition.code_ = std::move(code);
    return condition;
}

bool DialogueCondition::Evaluate(const DialogueVariables& variables) const {
    return code_ == nullptr || engine::Evaluate(code_->nodes, code_->condition, variables).IsTrue();
}

// Builds every assignment of the script into one node array, each keeping the index of its own
// root. A single bad statement rejects the whole script.
std::optional<DialogueScript> DialogueScript::Compile(std::string_view source, std::string& error) {
    std::vector<Token> tokens;
    if (!Tokenize(source, true, tokens, error)) return std::nullopt;
    auto code = std::make_shared<DialogueCode>();
    Parser parser(std::move(tokens), *code);
    while (!parser.Failed()) {
        // Skips blank lines and repeated semicolons; a script of nothing else ends with no
        // assignments.
        while (parser.Accept(TokenKind::Separator)) {
        }
        if (parser.AtEnd()) break;
        Assignment assignment;
        assignment.variable = parser.VariableReference();
        if (parser.Failed()) break;
        if (!parser.Expect(TokenKind::Assign, "'='")) break;
        // A newline is a token here, so the value has to start on the line of its '=' and cannot
        // continue on the next, even inside parentheses.
        assignment.value = parser.Expression();
        if (parser.Failed()) break;
        // The last assignment needs no separator after it.
        if (!parser.AtEnd() && !parser.Accept(TokenKind::Separator)) {
            parser.Fail("expected ';' or a new line");
            break;
        }
        code->assignments.push_back(std::move(assignment));
    }
    if (parser.Failed()) {
        error = parser.Error();
        return std::nullopt;
    }
    DialogueScript script;
    // Without assignments code_ stays null, and Run returns at once.
    if (!code->assignments.empty()) script.code_ = std::move(code);
    return script;
}

void DialogueScript::Run(DialogueVariables& variables) const {
    if (code_ == nullptr) return;
    // Runs in source order, each value computed before its Set, so later assignments see earlier
    // results: with score at 1, adding 1 to it and then setting total to score + score leaves 2
    // and 4.
    for (const Assignment& assignment : code_->assignments) {
        variables.Set(assignment.variable,
                      engine::Evaluate(code_->nodes, assignment.value, variables));
    }
}

}  // namespace engine
