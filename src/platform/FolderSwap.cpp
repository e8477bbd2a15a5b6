#include "platform/FolderSwap.h"

#include "engine/Engine.h"

#include <QDir>
#include <QUuid>

#include <condition_variable>
#include <deque>
#include <set>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace korvi::platform {
namespace {

QString asidePath(const QString& path) { return path + ".new"; }
QString retiredPath(const QString& path) { return path + ".old"; }
QString sweptPrefix(const QString& path) { return QFileInfo(path).fileName() + ".swept-"; }

/// Deletes retired copies away from the main thread: freeing the blocks of a few hundred small files takes
/// longer than writing them. It waits for the last of them when it goes, with the engine.
class Sweeper {
public:
    Sweeper() = default;
    Sweeper(const Sweeper&) = delete;
    Sweeper& operator=(const Sweeper&) = delete;

    ~Sweeper() {
        if (!worker_) return;
        if (getpid() != owner_) { // a forked copy, whose worker stayed behind in the parent
            static_cast<void>(worker_.release());
            return;
        }
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        worker_->join();
    }

    /// The folder is no one's any more.
    void sweep(const QString& folder) {
        if (worker_ && getpid() != owner_) { // a forked copy: its parent's worker and lock are out of reach
            QDir(folder).removeRecursively();
            return;
        }
        {
            const std::scoped_lock lock(mutex_);
            queue_.push_back(folder);
        }
        if (!worker_) {
            owner_ = getpid();
            worker_ = std::make_unique<std::thread>([this] { work(); });
        }
        wake_.notify_one();
    }

    void awaitIdle() {
        if (!worker_ || getpid() != owner_) return;
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

    /// What a run that ended early left to sweep. True once a run for each folder.
    bool firstVisit(const QString& path) { return visited_.insert(path).second; }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            const QString folder = queue_.front();
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            QDir(folder).removeRecursively();
            lock.lock();
            busy_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<QString> queue_;
    bool stopping_ = false;
    bool busy_ = false;
    std::unique_ptr<std::thread> worker_;
    pid_t owner_ = 0;
    std::set<QString> visited_;
};

Sweeper& sweeper() { return engine().service<Sweeper>(); }

/// After the swap the retired copy only costs space, so it goes under a name of its own and is swept later.
void retire(const QString& path) {
    const QString swept =
        QFileInfo(path).dir().filePath(sweptPrefix(path) + QUuid::createUuid().toString(QUuid::Id128));
    if (QDir().rename(retiredPath(path), swept)) sweeper().sweep(swept);
}

template <class Action>
bool withDescriptor(const QString& path, int flags, const Action& action) {
    const int descriptor = open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    const bool done = action(descriptor);
    return close(descriptor) == 0 && done;
}

bool syncFolder(const QString& path) {
    return withDescriptor(path, O_RDONLY | O_DIRECTORY, [](int folder) { return fsync(folder) == 0; });
}

/// A sync for each file would cost a journal commit each. Instead all files start on their way to the disk,
/// are awaited together, and the folders' syncs commit them at once.
bool writeDurably(const QString& root, const FolderContent& content) {
    bool ok = QDir().mkpath(root);
    for (const QString& folder : content.folders) ok = ok && QDir().mkpath(root + '/' + folder);
    for (const auto& entry : content.files) {
        ok = ok && withDescriptor(root + '/' + entry.first, O_WRONLY | O_CREAT | O_TRUNC, [&](int file) {
                 const QByteArray& bytes = entry.second;
                 return write(file, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
             });
    }
    for (const unsigned stage : {SYNC_FILE_RANGE_WRITE, SYNC_FILE_RANGE_WAIT_BEFORE}) {
        const auto flush = [stage](int file) { return sync_file_range(file, 0, 0, stage) == 0 || errno == ENOSYS; };
        for (const auto& entry : content.files) ok = ok && withDescriptor(root + '/' + entry.first, O_RDONLY, flush);
    }
    for (const QString& folder : content.folders) ok = ok && syncFolder(root + '/' + folder);
    return ok && syncFolder(root);
}

} // namespace

void recoverFolder(const QString& path) {
    if (!QFileInfo::exists(path)) QDir().rename(retiredPath(path), path); // cut off between the two renames
    QDir(retiredPath(path)).removeRecursively();
    QDir(asidePath(path)).removeRecursively();
    if (!sweeper().firstVisit(path)) return;
    const QDir parent = QFileInfo(path).dir();
    for (const QString& name : parent.entryList({sweptPrefix(path) + '*'}, QDir::Dirs | QDir::Hidden))
        sweeper().sweep(parent.filePath(name));
}

void awaitSweeps() { sweeper().awaitIdle(); }

bool replaceFolder(const QString& path, const FolderContent& content) {
    recoverFolder(path);
    const bool replaced = writeDurably(asidePath(path), content) &&
                          (!QFileInfo::exists(path) || QDir().rename(path, retiredPath(path))) &&
                          QDir().rename(asidePath(path), path) && syncFolder(QFileInfo(path).path());
    if (replaced)
        retire(path);
    else
        Log::error("Could not write " + path);
    recoverFolder(path);
    return replaced;
}

} // namespace korvi::platform
