#pragma once

namespace lookup {

// The modes of the single-choice lookups: the list only, or the list with the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

} // namespace lookup
