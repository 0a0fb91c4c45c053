/*
 * Cuts, searches, pads, trims, replaces and recases UTF-8 text by character. The work rests on
 * decode, which reads the character at a byte offset and reports a length of one for a malformed
 * byte, so a loop stepping by that length always moves on. The case functions decode, map and
 * encode each code point, while the others mostly work on byte offsets or on views into the
 * caller's text. Only replace searches the raw bytes without decoding. No state is kept between
 * calls.
 */
#include "platform/db/values/TextFunctions.h"

#include <algorithm>
#include <vector>

namespace platform::db::values {

namespace {

// The defaults are decode's answer for a malformed byte: not valid, and one byte to step over.
// value means something only when valid is true.
struct CodePoint
{
    char32_t value = 0;
    std::size_t length = 1; // bytes
    bool valid = false;
};

CodePoint decode(std::string_view text, std::size_t at)
{
    // char may be signed, so bytes from 0x80 up are made unsigned before they are compared and
    // shifted.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return { lead, 1, true };
    // Continuation bytes and the leads 0xC0 and 0xC1 get length 0. Leads from 0xF5 up land in the
    // three-byte case here, which is why the next line rejects them by value.
    std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // The size test also stops a sequence cut off by the end of the text before its missing bytes
    // are read.
    if (length == 0 || lead >= 0xF5 || at + length > text.size())
        return {};
    // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for two, three or four bytes.
    // For ç (C3 A7) the lead gives 3, and 3 * 64 + 0x27 is 0xE7.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {};
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    return { value, length, true };
}

// Reverses decode, spreading the value over six-bit groups: 0xE7 is below 0x800 and becomes 0xC0 |
// 3 and 0x80 | 0x27, again C3 A7.
void encode(char32_t value, std::string &out)
{
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

// Latin Extended-A pairs its letters as (upper, lower) code points: even/odd from U+0100 to
// U+0137 and U+014A to U+0177, odd/even from U+0139 to U+0148 and U+0179 to U+017E.
bool isExtendedAUpper(char32_t c)
{
    // The gaps between the ranges are code points without a neighbouring partner. Of these,
    // toUpper and toLower treat 0x130, 0x131, 0x178 and 0x17F one by one; 0x138 and 0x149 stay as
    // they are.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c % 2 == 0;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return c % 2 == 1;
    return false;
}

bool isExtendedALower(char32_t c)
{
    // A lower case letter directly follows its upper case one: 0x151 qualifies because 0x150 is an
    // upper.
    return c > 0x100 && c <= 0x17E && isExtendedAUpper(c - 1);
}

char32_t toUpper(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    // 0xF7 is the division sign, which lies among the letters but has no case; toLower leaves out
    // the multiplication sign 0xD7 likewise.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    if (c == 0xFF)
        return 0x178; // ÿ -> Ÿ
    // This mapping and the long s below go one way: toLower turns the results into plain i and s.
    if (c == 0x131)
        return 'I'; // dotless i
    if (c == 0x17F)
        return 'S'; // long s
    return isExtendedALower(c) ? c - 1 : c;
}

char32_t toLower(char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    if (c == 0x178)
        return 0xFF;
    if (c == 0x130)
        return 'i'; // capital I with dot
    return isExtendedAUpper(c) ? c + 1 : c;
}

template<typename Map> std::string mapCase(std::string_view text, Map map)
{
    std::string out;
    // Only a first estimate, as a mapping can change the byte count: the two-byte dotless i
    // becomes a one-byte I.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint cp = decode(text, at);
        if (cp.valid)
            encode(map(cp.value), out);
        else
            out += text[at];
        at += cp.length;
    }
    return out;
}

// Byte offset where each character starts, plus the end.
std::vector<std::size_t> characterOffsets(std::string_view text)
{
    std::vector<std::size_t> offsets;
    std::size_t at = 0;
    while (at < text.size()) {
        offsets.push_back(at);
        at += decode(text, at).length;
    }
    // With the end added, character i spans offsets[i] to offsets[i + 1], and the character count
    // is size() - 1. An empty text yields the single offset 0.
    offsets.push_back(text.size());
    return offsets;
}

// The characters of text, each as its bytes (an invalid byte is a character of its own).
std::vector<std::string_view> characters(std::string_view text)
{
    // The views point into text, so its bytes must outlive the returned list.
    std::vector<std::string_view> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = decode(text, at).length;
        out.push_back(text.substr(at, length));
        at += length;
    }
    return out;
}

// A letter has a case here, or is one of Latin-1's letters without one (ª µ º ß); digits
// are ASCII's.
bool isLetterOrDigit(char32_t c)
{
    // A letter is recognised by a case mapping that changes it, so letters outside the mapped
    // ranges, Greek ones for example, count as separators for initcap.
    return (c >= '0' && c <= '9') || toUpper(c) != c || toLower(c) != c || c == 0xAA
        || c == 0xB5 || c == 0xBA || c == 0xDF;
}

} // namespace

std::string upper(std::string_view text)
{
    return mapCase(text, toUpper);
}

std::string lower(std::string_view text)
{
    return mapCase(text, toLower);
}

std::wstring wideText(std::string_view text)
{
    std::wstring wide;
    wide.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint cp = decode(text, at);
        // A malformed byte keeps its value, so a stray 0xE7 becomes the same wide character as a
        // proper ç. The unsigned cast prevents a negative char from widening to a huge value.
        wide += static_cast<wchar_t>(cp.valid ? cp.value : static_cast<unsigned char>(text[at]));
        at += cp.length;
    }
    return wide;
}

