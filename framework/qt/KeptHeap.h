#pragma once

namespace fw {

// While one lives, memory freed on the heap stays there for the next
// allocation instead of going back to the system at once; when the last one
// ends, what was kept goes back.
//
// A print job holds one. Qt's PDF engine compresses each page through two
// buffers of its 16 MiB compression chunk. glibc, raising its thresholds to
// that size, takes them from the top of the heap and gives them back to the
// system as each page is done: every page grew and shrank the heap by
// 32 MiB, and most of a job's time went to the system's faulting that memory
// in again and tearing its page tables down. Kept, it serves every page
// after the first, and the job's peak memory is the same.
//
// glibc's settings are the whole process's: print jobs run on the main
// thread, and a job that ends while another prints leaves them to the other.
class KeptHeap {
public:
    KeptHeap();
    ~KeptHeap();
    KeptHeap(const KeptHeap&) = delete;
    KeptHeap& operator=(const KeptHeap&) = delete;
};

}  // namespace fw
