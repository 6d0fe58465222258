/*
 * Feeds fixed byte sequences to fw::HTTPResponse through Add and, where a case says the connection
 * closes, through Close. It then compares the resulting State and, for complete responses, the
 * status, body and Location. Each case is replayed for every way its bytes can be split into
 * reads, so the parser must keep its state between calls and give the same answer wherever a read
 * ends. The cases cover Content-Length, reading to the close, chunked coding with extensions and
 * trailers, malformed heads and sizes, and a 64-byte Limit applied to heads, to single chunk-size
 * and trailer lines, and to bodies.
 */
#include "HTTPResponse.h"

#include <QList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::HTTPResponse;
using State = HTTPResponse::State;

// Passed to every HTTPResponse here; the limit cases sit at 64 and 65 bytes, so HeadAtTheLimit
// completes while HeadEndingPastTheLimit, one byte longer, is TooLarge.
constexpr qint64 Limit = 64;

// closed says whether Close is called after the last read. status, body and location are checked
// only when the expected state is Complete, so the error cases leave them at their defaults.
struct ResponseCase {
    const char* what;
    QByteArray bytes;
    bool closed;
    State state;
    int status = 0;
    QByteArray body = "";
    QByteArray location = "";
};

void PrintTo(const ResponseCase& response, std::ostream* out) { *out << response.what; }

// A line of exactly this many bytes, its line break included.
QByteArray lineOf(qsizetype length, const QByteArray& start)
{
    // The x padding fills what start and the two-byte CRLF leave over: lineOf(64, "5;x=") is 4 +
    // 58 + 2 = 64 bytes.
    return start + QByteArray(length - start.size() - 2, 'x') + "\r\n";
}

// A head of exactly this many bytes, its blank line included.
QByteArray headOf(qsizetype length)
{
    const QByteArray statusLine = "HTTP/1.1 200 OK\r\n";
    // The 17-byte status line and the blank line's 2 bytes are taken off first, so headOf(64) is
    // 17 + 45 + 2 bytes, with a single X-Pad line of 45.
    return statusLine + lineOf(length - statusLine.size() - 2, "X-Pad: ") + "\r\n";
}

// Head shared by the limit cases on chunk-size and trailer lines, so only the lines after it are
// measured against the limit.
const QByteArray ChunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

// The ways the bytes may come: at once, one by one as a slow line hands
// them over, and in two reads split at every place.
std::vector<QList<QByteArray>> arrivals(const QByteArray& bytes)
{
    // ways[0] holds the whole input and ways[1] is filled below with one-byte reads; n bytes give
    // n + 1 ways in all, so "abc" gives abc, a/b/c, a/bc and ab/c.
    std::vector<QList<QByteArray>> ways{{bytes}, {}};
    for (const char byte : bytes)
        ways[1].append(QByteArray(1, byte));
    for (qsizetype split = 1; split < bytes.size(); ++split)
        ways.push_back({bytes.left(split), bytes.mid(split)});
    return ways;
}

// Which of the ways, for a failure's message.
std::string described(const QList<QByteArray>& reads)
{
    // Told apart by count alone: two reads are a split, one read is the whole input, and any other
    // count is byte by byte.
    if (reads.size() == 2)
        return "split after byte " + std::to_string(reads.first().size());
    return reads.size() == 1 ? "at once" : "byte by byte";
}

// The same bytes give the same response however they are split into reads.
class Responses : public ::testing::TestWithParam<ResponseCase> {
protected:
    static void expectRead(HTTPResponse& response, State state)
    {
        // For closed cases the state after Close replaces the one from the last Add, so responses
        // that run to the close, or are cut short, are judged only once the end is known.
        if (GetParam().closed)
            state = response.Close();
        EXPECT_EQ(state, GetParam().state);
        if (state != State::Complete)
            return;
        EXPECT_EQ(response.Status(), GetParam().status);
        EXPECT_EQ(response.Body(), GetParam().body);
        EXPECT_EQ(response.Location(), GetParam().location);
    }
};

TEST_P(Responses, ReadTheSameHoweverTheBytesAreSplit)
{
    // One way that reads wrong is told; the others would mostly repeat it.
    for (const QList<QByteArray>& reads : arrivals(GetParam().bytes)) {
        SCOPED_TRACE(described(reads));
        // A fresh response for each way, so no state carries over from one way to the next.
        HTTPResponse response(Limit);
        State state = State::Reading;
        for (const QByteArray& read : reads)
            state = response.Add(read);
        expectRead(response, state);
        if (HasFailure())
            return;
    }
}

