#include "engine/dialogue/DialogueScript.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace engine {

struct DialogueExpressionNode {
    enum class Op {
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

    Op op = Op::Literal;
    DialogueValue literal;
    std::string variable;
    std::unique_ptr<DialogueExpressionNode> left;
    std::unique_ptr<DialogueExpressionNode> right;
};

namespace {

using Node = DialogueExpressionNode;
using NodePtr = std::unique_ptr<Node>;

enum class TokenKind {
    End,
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
    std::string text;
    double number = 0;
    std::size_t column = 0;
};

// Turns the source into tokens; the first problem stops it with `error` set.
class Lexer {
public:
    Lexer(std::string_view source, bool newlineSeparates)
        : source_(source), newlineSeparates_(newlineSeparates) {}

    bool Run(std::vector<Token>& tokens, std::string& error) {
        while (true) {
            SkipSpace();
            Token token;
            token.column = pos_ + 1;
            if (pos_ >= source_.size()) {
                tokens.push_back(token);
                return true;
            }
            if (!Next(token, error)) return false;
            tokens.push_back(std::move(token));
        }
    }

private:
    void SkipSpace() {
        while (pos_ < source_.size()) {
            const char c = source_[pos_];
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
            token.text = std::string(source_.substr(pos_, length));
            pos_ += length;
            return true;
        };
        if (c == '\n' || c == ';') return take(TokenKind::Separator, 1);
        if (c == '[') return take(TokenKind::LeftBracket, 1);
        if (c == ']') return take(TokenKind::RightBracket, 1);
        if (c == '(') return take(TokenKind::LeftParen, 1);
        if (c == ')') return take(TokenKind::RightParen, 1);
        if (c == '+') return take(TokenKind::Plus, 1);
        if (c == '-') return take(TokenKind::Minus, 1);
        if (c == '=') return two('=') ? take(TokenKind::Equal, 2) : take(TokenKind::Assign, 1);
        if (c == '~' && two('=')) return take(TokenKind::NotEqual, 2);
        if (c == '!') return two('=') ? take(TokenKind::NotEqual, 2) : take(TokenKind::Not, 1);
        if (c == '<') return two('=') ? take(TokenKind::LessEqual, 2) : take(TokenKind::Less, 1);
        if (c == '>') {
            return two('=') ? take(TokenKind::GreaterEqual, 2) : take(TokenKind::Greater, 1);
        }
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
        token.kind = TokenKind::String;
        while (pos_ < source_.size() && source_[pos_] != quote) {
            char c = source_[pos_++];
            if (c == '\\' && pos_ < source_.size()) {
                c = source_[pos_++];
                if (c == 'n') c = '\n';
            }
            token.text.push_back(c);
        }
        if (pos_ >= source_.size()) {
            error = "unterminated text starting at column " + std::to_string(token.column);
            return false;
        }
        ++pos_;
        return true;
    }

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
        token.text = std::string(first, last);
        pos_ = end;
        return true;
    }

