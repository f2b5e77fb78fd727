#pragma once

#include <QIODevice>
#include <QString>
#include <memory>

#include "platform/files/WorkingFile.h"

namespace platform::files {

// Replacing a file whole, so that a failure, a full disk or a kill leaves either the old file or the
// complete new one. The new content is written to a working file in the target's folder (one without
// a name where the file system allows it), made durable, and renamed over the target in one step.

// Whether `path` (a link followed) is an existing file its user has protected from writing: no write
// permission for its owner, or none for this user. Such a file is never replaced.
bool IsProtected(const QString& path);

// The message that refuses the protected file `path`, naming it.
QString ProtectedMessage(const QString& path);

// A new file for `target`, put in its place by commit() only when it is complete and on disk: a
// failure, a full disk or a kill leaves the old file (or none) or the complete new one under the target's
// name, and no working file. A target that is a link is followed: the file it names is replaced in its
// own folder and the link stays. A protected target is refused. Destroyed without commit(), it removes
// its working file.
class FileReplacement {
  public:
    explicit FileReplacement(const QString& target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the working file; false with reason().
    bool open();
    // Where the new content is written, once open (a device that only appends).
    QIODevice& device();
    // Checks that every write reached the working file, syncs it and renames it over the target (which
    // it replaces with its permissions); false with reason(), the target as it was and the working file gone.
    bool commit();
    // Why open() or commit() failed, in the user's words ("o disco está cheio").
    const QString& reason() const { return reason_; }

  private:
    class Device;
    void discard();
    QString target_;
    QString file_;  // the file the target names, links followed
    WorkingFile working_;
    std::unique_ptr<Device> device_;
    QString reason_;
};

}  // namespace platform::files
