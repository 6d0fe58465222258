#pragma once

#include <QByteArray>

namespace fw {

// An HTTP/1.1 response read as its bytes arrive: the status line, the
// header and a body sized by Content-Length, sent in chunks or running to
// the close of the connection. The head (its ending blank line included),
// each chunk-size and trailer line (its line break included) and the body
// may each hold up to a limit; past it the response is too large and nothing
// more is kept, so a server that never ends its header or its body costs no
// more than that. The outcome is the same however the bytes are split.
class HTTPResponse {
public:
    enum class State { Reading, Complete, TooLarge, Malformed };

    explicit HTTPResponse(qint64 limit) : limit_(limit) {}

    // Takes the next bytes from the connection; the state after them.
    State Add(const QByteArray& bytes);
    // The connection has ended: a body that runs to the close is whole.
    State Close();

    int Status() const { return status_; }
    // The Location header's value, empty when there is none.
    const QByteArray& Location() const { return location_; }
    const QByteArray& Body() const { return body_; }

private:
    enum class Part { Head, Length, Chunks, UntilClose };

    State read();
    bool readHead();
    void takeHead(const QByteArray& head);
    bool takeStatusLine(const QByteArray& line);
    bool takeHeaderLine(const QByteArray& line);
    bool takeTransferEncoding(const QByteArray& value);
    bool takeContentLength(const QByteArray& value);
    void startBody();
    bool readLength();
    bool readChunk();
    bool startChunk(const QByteArray& sizeLine);
    bool readTrailer();
    bool takeLine(QByteArray& line);
    bool fits(qint64 length);
    void checkUnfinished();
    void keep(qint64 count);
    void end(State state);

    qint64 limit_;
    State state_ = State::Reading;
    Part part_ = Part::Head;
    QByteArray pending_;
    qsizetype searchedHead_ = 0;
    int status_ = 0;
    QByteArray location_;
    qint64 contentLength_ = -1;
    bool chunked_ = false;
    qint64 remaining_ = 0;
    bool chunkDataEnded_ = false;
    bool inTrailer_ = false;
    QByteArray body_;
};

}  // namespace fw
