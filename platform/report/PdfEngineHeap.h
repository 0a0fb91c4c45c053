#pragma once

namespace platform::report {

// Qt's PDF engine compresses every page through two buffers of 16 MB, taken and freed page
// after page. Left to itself glibc gives that memory back to the system after each page and
// faults it in again for the next: a year's report spent a tenth of its time in the kernel.
// This keeps such buffers in the heap, and the heap's top in place: only the pages of them
// that are written count in the resident memory, and they stay mapped from page to page.
// Process-wide and idempotent; nothing elsewhere than on glibc.
void keepPdfPageBuffers();

} // namespace platform::report
