#include "Graphics.h"
#include "ScriptedPrinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Larger than the blocks glibc keeps on its heap on its own after a PDF page
// (the engine's 16 MiB buffers), within what a print job keeps there.
constexpr std::size_t BlockSize = 24 * 1024 * 1024;

// The size of the system's memory pages, in bytes.
std::size_t pageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

// The process's memory in RAM, in bytes.
std::size_t residentMemory()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return resident * pageSize();
}

// Brings a block into RAM and frees it: whether its memory stays there for
// the next allocation, rather than going back to the system.
bool freedBlockIsKept()
{
    // Written through volatile, so that the compiler keeps the writes to a
    // block it sees freed unread.
    auto* block = static_cast<volatile char*>(std::malloc(BlockSize));
    for (std::size_t at = 0; at < BlockSize; at += pageSize())
        block[at] = 1;
    const std::size_t held = residentMemory();
    std::free(const_cast<char*>(block));
    return residentMemory() + BlockSize / 2 > held;
}

// Print jobs to PDF files of a folder of their own.
class PrintJobs {
public:
    // A job with its first page drawn, printing.
    std::unique_ptr<fw::Graphics> Printing() { return drawnOn(printer_); }
    // A job drawn on that could not start, its file's folder missing.
    std::unique_ptr<fw::Graphics> NotStarted() { return drawnOn(unwritable_); }

private:
    static std::unique_ptr<fw::Graphics> drawnOn(ScriptedPrinter& printer)
    {
        auto page = printer.OpenPrinterDialog();
        page->DrawString("first", 10, 20);
        page->NextPage();
        page->DrawString("second", 10, 20);
        return page;
    }

    QTemporaryDir folder_;
    ScriptedPrinter printer_{ScriptedPrinter::Answer::PdfFile, folder_.filePath("job.pdf").toStdString()};
    ScriptedPrinter unwritable_{ScriptedPrinter::Answer::PdfFile, folder_.filePath("missing/job.pdf").toStdString()};
};

struct HeapCase {
    std::string name;
    // Brings the jobs to the moment the case is about; what it returns is
    // held meanwhile.
    std::function<std::unique_ptr<fw::Graphics>(PrintJobs&)> moment;
    bool kept;
};

TEST(KeptHeap, MemoryFreedIsKeptWhileAJobPrintsAndGoesBackOnceNoneDoes)
{
    const HeapCase cases[] = {
        {"while a job prints", [](PrintJobs& jobs) { return jobs.Printing(); }, true},
        {"after a job ended",
         [](PrintJobs& jobs) {
             auto page = jobs.Printing();
             page->EndJob();
             return page;
         },
         false},
        {"while a job prints that another ended within",
         [](PrintJobs& jobs) {
             auto outer = jobs.Printing();
             PrintJobs other;
             other.Printing()->EndJob();
             return outer;
         },
         true},
        {"while a job that could not start is held", [](PrintJobs& jobs) { return jobs.NotStarted(); }, false},
    };
    for (const HeapCase& heapCase : cases) {
        PrintJobs jobs;
        const auto held = heapCase.moment(jobs);
        EXPECT_EQ(freedBlockIsKept(), heapCase.kept) << heapCase.name;
    }
}

TEST(KeptHeap, WhatAJobKeptGoesBackWhenItEnds)
{
    PrintJobs jobs;
    const auto page = jobs.Printing();
    ASSERT_TRUE(freedBlockIsKept());
    const std::size_t kept = residentMemory();
    EXPECT_EQ(page->EndJob(), "");
    EXPECT_LT(residentMemory() + BlockSize / 2, kept);
}

}  // namespace
