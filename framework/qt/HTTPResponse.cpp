#include "HTTPResponse.h"

#include <QList>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace fw {
namespace {

bool hasNoBody(int status) { return status == 204 || status == 304; }

// A length as HTTP writes it: digits alone, without sign, prefix or space.
// Any number too big for 64 bits is past every limit, so it is taken as the
// largest rather than refused as no number.
std::optional<qint64> length(const QByteArray& digits, int base)
{
    const char* const last = digits.data() + digits.size();
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value, base);
    if (error == std::errc::invalid_argument || end != last)
        return std::nullopt;
    constexpr std::uint64_t largest = std::numeric_limits<qint64>::max();
    return static_cast<qint64>(error == std::errc::result_out_of_range ? largest : std::min(value, largest));
}

}  // namespace

HTTPResponse::State HTTPResponse::Add(const QByteArray& bytes)
{
    if (state_ != State::Reading)
        return state_;
    pending_ += bytes;
    return read();
}

HTTPResponse::State HTTPResponse::Close()
{
    if (state_ == State::Reading && part_ == Part::UntilClose)
        end(State::Complete);
    return state_;
}

HTTPResponse::State HTTPResponse::read()
{
    bool more = true;
    while (more && state_ == State::Reading) {
        switch (part_) {
        case Part::Head: more = readHead(); break;
        case Part::Length: more = readLength(); break;
        case Part::Chunks: more = readChunk(); break;
        case Part::UntilClose:
            keep(pending_.size());
            more = false;
            break;
        }
    }
    return state_;
}

// The head ends at the first blank line; what was searched before is not
// searched again, so a head that arrives byte by byte costs no more.
bool HTTPResponse::readHead()
{
    for (qsizetype i = pending_.indexOf('\n', std::max<qsizetype>(searchedHead_ - 3, 0)); i >= 0;
         i = pending_.indexOf('\n', i + 1)) {
        const qsizetype blankLine = pending_.mid(i + 1, 1) == "\n" ? 1 : pending_.mid(i + 1, 2) == "\r\n" ? 2 : 0;
        if (blankLine > 0) {
            const qsizetype headEnd = i + 1 + blankLine;
            if (!fits(headEnd))
                return false;
            const QByteArray head = pending_.left(i);
            pending_.remove(0, headEnd);
            takeHead(head);
            return true;
        }
    }
    searchedHead_ = pending_.size();
    checkUnfinished();
    return false;
}

void HTTPResponse::takeHead(const QByteArray& head)
{
    searchedHead_ = 0;
    const QList<QByteArray> lines = head.split('\n');
    if (!takeStatusLine(lines.first().trimmed())) {
        end(State::Malformed);
        return;
    }
    for (const QByteArray& line : lines.mid(1))
        if (!takeHeaderLine(line)) {
            end(State::Malformed);
            return;
        }
    startBody();
}

bool HTTPResponse::takeStatusLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split(' ');
    bool isNumber = false;
    status_ = fields.value(1).toInt(&isNumber);
    return fields.first().startsWith("HTTP/1.") && isNumber && status_ >= 100 && status_ <= 999;
}

bool HTTPResponse::takeHeaderLine(const QByteArray& line)
{
    const qsizetype colon = line.indexOf(':');
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "location")
        location_ = value;
    else if (name == "transfer-encoding")
        return takeTransferEncoding(value);
    else if (name == "content-length")
        return takeContentLength(value);
    return true;
}

// Chunked is the only coding this reader undoes; a body in any other, or in
// chunks under another, cannot be read.
bool HTTPResponse::takeTransferEncoding(const QByteArray& value)
{
    chunked_ = value.toLower() == "chunked";
    return chunked_;
}

// A second Content-Length is only believed when it says the same: two
// different lengths leave the body's end unknown.
bool HTTPResponse::takeContentLength(const QByteArray& value)
{
    const std::optional<qint64> announced = length(value, 10);
    if (!announced || (contentLength_ >= 0 && *announced != contentLength_))
        return false;
    contentLength_ = *announced;
    return true;
}

// An interim answer (1xx) is followed by the real one; which body follows
// the real head is told by its status and header.
void HTTPResponse::startBody()
{
    if (status_ < 200) {
        location_.clear();
        contentLength_ = -1;
        chunked_ = false;
    } else if (hasNoBody(status_) || (!chunked_ && contentLength_ == 0)) {
        end(State::Complete);
    } else if (chunked_) {
        part_ = Part::Chunks;
    } else if (contentLength_ > limit_) {
        end(State::TooLarge);
    } else {
        part_ = contentLength_ > 0 ? Part::Length : Part::UntilClose;
        remaining_ = contentLength_;
    }
}

bool HTTPResponse::readLength()
{
    const qint64 count = std::min<qint64>(remaining_, pending_.size());
    keep(count);
    remaining_ -= count;
    if (remaining_ == 0)
        end(State::Complete);
    return false;
}

bool HTTPResponse::readChunk()
{
    if (inTrailer_)
        return readTrailer();
    if (remaining_ > 0) {
        const qint64 count = std::min<qint64>(remaining_, pending_.size());
        keep(count);
        remaining_ -= count;
        chunkDataEnded_ = remaining_ == 0;
        return chunkDataEnded_;
    }
    QByteArray line;
    if (!takeLine(line))
        return false;
    if (!chunkDataEnded_)
        return startChunk(line);
    chunkDataEnded_ = false;
    if (!line.isEmpty())
        end(State::Malformed);
    return true;
}

bool HTTPResponse::startChunk(const QByteArray& sizeLine)
{
    const std::optional<qint64> size = length(sizeLine.split(';').first().trimmed(), 16);
    if (!size) {
        end(State::Malformed);
    } else if (*size > limit_ - body_.size()) {
        end(State::TooLarge);
    } else {
        inTrailer_ = *size == 0;
        remaining_ = *size;
    }
    return true;
}

bool HTTPResponse::readTrailer()
{
    QByteArray line;
    if (!takeLine(line))
        return false;
    if (line.isEmpty())
        end(State::Complete);
    return true;
}

// A line without its line break; false until a whole one has come.
bool HTTPResponse::takeLine(QByteArray& line)
{
    const qsizetype lineEnd = pending_.indexOf('\n');
    if (lineEnd < 0) {
        checkUnfinished();
        return false;
    }
    if (!fits(lineEnd + 1))
        return false;
    line = pending_.left(lineEnd);
    pending_.remove(0, lineEnd + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

// Whether a head or a line of this many bytes, its ending included, is
// within the limit; past it the response is too large. It is told by the
// length alone, so the outcome is the same however the bytes are split.
bool HTTPResponse::fits(qint64 length)
{
    if (length > limit_)
        end(State::TooLarge);
    return length <= limit_;
}

// All that is pending belongs to a head or a line whose ending has not come
// yet, which will add at least a byte: past the limit already by then, it
// is refused now, as it would be when it came whole.
void HTTPResponse::checkUnfinished() { fits(pending_.size() + 1); }

void HTTPResponse::keep(qint64 count)
{
    body_ += pending_.left(count);
    pending_.remove(0, count);
    if (body_.size() > limit_)
        end(State::TooLarge);
}

// Whatever is not the whole page is let go at once.
void HTTPResponse::end(State state)
{
    state_ = state;
    pending_.clear();
    if (state != State::Complete)
        body_.clear();
}

}  // namespace fw
