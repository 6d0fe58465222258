#include "KeptHeap.h"

#include <malloc.h>

namespace fw {
namespace {

constexpr int MiB = 1024 * 1024;
// Blocks up to the most glibc's own adjustment ever raises its threshold to
// on a 64-bit system come from the heap, ...
constexpr int KeptBlockLimit = 32 * MiB;
// ... and freed memory stays on its top up to twice that, as glibc's
// adjustment keeps it.
constexpr int KeptFreeLimit = 2 * KeptBlockLimit;
// Setting a threshold ends glibc's adjustment of both for good. Once the
// kept memory has gone back, the values glibc starts with serve again: a
// large block the idle program frees goes back to the system, instead of
// up to 64 MiB staying with a program that may idle for hours.
constexpr int StartThreshold = 128 * 1024;

// How many live at once.
int holders = 0;

}  // namespace

KeptHeap::KeptHeap()
{
    if (holders++ > 0)
        return;
    mallopt(M_MMAP_THRESHOLD, KeptBlockLimit);
    mallopt(M_TRIM_THRESHOLD, KeptFreeLimit);
}

KeptHeap::~KeptHeap()
{
    if (--holders > 0)
        return;
    mallopt(M_MMAP_THRESHOLD, StartThreshold);
    mallopt(M_TRIM_THRESHOLD, StartThreshold);
    malloc_trim(0);
}

}  // namespace fw
