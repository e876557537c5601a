/*
 * Hands file writes from the calling thread to one worker thread and brings the outcomes back. A
 * job waits in one queue until the worker takes it, makes its bytes and writes them; its outcome
 * then goes to a second queue, emptied from the event loop or by finish(). One mutex guards both
 * queues and the two flags.
 */
#include "accounts/HistoryWriter.h"

#include <QFileInfo>

#include "platform/Errors.h"
#include "platform/TextFile.h"

namespace accounts {

// thread_ is declared last in the class, so the mutex, conditions and queues exist before run()
// uses them.
HistoryWriter::HistoryWriter() : thread_([this] { run(); }) {}

HistoryWriter::~HistoryWriter() {
    finish();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

// A replaced job's done is dropped and never runs. A job being written has left the queue already,
// so it ends as usual and the new one follows it.
void HistoryWriter::write(const QString& path, std::function<QByteArray()> bytes, Done done) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    {
        const std::lock_guard lock(mutex_);
        // The newer lines of a file hold all the older ones did: only the newest is written.
        std::erase_if(waiting_, [&](const Job& job) { return job.absolutePath == absolute; });
        waiting_.push_back({path, absolute, std::move(bytes), std::move(done)});
    }
    wake_.notify_one();
}

void HistoryWriter::finish() {
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return !writing_ && waiting_.empty(); });
    }
    deliver();
}

void HistoryWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, with nothing left
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        QString failure;
        try {
            platform::writeBytes(job.absolutePath, job.bytes());
        } catch (const platform::FileCreateError& e) {
            const platform::FileCreateError named(job.path, e.reason());
            failure = e.reason().isEmpty() ? named.message() : named.message() + u'\n' + e.reason();
        }
        job.bytes = nullptr;  // the lines it holds are freed here, not on the window's thread
        lock.lock();
        // Queued before writing_ turns false, under the same lock, so a finish() that wakes finds
        // this done to run.
        endedJobs_.push_back({failure, std::move(job.done)});
        writing_ = false;
        ended_.notify_all();
        QMetaObject::invokeMethod(
            &context_, [this] { deliver(); }, Qt::QueuedConnection);
    }
}

void HistoryWriter::deliver() {
    for (;;) {
        Ended ended;
        {
            const std::lock_guard lock(mutex_);
            if (endedJobs_.empty()) return;
            ended = std::move(endedJobs_.front());
            endedJobs_.pop_front();
        }
        // Called without the mutex, so a done may itself call write().
        if (ended.done) ended.done(ended.failure);
    }
}

}  // namespace accounts
