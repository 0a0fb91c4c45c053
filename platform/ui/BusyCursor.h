#pragma once

namespace platform::ui {

// The application-wide hourglass for as long as the object lives; the cursor goes back on
// every path, an exception included.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();

    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace platform::ui
