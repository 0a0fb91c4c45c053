#pragma once

namespace platform::report {
class Report;
}

namespace framework {

// Lays out the printed list of accounting inconsistencies on an empty report: A4 portrait,
// a page header with the title, the company and period labels (pplbEmpresa, pplbPeriodo,
// filled by the window before each run) and the column headings; one detail row per
// inconsistency whose description grows downwards; a page footer with the issue date and the
// page number. Positions are millimetres from each band's top left.
void layOutInconsistencyReport(platform::report::Report &report);

} // namespace framework
