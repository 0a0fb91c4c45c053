#pragma once

#include <string>

namespace platform {

// The messages of the module's own conversions (a typed number, page or date it cannot read),
// in the language the user reads. The language is a position in the per-language tables:
// 0 Portuguese (until told otherwise), 1 Spanish, 2 English; the language dispatcher sets it.
void setConversionLanguage(int languageIndex);
int conversionLanguage();

// "'abc' não é um valor de ponto flutuante válido" and its translations.
std::string invalidFloatMessage(const std::string &text);
// "'2,5' não é um valor inteiro válido" and its translations.
std::string invalidIntegerMessage(const std::string &text);
// "'31/02/2026' não é uma data válida" and its translations.
std::string invalidDateMessage(const std::string &text);

} // namespace platform
