#include "PdfFile.h"

#include "FileOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

namespace fw {
namespace {

// No deeper than the system itself follows symlinks.
constexpr int MaxSymlinks = 40;
// The ending that makes the name of a file beside another one's own: a dot
// and six random letters or digits.
constexpr int EndingLength = 7;
constexpr int BesideAttempts = 100;

// Where a file's bytes end up: the file a symlink points to, so that the
// symlink stays, though that file need not exist yet.
QByteArray followSymlinks(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < MaxSymlinks && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return QFile::encodeName(file.filePath());
}

// The name cut to at most the bytes given, never within a letter's UTF-8
// bytes.
QByteArray cutToLength(const QByteArray& name, qsizetype length)
{
    qsizetype end = std::clamp<qsizetype>(length, 0, name.size());
    while (end > 0 && end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.left(end);
}

QByteArray randomEnding()
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray ending(".");
    while (ending.size() < EndingLength)
        ending += Letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof Letters - 1))];
    return ending;
}

// A name for a new file in the folder of the path, where a rename can put
// it in the path's place: the path's own name with a random ending, the
// name cut short where the folder takes no name that long.
QByteArray besideName(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : path.left(std::max<qsizetype>(slash, 1));
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    const QByteArray name = path.mid(slash + 1);
    return path.left(slash + 1) + cutToLength(name, (longest > 0 ? longest : NAME_MAX) - EndingLength)
           + randomEnding();
}

// The file itself, to be written as it stands. A FIFO no one reads, or a
// socket, is not waited on but refused (ENXIO).
int openInPlace(const QByteArray& path)
{
    const int descriptor = ::open(path.constData(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (descriptor >= 0)
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

}  // namespace

PdfFile::PdfFile(const QPrinter& printer) : printer_(printer) {}

PdfFile::~PdfFile() { discardBeside(); }

std::string PdfFile::Open()
{
    target_ = followSymlinks(printer_.outputFileName());
    const int descriptor = openDescriptor();
    if (descriptor < 0)
        return failure("could not be written", errno);
    output_ = std::make_unique<FileOutput>(descriptor);
    writer_ = std::make_unique<QPdfWriter>(output_.get());
    writer_->setResolution(printer_.resolution());
    writer_->setPageLayout(printer_.pageLayout());
    writer_->setPdfVersion(printer_.pdfVersion());
    writer_->setTitle(printer_.docName());
    writer_->setCreator(printer_.creator());
    return {};
}

// A new file beside a regular file or none, or, where the folder takes no
// new file but lets its files be written, the regular file itself; anything
// else is written as it stands. -1, errno telling why, where none can be.
int PdfFile::openDescriptor()
{
    struct stat standing {};
    if (::stat(target_.constData(), &standing) != 0)
        return errno == ENOENT ? openBeside(std::nullopt) : -1;
    if (!S_ISREG(standing.st_mode))
        return openInPlace(target_);
    const int beside = openBeside(standing.st_mode & 0777);
    return beside >= 0 || errno != EACCES ? beside : openInPlace(target_);
}

// A new file that is to take the place of the earlier file, with its
// permissions; where there is none, with those of any new file.
int PdfFile::openBeside(std::optional<mode_t> earlierMode)
{
    for (int attempt = 0; attempt < BesideAttempts; ++attempt) {
        const QByteArray name = besideName(target_);
        // Until its permissions are those of the earlier file, the new file
        // is the writer's alone.
        const int descriptor
            = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, earlierMode ? 0600 : 0666);
        if (descriptor >= 0) {
            beside_ = name;
            if (earlierMode)
                ::fchmod(descriptor, *earlierMode);
            return descriptor;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

std::string PdfFile::Commit()
{
    // The PDF writer never looks at what its writes return: the first that
    // failed, up to the last, is the one to go by.
    int failed = output_->Finish(!beside_.isEmpty());
    if (!failed && !beside_.isEmpty())
        failed = replaceTarget();
    discardBeside();
    return failed ? failure("could not be written whole", failed) : std::string();
}

// Puts the file beside in the target's place. 0 once it has taken it;
// otherwise the errno of why not.
int PdfFile::replaceTarget()
{
    if (::rename(beside_.constData(), target_.constData()) != 0)
        return errno;
    beside_.clear();
    return 0;
}

void PdfFile::discardBeside()
{
    if (!beside_.isEmpty())
        ::unlink(beside_.constData());
    beside_.clear();
}

std::string PdfFile::failure(const std::string& what, int error) const
{
    return "The file \"" + printer_.outputFileName().toStdString() + "\" " + what + ": "
           + std::generic_category().message(error);
}

}  // namespace fw
