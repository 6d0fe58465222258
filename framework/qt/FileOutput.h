#pragma once

#include <QByteArray>
#include <QIODevice>

namespace fw {

// A device open for writing to a file descriptor, which stays its owner's
// to close. What is written is gathered and handed to the system in large
// pieces. The first failure is kept with the system's reason for it: where
// the system takes a piece only in part, the rest is handed over again, and
// the failure of that tells why, as the part taken never does.
class FileOutput final : public QIODevice {
public:
    explicit FileOutput(int descriptor);

    // Hands over what is gathered and closes the device. The errno of the
    // first failure; 0 when there was none.
    int Finish();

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
