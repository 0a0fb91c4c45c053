/*
 * Builds the conversion error messages from a quoted value and a text picked by the active
 * language. The setter keeps that language within the tables' range, and the message functions
 * read it at each call, so a change affects only messages built afterwards.
 */
#include "platform/core/ConversionMessages.h"

#include <array>
#include <atomic>

namespace platform {

namespace {

using Texts = std::array<const char *, 3>;

// Atomic, so one thread may set the language while another builds a message.
std::atomic<int> activeLanguage { 0 };

// Each text is the part after the quoted value.
const Texts invalidFloat { " não é um valor de ponto flutuante válido",
                           " no es un valor de coma flotante válido",
                           " is not a valid floating point value" };
const Texts invalidInteger { " não é um valor inteiro válido", " no es un valor entero válido",
                             " is not a valid integer value" };
const Texts invalidDate { " não é uma data válida", " no es una fecha válida",
                          " is not a valid date" };

std::string quoted(const std::string &text, const Texts &texts)
{
    // With language 1, the integer text for 2,5 reads "'2,5' no es un valor entero válido".
    return "'" + text + "'" + texts[std::size_t(activeLanguage.load())];
}

} // namespace

void setConversionLanguage(int languageIndex)
{
    // An index outside 0 to 2, such as -1 or 3, falls back to 0, which keeps the table lookup in
    // bounds.
    activeLanguage = languageIndex >= 0 && languageIndex < 3 ? languageIndex : 0;
}

int conversionLanguage()
{
    return activeLanguage;
}

std::string invalidFloatMessage(const std::string &text)
{
    return quoted(text, invalidFloat);
}

std::string invalidIntegerMessage(const std::string &text)
{
    return quoted(text, invalidInteger);
}

std::string invalidDateMessage(const std::string &text)
{
    return quoted(text, invalidDate);
}

} // namespace platform
