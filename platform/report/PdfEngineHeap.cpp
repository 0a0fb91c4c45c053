#include "platform/report/PdfEngineHeap.h"

#include <cstdlib> // defines __GLIBC__ on glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform::report {

void keepPdfPageBuffers()
{
#ifdef __GLIBC__
    // Above a page's two buffers, and fixed: glibc's own threshold moves with what is freed.
    constexpr int MappedAbove = 32 * 1024 * 1024;
    constexpr int TrimmedAbove = 128 * 1024 * 1024;
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, MappedAbove);
        mallopt(M_TRIM_THRESHOLD, TrimmedAbove);
        return true;
    }();
    (void)done;
#endif
}

} // namespace platform::report