// ChunksUpToTheLimit sends hex 20 twice, 32 + 32 = 64 bytes, and completes; ChunksPastTheLimit
// follows 32 bytes with 21, 33 more, so it reaches 65 and is TooLarge before that chunk's data
// arrives. AnnouncedBodyPastTheLimit is TooLarge from its Content-Length of 65 alone.
// ContentLength stops at 5 bytes though more follow, RepeatedContentLength accepts the same value
// twice, ConflictingContentLengths rejects 14 against 5, and numbers past 64 bits are TooLarge
// rather than Malformed.
INSTANTIATE_TEST_SUITE_P(
    HTTPResponse, Responses,
    ::testing::Values(
        ResponseCase{"ContentLength", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello and more", false,
                     State::Complete, 200, "hello"},
        ResponseCase{"BodyCutShort", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhello", true, State::Reading},
        ResponseCase{"RunsToTheClose", "HTTP/1.0 404 Not Found\r\n\r\nNot here", true, State::Complete, 404,
                     "Not here"},
        ResponseCase{"Chunked",
                     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=1\r\nhello\r\n7\r\n, world\r\n0\r\n"
                     "Trailer: t\r\n\r\n",
                     false, State::Complete, 200, "hello, world"},
        ResponseCase{"BareLineBreaks", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", false, State::Complete, 200, "ok"},
        ResponseCase{"InterimAnswerSkipped", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx",
                     false, State::Complete, 200, "x"},
        ResponseCase{"Redirect", "HTTP/1.1 302 Found\r\nlocation: /moved.xml\r\nContent-Length: 0\r\n\r\n", false,
                     State::Complete, 302, "", "/moved.xml"},
        ResponseCase{"NoContent", "HTTP/1.1 204 No Content\r\n\r\n", false, State::Complete, 204},
        ResponseCase{"NotHTTP", "SSH-2.0-OpenSSH\r\n\r\n", false, State::Malformed},
        ResponseCase{"BadLength", "HTTP/1.1 200 OK\r\nContent-Length: lots\r\n\r\n", false, State::Malformed},
        ResponseCase{"BadChunkSize", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false,
                     State::Malformed},
        ResponseCase{"HeadPastTheLimit", "HTTP/1.1 200 OK\r\n" + QByteArray(Limit, 'h'), false, State::TooLarge},
        ResponseCase{"HeadAtTheLimit", headOf(Limit) + "ok", true, State::Complete, 200, "ok"},
        ResponseCase{"HeadEndingPastTheLimit", headOf(Limit + 1) + "ok", true, State::TooLarge},
        ResponseCase{"HeadWellPastTheLimit", headOf(Limit + 8) + "ok", true, State::TooLarge},
        ResponseCase{"ChunkSizeLineAtTheLimit", ChunkedHead + lineOf(Limit, "5;x=") + "hello\r\n0\r\n\r\n", false,
                     State::Complete, 200, "hello"},
        ResponseCase{"ChunkSizeLinePastTheLimit", ChunkedHead + lineOf(Limit + 1, "5;x=") + "hello\r\n0\r\n\r\n",
                     false, State::TooLarge},
        ResponseCase{"TrailerLineAtTheLimit", ChunkedHead + "5\r\nhello\r\n0\r\n" + lineOf(Limit, "T: ") + "\r\n",
                     false, State::Complete, 200, "hello"},
        ResponseCase{"TrailerLinePastTheLimit", ChunkedHead + "5\r\nhello\r\n0\r\n" + lineOf(Limit + 1, "T: ") + "\r\n",
                     false, State::TooLarge},
        ResponseCase{"AnnouncedBodyPastTheLimit", "HTTP/1.1 200 OK\r\nContent-Length: 65\r\n\r\n", false,
                     State::TooLarge},
        ResponseCase{"BodyPastTheLimit", "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(Limit + 1, 'b'), false,
                     State::TooLarge},
        ResponseCase{"ChunksPastTheLimit",
                     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n20\r\n" + QByteArray(32, 'c')
                         + "\r\n21\r\n",
                     false, State::TooLarge},
        ResponseCase{"BodyAtTheLimit", "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(Limit, 'b'), true, State::Complete, 200,
                     QByteArray(Limit, 'b')},
        ResponseCase{"ChunksUpToTheLimit",
                     "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n20\r\n" + QByteArray(32, 'c')
                         + "\r\n20 ;x\r\n" + QByteArray(32, 'C') + "\r\n0\r\n\r\n",
                     false, State::Complete, 200, QByteArray(32, 'c') + QByteArray(32, 'C')},
        ResponseCase{"HugeChunkSizeAfterAChunk",
                     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n7fffffffffffffff\r\n",
                     false, State::TooLarge},
        ResponseCase{"ChunkSizePast64Bits",
                     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n10000000000000005\r\n",
                     false, State::TooLarge},
        ResponseCase{"ChunkSizeWithPlus", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n+5\r\nhello\r\n0\r\n\r\n",
                     false, State::Malformed},
        ResponseCase{"ChunkSizeWithMinus", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n-0\r\n\r\n", false,
                     State::Malformed},
        ResponseCase{"ChunkSizeWithPrefix",
                     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0x5\r\nhello\r\n0\r\n\r\n", false,
                     State::Malformed},
        ResponseCase{"ChunksUnderAnotherCoding",
                     "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", false,
                     State::Malformed},
        ResponseCase{"ChunkedNotLast",
                     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked, gzip\r\n\r\n5\r\nhello\r\n0\r\n\r\n", false,
                     State::Malformed},
        ResponseCase{"AnotherCodingAlone", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nhello", true,
                     State::Malformed},
        ResponseCase{"RepeatedContentLength",
                     "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nhello and more", false,
                     State::Complete, 200, "hello"},
        ResponseCase{"ConflictingContentLengths",
                     "HTTP/1.1 200 OK\r\nContent-Length: 14\r\nContent-Length: 5\r\n\r\nhello and more", false,
                     State::Malformed},
        ResponseCase{"ContentLengthWithPlus", "HTTP/1.1 200 OK\r\nContent-Length: +5\r\n\r\nhello", false,
                     State::Malformed},
        ResponseCase{"ContentLengthPast64Bits", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n",
                     false, State::TooLarge}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
