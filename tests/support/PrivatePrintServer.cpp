#include "PrivatePrintServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <csignal>
#include <memory>
#include <stdexcept>

#include <sys/prctl.h>

namespace {

// Far beyond what starting, or a command, takes on a loaded machine.
constexpr int StartSeconds = 30;
constexpr int CommandMilliseconds = 30'000;
constexpr int StopMilliseconds = 10'000;

void writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The CUPS daemon and its administration commands sit in the system's
// folder for them, which a user's PATH may leave out.
QString cupsProgram(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty())
        return found;
    const QString system = QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"});
    return system.isEmpty() ? name : system;
}

std::string attributeText(ipp_attribute_t* attribute)
{
    char text[1024];
    ippAttributeString(attribute, text, sizeof text);
    return text;
}

}  // namespace

PrivatePrintServer::PrivatePrintServer()
{
    writeConfiguration();
    // The daemon ends with the test process, even one ended by a hang guard.
    daemon_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    daemon_.setProcessChannelMode(QProcess::ForwardedChannels);
    daemon_.start(cupsProgram("cupsd"), {"-f", "-c", path("cupsd.conf"), "-s", path("cups-files.conf")});
    if (!daemon_.waitForStarted(CommandMilliseconds))
        throw std::runtime_error("cupsd does not start: " + daemon_.errorString().toStdString());
    waitUntilListening();
    // libcups keeps the server it first used: it is told of this one.
    cupsSetServer(socket_.toLocal8Bit().constData());
}

PrivatePrintServer::~PrivatePrintServer()
{
    Stop();
    // Back to the server named by the environment as it was.
    cupsSetServer(nullptr);
}

void PrivatePrintServer::writeConfiguration() const
{
    writeFile(path("cupsd.conf"), "Listen " + socket_ + "\n"
                                  "LogLevel warn\nBrowsing No\nWebInterface No\n"
                                  "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                  "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
    QString files = "ServerRoot " + folder_.path() + "\nFileDevice Yes\n";
    for (const char* folder : {"RequestRoot", "CacheDir", "StateDir", "TempDir"}) {
        QDir().mkpath(path(folder));
        files += QString("%1 %2\n").arg(folder, path(folder));
    }
    for (const char* log : {"AccessLog", "ErrorLog", "PageLog"})
        files += QString("%1 %2\n").arg(log, path(log));
    writeFile(path("cups-files.conf"), files);
}

void PrivatePrintServer::waitUntilListening()
{
    const QDeadlineTimer deadline(StartSeconds * 1000);
    while (!QFileInfo::exists(socket_)) {
        if (daemon_.state() == QProcess::NotRunning || deadline.hasExpired())
            throw std::runtime_error("cupsd is not listening:\n" + log());
        QThread::msleep(20);
    }
}

std::string PrivatePrintServer::log() const
{
    QFile file(path("ErrorLog"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(no log)";
}

void PrivatePrintServer::AddQueue(const QString& name)
{
    // A raw queue on a file: the document goes out as it was sent. The
    // queue is stopped, so that its jobs wait to be read.
    Run("lpadmin", {"-p", name, "-E", "-v", "file://" + path(name + ".out"), "-m", "raw"});
    Run("cupsdisable", {name});
}

void PrivatePrintServer::Run(const QString& program, const QStringList& arguments)
{
    QProcess command;
    command.setProcessChannelMode(QProcess::MergedChannels);
    command.start(cupsProgram(program), arguments);
    const bool finished = command.waitForFinished(CommandMilliseconds);
    if (!finished || command.exitStatus() != QProcess::NormalExit || command.exitCode() != 0)
        throw std::runtime_error((program + " " + arguments.join(' ')).toStdString() +
                                 " failed: " + command.readAll().toStdString());
}

void PrivatePrintServer::Stop()
{
    if (daemon_.state() == QProcess::NotRunning)
        return;
    daemon_.terminate();
    if (!daemon_.waitForFinished(StopMilliseconds)) {
        daemon_.kill();
        daemon_.waitForFinished(StopMilliseconds);
    }
}

std::vector<PrivatePrintServer::Job> PrivatePrintServer::Jobs(const QString& queue) const
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    const QByteArray uri = "ipp://localhost/printers/" + queue.toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"),
                                                                &ippDelete);
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING)
        throw std::runtime_error(std::string("cannot list the jobs: ") + cupsLastErrorString());
    std::vector<Job> jobs = jobsIn(*response);
    for (Job& job : jobs) {
        const QString id = QString::fromStdString(job.attributes.at("job-id"));
        job.document = QString("%1/d%2-001").arg(DocumentFolder()).arg(id, 5, '0').toStdString();
    }
    return jobs;
}

std::vector<PrivatePrintServer::Job> PrivatePrintServer::jobsIn(ipp_t& response)
{
    // The attributes of one job follow those of the one before, after an
    // attribute without a name.
    std::vector<Job> jobs(1);
    for (ipp_attribute_t* attribute = ippFirstAttribute(&response); attribute;
         attribute = ippNextAttribute(&response)) {
        if (!ippGetName(attribute))
            jobs.emplace_back();
        else if (ippGetGroupTag(attribute) == IPP_TAG_JOB)
            jobs.back().attributes[ippGetName(attribute)] = attributeText(attribute);
    }
    std::erase_if(jobs, [](const Job& job) { return job.attributes.empty(); });
    return jobs;
}
