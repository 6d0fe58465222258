#pragma once

#include "ScopedVariable.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

#include <cups/ipp.h>

// A CUPS print server of the test's own: a daemon listening only on a socket
// in a temporary folder, with no queue until the test adds one. While it
// lives, the test process and the commands it runs talk to it and to no
// other server. It ends with the object, or with the test process.
class PrivatePrintServer {
public:
    // A job as the server holds it: its attributes as text, such as
    // "copies" = "2", and the document it was sent.
    struct Job {
        std::map<std::string, std::string> attributes;
        std::string document;
    };

    // Throws std::runtime_error, with the daemon's log, when it cannot start.
    PrivatePrintServer();
    ~PrivatePrintServer();
    PrivatePrintServer(const PrivatePrintServer&) = delete;
    PrivatePrintServer& operator=(const PrivatePrintServer&) = delete;

    // Adds a queue that takes jobs and keeps them unprinted, to be read.
    void AddQueue(const QString& name);
    // Runs a CUPS command on this server, such as cupsreject; throws
    // std::runtime_error when it fails.
    void Run(const QString& program, const QStringList& arguments);
    void Stop();
    // Every job sent to the queue, oldest first.
    std::vector<Job> Jobs(const QString& queue) const;
    // Where the server keeps the documents of its jobs.
    QString DocumentFolder() const { return path("RequestRoot"); }

private:
    static std::vector<Job> jobsIn(ipp_t& response);
    void writeConfiguration() const;
    void waitUntilListening();
    std::string log() const;
    QString path(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
    QString socket_ = path("cups.sock");
    QProcess daemon_;
    ScopedVariable server_{"CUPS_SERVER", socket_.toLocal8Bit()};
};
