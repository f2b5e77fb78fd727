/*
 * Copies a file to a new name without overwriting one, chaining steps that each return an error
 * number and stopping at the first failure.
 */
#include "platform/files/FileCopy.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/files/FailureReason.h"
#include "platform/files/WorkingFile.h"

namespace platform::files {

bool CopyNewFile(const QString& source, const QString& target, QString& reason) {
    const QFileInfo destino(target);
    // isSymLink catches a link whose target is missing, which exists() reports as absent.
    if (destino.exists() || destino.isSymLink()) {
        reason = FailureReason(destino.isDir() ? EISDIR : EEXIST);
        return false;
    }
    struct stat origem {};
    WorkingFile copia;
    int erro = ::stat(QFile::encodeName(source).constData(), &origem) == 0 ? 0 : errno;
    if (erro == 0) erro = copia.create(destino.absolutePath());
    if (erro == 0) erro = copia.copyFrom(source);
    // Keeps the source's permission bits and adds owner read and write, so a 0444 source gives a
    // 0644 copy.
    if (erro == 0 && ::fchmod(copia.fd(), (origem.st_mode & 07777) | S_IRUSR | S_IWUSR) != 0) erro = errno;
    if (erro == 0) erro = copia.publish(target, false);
    if (erro != 0) reason = FailureReason(erro);
    return erro == 0;
}

}  // namespace platform::files