std::int64_t characterLength(std::string_view text)
{
    std::int64_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += decode(text, at).length)
        ++count;
    return count;
}

std::string substr(std::string_view text, std::int64_t start, std::optional<std::int64_t> length)
{
    const std::vector<std::size_t> offsets = characterOffsets(text);
    const std::int64_t count = static_cast<std::int64_t>(offsets.size()) - 1;
    if (start == 0)
        start = 1;
    // For "abcd", start -2 gives 4 - 2 = 2, the c. A negative start beyond the beginning leaves
    // first below zero and yields an empty result.
    const std::int64_t first = start > 0 ? start - 1 : count + start; // zero-based
    if (first < 0 || first >= count || (length && *length < 1))
        return {};
    // length is compared with what remains rather than added to first, so a huge length cannot
    // overflow. last is exclusive and may equal count, which offsets covers with its end entry.
    const std::int64_t last = length && *length < count - first ? first + *length : count;
    return std::string(text.substr(offsets[first], offsets[last] - offsets[first]));
}

std::int64_t instr(std::string_view text, std::string_view sub, std::int64_t start,
                   std::int64_t occurrence)
{
    const std::vector<std::size_t> offsets = characterOffsets(text);
    const auto count = static_cast<std::int64_t>(offsets.size()) - 1;
    // compare shortens its range at the end of the text, so a tail shorter than sub does not
    // match.
    const auto matchesAt
        = [&](std::int64_t i) { return text.compare(offsets[i], sub.size(), sub) == 0; };
    if (start > 0) {
        // The search moves on by one character after a match, so matches may overlap: the second
        // "aa" in "aaa" is at 2.
        for (std::int64_t i = start - 1; i < count; ++i)
            if (matchesAt(i) && --occurrence == 0)
                return i + 1;
    } else if (start < 0) {
        // start bounds where a match begins, not where it ends: in "abcab", start -2 finds the
        // "ab" at 4. The position returned is still counted from the front.
        for (std::int64_t i = count + start; i >= 0; --i)
            if (matchesAt(i) && --occurrence == 0)
                return i + 1;
    }
    return 0;
}

std::string pad(std::string_view text, std::int64_t length, std::string_view pad, PadSide side)
{
    const std::vector<std::string_view> chars = characters(text);
    const auto have = static_cast<std::int64_t>(chars.size());
    if (have >= length)
        return substr(text, 1, length);
    const std::vector<std::string_view> padChars = characters(pad);
    std::string filling;
    // The filling begins with pad's first character on either side and may break off inside pad:
    // "a" padded left to 4 with "xy" is "xyxa". An empty pad would make the modulus a division by
    // zero.
    for (std::int64_t i = 0; i < length - have; ++i)
        filling += padChars[static_cast<std::size_t>(i) % padChars.size()];
    return side == PadSide::Left ? filling + std::string(text) : std::string(text) + filling;
}

std::string trim(std::string_view text, std::string_view set, TrimSides sides)
{
    const std::vector<std::string_view> chars = characters(text);
    const std::vector<std::string_view> setChars = characters(set);
    // Characters are compared as whole byte sequences, so a two-byte letter in set cannot strip
    // half of another letter.
    const auto inSet = [&](std::string_view c) {
        return std::find(setChars.begin(), setChars.end(), c) != setChars.end();
    };
    std::size_t first = 0;
    std::size_t end = chars.size();
    if (sides != TrimSides::Trailing)
        while (first < end && inSet(chars[first]))
            ++first;
    // The bound at first keeps the two scans from crossing; a text made up only of set's
    // characters comes out empty.
    if (sides != TrimSides::Leading)
        while (end > first && inSet(chars[end - 1]))
            --end;
    std::string out;
    for (std::size_t i = first; i < end; ++i)
        out += chars[i];
    return out;
}

std::string replace(std::string_view text, std::string_view search, std::string_view replacement)
{
    std::string out;
    std::size_t at = 0;
    // The search resumes behind each match, so inserted text is not searched again and matches do
    // not overlap: "aaa" with "aa" replaced by "b" is "ba". An empty search would be found at the
    // same place forever.
    for (std::size_t found; (found = text.find(search, at)) != std::string_view::npos;
         at = found + search.size()) {
        out += text.substr(at, found - at);
        out += replacement;
    }
    out += text.substr(at);
    return out;
}

std::string translate(std::string_view text, std::string_view from, std::string_view to)
{
    const std::vector<std::string_view> fromChars = characters(from);
    const std::vector<std::string_view> toChars = characters(to);
    std::string out;
    for (std::string_view c : characters(text)) {
        const auto found = std::find(fromChars.begin(), fromChars.end(), c);
        if (found == fromChars.end()) {
            out += c;
            continue;
        }
        const auto index = static_cast<std::size_t>(found - fromChars.begin());
        // With from "abc" and to "x", a becomes x, while b and c have no partner and are left out.
        if (index < toChars.size())
            out += toChars[index];
    }
    return out;
}

std::string initcap(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Starting as if after a separator makes a letter at the very beginning upper case.
    bool afterLetterOrDigit = false;
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint cp = decode(text, at);
        if (cp.valid) {
            encode(afterLetterOrDigit ? toLower(cp.value) : toUpper(cp.value), out);
            // Digits continue a word as letters do: "ab-CD 2ND" becomes "Ab-Cd 2nd".
            afterLetterOrDigit = isLetterOrDigit(cp.value);
        } else {
            out += text[at];
            afterLetterOrDigit = false;
        }
        at += cp.length;
    }
    return out;
}

} // namespace platform::db::values
