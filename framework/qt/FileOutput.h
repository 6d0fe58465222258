#pragma once

#include <QByteArray>
#include <QIODevice>

namespace fw {

// A device open for writing to a file descriptor of its own, which it
// closes. What is written is gathered and handed to the system in large
// pieces. The first failure is kept with the system's reason for it: where
// the system takes a piece only in part, the rest is handed over again, and
// the failure of that tells why, as the part taken never does.
class FileOutput final : public QIODevice {
public:
    explicit FileOutput(int descriptor);
    ~FileOutput() override;

    // Hands over what is gathered, makes the file durable where asked, and
    // closes it. The errno of the first failure; 0 when there was none.
    int Finish(bool durable);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void handOver();

    int descriptor_;
    QByteArray gathered_;
    int failure_ = 0;
};

}  // namespace fw
