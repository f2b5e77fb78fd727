#pragma once

#include <QString>

namespace platform::files {

// A new file being written in a folder before it takes its name. Where the file system allows it the
// file has no name at all while it is written, so that a kill leaves nothing behind; elsewhere, and
// for a database engine that opens its files by name, it has a short hidden name of its own (".~rt" and
// 16 hexadecimal digits, however long the target's name), locked by its writer. Creating one first
// removes the named working files of its folder, and their companions (a database's journal), whose
// writer is gone; never one that a running writer, of this copy or another, holds.
class WorkingFile {
  public:
    WorkingFile() = default;
    // Removes the file unless it was published.
    ~WorkingFile();
    WorkingFile(const WorkingFile&) = delete;
    WorkingFile& operator=(const WorkingFile&) = delete;

    // Creates the empty file in `folder` (named when `named`); 0, or the system's error number.
    int create(const QString& folder, bool named = false);
    // Its descriptor, open for writing; -1 before create.
    int fd() const { return fd_; }
    // Its name, empty while it has none.
    const QString& path() const { return path_; }
    // Appends the bytes whole; 0, or the error number of the write that failed (a full disk, a size limit).
    int write(const char* data, qint64 size);
    // Appends the content of the file `source`; 0, or the error number of the read or write that failed.
    int copyFrom(const QString& source);
    // Makes the content durable and gives it the name `target`, in its folder, in one step: over the file
    // of that name, whose permissions it takes (`replace`), or only while no file has it. 0, or the error
    // number; the target is then as it was and this file still here.
    int publish(const QString& target, bool replace);
    // Removes the file, unless published.
    void discard();

  private:
    int fd_ = -1;
    QString folder_;
    QString path_;
};

// Whether new content may be written without a name; tests turn it off to try the named working files
// that file systems without unnamed files (a FAT drive, some network shares) get.
void setUnnamedFiles(bool allowed);

// Writes the file or folder at `path` to the disk (fsync); false when it cannot be opened or synced.
bool SyncToDisk(const QString& path);

// Keeps the current `file` as `backup`, replacing an older one in one step: a hard link under a
// working name renamed over it, or a synced copy where the file system has no links. False with the
// reason in `reason` otherwise; `file` is never touched.
bool KeepBackup(const QString& file, const QString& backup, QString& reason);

}  // namespace platform::files
