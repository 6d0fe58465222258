#include "RunningCopy.h"

#include "ReplacementFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fw {
namespace {

// How long a later start waits for the running copy to answer, and between
// its tries while that copy is still making its socket.
constexpr int AnswerWait = 3000;
constexpr int RetryPause = 50;
const QByteArray CameToTheFront = "front\n";

QString programName() { return QCoreApplication::applicationName().toLower(); }

// The lock's and the socket's name: short, and the same for every start on
// one settings file.
QString meetingName(const FolderItem& settingsFile)
{
    // The file a save replaces, every symlink on its way resolved, also
    // where it or its folder does not exist yet (the first start makes
    // them): every way to one file names it alike, byte for byte.
    std::error_code unresolved;
    const std::filesystem::path file = ReplacementFile::FinalTarget(settingsFile.Path());
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, unresolved);
    const QByteArray path = QByteArray::fromStdString((unresolved ? file : resolved).native());
    return programName() + '-' + QCryptographicHash::hash(path, QCryptographicHash::Sha256).left(8).toHex();
}

// A folder of this user's that no one else may enter (another user could
// otherwise squat the name or bring the window up), where a socket of this
// name fits the system's limit on its path.
bool suitsMeeting(const QString& folder, const QString& name)
{
    struct stat status {};
    const QByteArray path = QFile::encodeName(folder);
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
           && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0
           && QFile::encodeName(folder + '/' + name).size() < static_cast<qsizetype>(sizeof(sockaddr_un{}.sun_path));
}

// The session's runtime folder or else one of the user's own in the
// temporary folder; nothing where neither suits.
std::optional<QString> meetingFolder(const QString& name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && suitsMeeting(runtime, name))
        return runtime;
    // Qt gives no temporary folder where $TMPDIR names none that exists.
    const QString temporary = QDir::tempPath();
    if (temporary.isEmpty())
        return std::nullopt;
    const QString own = temporary + '/' + programName() + '-' + QString::number(::geteuid());
    // Made only where nothing stands yet; whatever stands there is then checked.
    ::mkdir(QFile::encodeName(own).constData(), S_IRWXU);
    if (suitsMeeting(own, name))
        return own;
    return std::nullopt;
}

enum class Lock { Taken, HeldElsewhere, Unavailable };

// The system drops the lock when the process ends, however it ends.
Lock tryLock(int lockFile)
{
    if (::flock(lockFile, LOCK_EX | LOCK_NB) == 0)
        return Lock::Taken;
    return errno == EWOULDBLOCK ? Lock::HeldElsewhere : Lock::Unavailable;
}

int remaining(const QDeadlineTimer& deadline) { return static_cast<int>(deadline.remainingTime()); }

// True once the running copy has answered that it came to the front.
bool askToComeToTheFront(const QString& socketPath, const QDeadlineTimer& deadline)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(remaining(deadline)))
        return false;
    while (!socket.canReadLine() && socket.waitForReadyRead(remaining(deadline))) {
    }
    return socket.canReadLine() && socket.readLine() == CameToTheFront;
}

}  // namespace

RunningCopy::RunningCopy(const FolderItem& settingsFile)
{
    const QString name = meetingName(settingsFile);
    if (const std::optional<QString> folder = meetingFolder(name))
        meet(*folder + '/' + name);
}

void RunningCopy::meet(const QString& socketPath)
{
    lockFile_ = ::open(QFile::encodeName(socketPath + ".lock").constData(),
                       O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (lockFile_ < 0)
        return;
    const QDeadlineTimer deadline(AnswerWait);
    // The running copy may be between taking the lock and listening, or
    // end meanwhile and leave the lock to this start.
    for (;;) {
        switch (tryLock(lockFile_)) {
        case Lock::Taken:
            return listen(socketPath);
        case Lock::Unavailable:
            return;
        case Lock::HeldElsewhere:
            break;
        }
        if (askToComeToTheFront(socketPath, deadline)) {
            start_ = Start::Again;
            return;
        }
        if (deadline.hasExpired()) {
            start_ = Start::AgainUnanswered;
            return;
        }
        QThread::msleep(RetryPause);
    }
}

RunningCopy::~RunningCopy()
{
    // The socket goes while the lock is still held: the start that takes the
    // lock next makes its own socket at the same path.
    server_.reset();
    if (lockFile_ >= 0)
        ::close(lockFile_);
}

void RunningCopy::listen(const QString& socketPath)
{
    server_ = std::make_unique<QLocalServer>();
    // A copy that was killed left its socket behind. Only the holder of the
    // lock removes it, so never one another copy listens on.
    QLocalServer::removeServer(socketPath);
    QObject::connect(server_.get(), &QLocalServer::newConnection, [this] { answerLaterStarts(); });
    server_->listen(socketPath);
}

void RunningCopy::answerLaterStarts()
{
    while (QLocalSocket* later = server_->nextPendingConnection()) {
        QObject::connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
        if (StartedAgain)
            StartedAgain();
        // A start that has given up waiting is gone; the answer is then lost.
        later->write(CameToTheFront);
        later->disconnectFromServer();
        if (later->state() == QLocalSocket::UnconnectedState)
            later->deleteLater();
    }
}

}  // namespace fw
