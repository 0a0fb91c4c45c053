#pragma once

#include <string>
#include <string_view>

namespace platform::db::oracle {

enum class TokenKind {
    End,
    Illegal, // a character Oracle does not accept here; text holds it
    UnterminatedString, // ' without its closing quote
    UnterminatedIdentifier, // " without its closing quote
    EmptyIdentifier, // ""
    Word, // unquoted identifier or keyword, upper case
    QuotedIdentifier, // "Name", exactly as written
    String, // 'text' with '' read as one quote; N'text', Q'[text]' and NQ'[text]' alike
    Number, // as written: 12, 1.5, .5, 1e3
    Bind, // :name or :1, the name upper case
    LeftParen,
    RightParen,
    Comma,
    Dot,
    Semicolon,
    Plus,
    Minus,
    Star,
    Slash,
    Concat, // ||
    Equal, // =
    NotEqual, // <> != ^=
    Less, // <
    LessEqual, // <=
    Greater, // >
    GreaterEqual, // >=
    OuterJoin, // (+)
    Assign, // := (PL/SQL only)
    Arrow, // => (a named argument)
};

struct Token
{
    TokenKind kind = TokenKind::End;
    std::string text;
    int offset = 0; // byte offset of the token in the statement text
    int length = 0;

    bool isWord(std::string_view word) const { return kind == TokenKind::Word && text == word; }
};

} // namespace platform::db::oracle
