#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace accounts {

// Writes whole history files on a thread of its own, so that a long history is neither made into
// bytes nor written on the window's thread. Files are written in the order given, each through a
// temporary file as platform::writeBytes does; a write given while an older one of the same file
// still waits replaces it, since it holds all of that one and more.
class HistoryWriter {
public:
    // failure: empty when the file was written; else the message and the system's reason.
    using Done = std::function<void(const QString& failure)>;

    HistoryWriter();
    // Waits for every write, as finish() does.
    ~HistoryWriter();
    HistoryWriter(const HistoryWriter&) = delete;
    HistoryWriter& operator=(const HistoryWriter&) = delete;

    // bytes makes the file's content, on the writer's thread. path is taken from the working
    // directory of this moment and named as given in a failure's message. done runs on the
    // thread that made the writer, from its event loop or from finish().
    void write(const QString& path, std::function<QByteArray()> bytes, Done done);
    // Waits until every write given has ended, then runs the done of each that has not run yet.
    void finish();

private:
    struct Job {
        QString path;  // as given
        QString absolutePath;
        std::function<QByteArray()> bytes;
        Done done;
    };
    struct Ended {
        QString failure;
        Done done;
    };
    void run();
    void deliver();

    mutable std::mutex mutex_;
    std::condition_variable wake_;   // a job came, or the writer ends
    std::condition_variable ended_;  // a job ended
    std::deque<Job> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::deque<Ended> endedJobs_;
    QObject context_;  // delivers the ends on the writer's own thread
    std::thread thread_;
};

}  // namespace accounts
