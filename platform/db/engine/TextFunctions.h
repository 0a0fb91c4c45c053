#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::db::engine {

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

} // namespace platform::db::engine