    bool Word(Token& token) {
        std::size_t end = pos_;
        while (end < source_.size() &&
               (std::isalnum(static_cast<unsigned char>(source_[end])) || source_[end] == '_')) {
            ++end;
        }
        token.text = std::string(source_.substr(pos_, end - pos_));
        pos_ = end;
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

// Recursive descent over the tokens, one function per precedence level.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    const Token& Peek() const { return tokens_[index_]; }
    bool AtEnd() const { return Peek().kind == TokenKind::End; }
    bool Accept(TokenKind kind) {
        if (Peek().kind != kind) return false;
        ++index_;
        return true;
    }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    NodePtr Expression() { return OrLevel(); }

    // Variable["name"]; the name is returned, empty on failure.
    std::string VariableReference() {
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
        std::string variable = tokens_[index_++].text;
        if (!Expect(TokenKind::RightBracket, "']'")) return {};
        return variable;
    }

    bool Expect(TokenKind kind, std::string_view what) {
        if (Accept(kind)) return true;
        Fail("expected " + std::string(what));
        return false;
    }

    void Fail(const std::string& message) {
        if (Failed()) return;
        const Token& at = Peek();
        if (at.kind == TokenKind::End) {
            error_ = message + " at the end";
        } else {
            error_ = message + " at column " + std::to_string(at.column) + " ('" + at.text + "')";
        }
    }

private:
    static NodePtr Make(Node::Op op, NodePtr left = nullptr, NodePtr right = nullptr) {
        auto node = std::make_unique<Node>();
        node->op = op;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    NodePtr OrLevel() {
        NodePtr left = AndLevel();
        while (!Failed() && Accept(TokenKind::Or))
            left = Make(Node::Op::Or, std::move(left), AndLevel());
        return left;
    }

    NodePtr AndLevel() {
        NodePtr left = NotLevel();
        while (!Failed() && Accept(TokenKind::And)) {
            left = Make(Node::Op::And, std::move(left), NotLevel());
        }
        return left;
    }

    NodePtr NotLevel() {
        if (Accept(TokenKind::Not)) return Make(Node::Op::Not, NotLevel());
        return Comparison();
    }

    NodePtr Comparison() {
        NodePtr left = Additive();
        if (Failed()) return left;
        static constexpr std::pair<TokenKind, Node::Op> kOps[] = {
            {TokenKind::Equal, Node::Op::Equal},
            {TokenKind::NotEqual, Node::Op::NotEqual},
            {TokenKind::Less, Node::Op::Less},
            {TokenKind::LessEqual, Node::Op::LessEqual},
            {TokenKind::Greater, Node::Op::Greater},
            {TokenKind::GreaterEqual, Node::Op::GreaterEqual},
        };
        for (const auto& [kind, op] : kOps) {
            if (Accept(kind)) return Make(op, std::move(left), Additive());
        }
        return left;
    }

    NodePtr Additive() {
        NodePtr left = Unary();
        while (!Failed()) {
            if (Accept(TokenKind::Plus)) {
                left = Make(Node::Op::Add, std::move(left), Unary());
            } else if (Accept(TokenKind::Minus)) {
                left = Make(Node::Op::Subtract, std::move(left), Unary());
            } else {
                break;
            }
        }
        return left;
    }

    NodePtr Unary() {
        if (Accept(TokenKind::Minus)) return Make(Node::Op::Negate, Unary());
        return Primary();
    }

    NodePtr Primary() {
        if (Failed()) return nullptr;
        const Token& token = Peek();
        auto literal = [&](DialogueValue value) {
            ++index_;
            NodePtr node = Make(Node::Op::Literal);
            node->literal = std::move(value);
            return node;
        };
        switch (token.kind) {
            case TokenKind::Number:
                return literal(token.number);
            case TokenKind::String:
                return literal(token.text);
            case TokenKind::LeftParen: {
                ++index_;
                NodePtr inner = Expression();
                Expect(TokenKind::RightParen, "')'");
                return inner;
            }
            case TokenKind::Name:
                if (token.text == "true") return literal(true);
                if (token.text == "false") return literal(false);
                if (token.text == "nil") return literal(DialogueValue());
                if (token.text == "Variable") {
                    NodePtr node = Make(Node::Op::Variable);
                    node->variable = VariableReference();
                    return node;
                }
                Fail("unknown name (variables are written Variable[\"" + token.text + "\"])");
                return nullptr;
            default:
                Fail("expected a value");
                return nullptr;
        }
    }

    std::vector<Token> tokens_;
    std::size_t index_ = 0;
    std::string error_;
};

bool Tokenize(std::string_view source, bool newlineSeparates, std::vector<Token>& tokens,
              std::string& error) {
    return Lexer(source, newlineSeparates).Run(tokens, error);
}

bool Ordered(const DialogueValue& a, const DialogueValue& b, Node::Op op) {
    int order = 0;
    if (a.IsNumber() && b.IsNumber()) {
        order = a.AsNumber() < b.AsNumber() ? -1 : (a.AsNumber() > b.AsNumber() ? 1 : 0);
    } else if (a.IsString() && b.IsString()) {
        order = a.AsString().compare(b.AsString());
    } else {
        return false;
    }
    switch (op) {
        case Node::Op::Less:
            return order < 0;
        case Node::Op::LessEqual:
            return order <= 0;
        case Node::Op::Greater:
            return order > 0;
        default:
            return order >= 0;
    }
}

DialogueValue Evaluate(const Node& node, const DialogueVariables& variables) {
    using Op = Node::Op;
    switch (node.op) {
        case Op::Literal:
            return node.literal;
        case Op::Variable:
            return variables.Get(node.variable);
        case Op::Not:
            return !Evaluate(*node.left, variables).IsTrue();
        case Op::Negate: {
            const DialogueValue value = Evaluate(*node.left, variables);
            return value.IsNumber() ? DialogueValue(-value.AsNumber()) : DialogueValue();
        }
        case Op::And: {
            DialogueValue left = Evaluate(*node.left, variables);
            return left.IsTrue() ? Evaluate(*node.right, variables) : left;
        }
        case Op::Or: {
            DialogueValue left = Evaluate(*node.left, variables);
            return left.IsTrue() ? left : Evaluate(*node.right, variables);
        }
        case Op::Equal:
            return Evaluate(*node.left, variables) == Evaluate(*node.right, variables);
        case Op::NotEqual:
            return !(Evaluate(*node.left, variables) == Evaluate(*node.right, variables));
        case Op::Less:
        case Op::LessEqual:
        case Op::Greater:
        case Op::GreaterEqual:
            return Ordered(Evaluate(*node.left, variables), Evaluate(*node.right, variables),
                           node.op);
        case Op::Add:
        case Op::Subtract: {
            const DialogueValue a = Evaluate(*node.left, variables);
            const DialogueValue b = Evaluate(*node.right, variables);
            if (a.IsNumber() && b.IsNumber()) {
                return node.op == Op::Add ? a.AsNumber() + b.AsNumber()
                                          : a.AsNumber() - b.AsNumber();
            }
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
    if (!Tokenize(source, false, tokens, error)) return std::nullopt;
    DialogueCondition condition;
    if (tokens.front().kind == TokenKind::End) return condition;
    Parser parser(std::move(tokens));
    NodePtr root = parser.Expression();
    if (!parser.Failed() && !parser.AtEnd()) parser.Fail("unexpected text");
    if (parser.Failed()) {
        error = parser.Error();
        return std::nullopt;
    }
    condition.expression_ = std::move(root);
    return condition;
}

bool DialogueCondition::Evaluate(const DialogueVariables& variables) const {
    return expression_ == nullptr || engine::Evaluate(*expression_, variables).IsTrue();
}

std::optional<DialogueScript> DialogueScript::Compile(std::string_view source, std::string& error) {
    std::vector<Token> tokens;
    if (!Tokenize(source, true, tokens, error)) return std::nullopt;
    DialogueScript script;
    Parser parser(std::move(tokens));
    while (!parser.Failed()) {
        while (parser.Accept(TokenKind::Separator)) {
        }
        if (parser.AtEnd()) break;
        Assignment assignment;
        assignment.variable = parser.VariableReference();
        if (parser.Failed()) break;
        if (!parser.Expect(TokenKind::Assign, "'='")) break;
        assignment.value = parser.Expression();
        if (parser.Failed()) break;
        if (!parser.AtEnd() && !parser.Accept(TokenKind::Separator)) {
            parser.Fail("expected ';' or a new line");
            break;
        }
        script.assignments_.push_back(std::move(assignment));
    }
    if (parser.Failed()) {
        error = parser.Error();
        return std::nullopt;
    }
    return script;
}

void DialogueScript::Run(DialogueVariables& variables) const {
    for (const Assignment& assignment : assignments_) {
        variables.Set(assignment.variable, engine::Evaluate(*assignment.value, variables));
    }
}

}  // namespace engine
