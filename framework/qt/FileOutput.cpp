#include "FileOutput.h"

#include <cerrno>
#include <unistd.h>

namespace fw {
namespace {

constexpr qsizetype PieceSize = 64 * 1024;

}  // namespace

FileOutput::FileOutput(int descriptor) : descriptor_(descriptor) { open(QIODevice::WriteOnly); }

int FileOutput::Finish()
{
    handOver();
    close();
    return failure_;
}

qint64 FileOutput::readData(char*, qint64) { return -1; }

qint64 FileOutput::writeData(const char* data, qint64 size)
{
    if (failure_)
        return -1;
    gathered_.append(data, size);
    if (gathered_.size() >= PieceSize)
        handOver();
    return failure_ ? -1 : size;
}

void FileOutput::handOver()
{
    for (qsizetype done = 0; done < gathered_.size() && !failure_;) {
        const ssize_t written = ::write(descriptor_, gathered_.constData() + done, gathered_.size() - done);
        if (written > 0)
            done += written;
        else if (written == 0 || errno != EINTR)
            failure_ = written == 0 ? EIO : errno;
    }
    gathered_.clear();
}

}  // namespace fw
