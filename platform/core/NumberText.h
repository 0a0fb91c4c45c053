#pragma once

#include <optional>
#include <string>

namespace platform {

// Reads a number typed with the workstation's format: optional blanks around it, an optional
// sign, digits with at most one decimal separator (the module-wide one), an optional exponent;
// no thousands separators. Empty when the text is no such number.
std::optional<double> parseNumber(const std::string &text);

// The same, raising Error with the conversion message in the user's language ("'<text>' não é
// um valor de ponto flutuante válido") when it is not one.
double strToFloat(const std::string &text);

} // namespace platform
