#pragma once

namespace framework {

// The page the preview's page box asks for: the box's value in its shortest text, read as a
// whole number (3 -> "3" -> 3). A value that is not whole, or too large for a page number,
// raises platform::Error with that text in the user's language ("'2,5' não é um valor inteiro
// válido"). The box has no decimals, so such a value only arrives by pasting.
int pageNumberOf(long double value);

} // namespace framework
