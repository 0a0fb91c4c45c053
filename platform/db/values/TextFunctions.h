#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::db::values {

// Oracle's character functions over UTF-8 text, counting characters rather than bytes.
// Bytes that are not valid UTF-8 count as one character each and pass through unchanged.

// Case mapping of ASCII, Latin-1 Supplement and Latin Extended-A letters (ç <-> Ç, ő <-> Ő).
std::string upper(std::string_view text);
std::string lower(std::string_view text);

std::int64_t characterLength(std::string_view text);

// One wide character per character (wchar_t holds a code point on this platform), for the
// standard library's regular expressions.
std::wstring wideText(std::string_view text);

// SUBSTR: start 0 reads as 1, a negative start counts from the end; no length means to the
// end. An empty result (Oracle's NULL) when start lies outside the text or length < 1.
std::string substr(std::string_view text, std::int64_t start, std::optional<std::int64_t> length);

// INSTR: the character position of the occurrence-th match of sub, searching forward from
// start, or backward from the start-th character from the end when start is negative; 0 when
// there is none or start is 0. occurrence must be at least 1 (the caller checks).
std::int64_t instr(std::string_view text, std::string_view sub, std::int64_t start,
                   std::int64_t occurrence);

// LPAD and RPAD: text cut or padded to length characters with pad repeated; length >= 1 and a
// non-empty pad (the caller checks).
enum class PadSide { Left, Right };
std::string pad(std::string_view text, std::int64_t length, std::string_view pad, PadSide side);

// LTRIM, RTRIM, TRIM: removes the characters of set from the chosen ends.
enum class TrimSides { Leading, Trailing, Both };
std::string trim(std::string_view text, std::string_view set, TrimSides sides);

// REPLACE: every occurrence of search (not empty) becomes replacement.
std::string replace(std::string_view text, std::string_view search, std::string_view replacement);

// TRANSLATE: each character found in from becomes the one at the same place in to, or is
// removed when to is shorter; the first occurrence in from counts.
std::string translate(std::string_view text, std::string_view from, std::string_view to);

// INITCAP: a letter after a character that is neither a letter nor a digit is upper case, any
// other letter lower case (with upper and lower's letters; ª µ º ß are letters too).
std::string initcap(std::string_view text);

} // namespace platform::db::values
