#include "platform/files/WorkingFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/FailureReason.h"

namespace platform::files {

namespace {

constexpr char Prefixo[] = ".~rt";
constexpr qsizetype Tamanho = sizeof Prefixo - 1 + 16;
// A clash of two random names is retried; this many in a row means something else is wrong.
constexpr int Tentativas = 100;

bool semNome = true;

QByteArray Nativo(const QString& path) { return QFile::encodeName(path); }

QString NovoNome(const QString& folder) {
    return folder + u'/' + QLatin1String(Prefixo) +
           QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
}

// Removes the working file at `path` when no writer holds its lock, and only that very file.
void RemoveAbandoned(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat aberto {};
    struct stat nome {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &aberto) == 0 &&
        ::lstat(path.constData(), &nome) == 0 && aberto.st_dev == nome.st_dev && aberto.st_ino == nome.st_ino)
        ::unlink(path.constData());
    ::close(fd);
}

void RemoveAbandonedFiles(const QString& folder) {
    const QByteArray pasta = Nativo(folder) + '/';
    QList<QByteArray> nomes;
    if (DIR* dir = ::opendir(pasta.constData())) {
        while (const dirent* e = ::readdir(dir))
            if (std::strncmp(e->d_name, Prefixo, sizeof Prefixo - 1) == 0) nomes << QByteArray(e->d_name);
        ::closedir(dir);
    }
    for (const QByteArray& nome : nomes)
        if (nome.size() == Tamanho) RemoveAbandoned(pasta + nome);
    // A companion goes once its file is gone.
    for (const QByteArray& nome : nomes)
        if (nome.size() > Tamanho && ::access((pasta + nome.left(Tamanho)).constData(), F_OK) != 0)
            ::unlink((pasta + nome).constData());
}

// Gives the unnamed file `fd` the name `to`; 0 or the error number (EEXIST when the name is taken).
int LinkUnnamed(int fd, const QByteArray& to) {
    if (::linkat(fd, "", AT_FDCWD, to.constData(), AT_EMPTY_PATH) == 0) return 0;
    if (errno == EEXIST) return errno;
    // Without the privilege that the direct link needs, through the process's own view of the file.
    char proprio[32];
    std::snprintf(proprio, sizeof proprio, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, proprio, AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Moves `from` to `to` in one step, only while `to` does not exist; 0 or the error number.
int RenameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without that rename: a hard link refuses an existing name just as well.
    if (::link(from.constData(), to.constData()) != 0) return errno;
    ::unlink(from.constData());
    return 0;
}

}  // namespace

void setUnnamedFiles(bool allowed) { semNome = allowed; }

WorkingFile::~WorkingFile() { discard(); }

void WorkingFile::discard() {
    // Unlinked before the lock goes with the descriptor, so that no sweep sees it unlocked.
    if (!path_.isEmpty()) ::unlink(Nativo(path_).constData());
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
}

int WorkingFile::create(const QString& folder, bool named) {
    discard();
    folder_ = folder;
    RemoveAbandonedFiles(folder);
    if (!named && semNome && ::access("/proc/self/fd", X_OK) == 0) {
        fd_ = ::open(Nativo(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // Locked too: it is named for a moment before its rename.
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_EX);
            return 0;
        }
        // Unnamed files unknown to the file system (or to an old kernel, which takes the folder itself).
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    }
    for (int i = 0; i < Tentativas; ++i) {
        const QString path = NovoNome(folder);
        const int fd = ::open(Nativo(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return errno;
        }
        // A sweep that opened it before the lock was taken may have removed it: then another name.
        struct stat st {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        path_ = path;
        return 0;
    }
    return EEXIST;
}

int WorkingFile::write(const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, std::size_t(size));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        data += n;
        size -= n;
    }
    return 0;
}

int WorkingFile::copyFrom(const QString& source) {
    const int from = ::open(Nativo(source).constData(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return errno;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    int erro = 0;
    for (;;) {
        const ssize_t n = ::read(from, buffer.data(), std::size_t(buffer.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || (erro = write(buffer.constData(), n)) != 0) {
            if (n < 0) erro = errno;
            break;
        }
    }
    ::close(from);
    return erro;
}

int WorkingFile::publish(const QString& target, bool replace) {
    if (fd_ < 0) return EBADF;
    const QByteArray alvo = Nativo(target);
    struct stat antigo {};
    if (replace && ::stat(alvo.constData(), &antigo) == 0) ::fchmod(fd_, antigo.st_mode & 07777);
    if (::fsync(fd_) != 0) return errno;
    // Held open across the rename, so that the replaced file's space is freed after it, not in the moment
    // the new file has its working name.
    const int anterior = replace ? ::open(alvo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    int erro = 0;
    if (path_.isEmpty() && !replace) {
        erro = LinkUnnamed(fd_, alvo);
    } else {
        for (int i = 0; path_.isEmpty() && i < Tentativas; ++i) {
            const QString nome = NovoNome(folder_);
            erro = LinkUnnamed(fd_, Nativo(nome));
            if (erro == 0) path_ = nome;
            if (erro != EEXIST) break;
        }
        if (erro == 0 && replace)
            erro = ::rename(Nativo(path_).constData(), alvo.constData()) == 0 ? 0 : errno;
        else if (erro == 0)
            erro = RenameNoReplace(Nativo(path_), alvo);
    }
    if (anterior >= 0) ::close(anterior);
    if (erro != 0) return erro;
    path_.clear();
    discard();
    SyncToDisk(folder_);
    return 0;
}

bool SyncToDisk(const QString& path) {
    const int fd = ::open(Nativo(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool KeepBackup(const QString& file, const QString& backup, QString& reason) {
    const int origem = ::open(Nativo(file).constData(), O_RDONLY | O_CLOEXEC);
    if (origem < 0) {
        reason = FailureReason(errno);
        return false;
    }
    // Held while the file has a second name under a working name, so that no sweep takes that name.
    ::flock(origem, LOCK_SH);
    const QString pasta = QFileInfo(backup).absolutePath();
    QByteArray nome;
    int erro = EEXIST;
    for (int i = 0; erro == EEXIST && i < Tentativas; ++i) {
        nome = Nativo(NovoNome(pasta));
        erro = ::link(Nativo(file).constData(), nome.constData()) == 0 ? 0 : errno;
    }
    if (erro == 0) {
        erro = ::rename(nome.constData(), Nativo(backup).constData()) == 0 ? 0 : errno;
        // A backup that already is this very file makes the rename do nothing, leaving the working name.
        ::unlink(nome.constData());
    } else {
        // A file system without links: a copy.
        WorkingFile copia;
        erro = copia.create(pasta);
        if (erro == 0) erro = copia.copyFrom(file);
        if (erro == 0) erro = copia.publish(backup, true);
    }
    ::close(origem);
    if (erro != 0) {
        reason = FailureReason(erro);
        return false;
    }
    SyncToDisk(pasta);
    return true;
}

}  // namespace platform::files
