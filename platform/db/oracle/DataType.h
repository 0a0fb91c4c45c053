#pragma once

namespace platform::db::oracle {

// The Oracle types the system deals in. Unknown stands for an untyped NULL (a bare NULL
// literal or a bind whose type nobody gave); Oracle treats such a value as VARCHAR2.
enum class DataType { Unknown, Number, Varchar2, Date, Blob };

} // namespace platform::db::oracle
