#include "platform/files/FileReplace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/files/FailureReason.h"

namespace platform::files {

namespace {

// The file that `path` names, following links (a link's own target may be relative to its folder); the
// path itself when it is no link.
QString FollowLinks(const QString& path) {
    QString atual = path;
    for (int i = 0; i < 40; ++i) {
        const QFileInfo info(atual);
        if (!info.isSymLink()) break;
        atual = info.symLinkTarget();
    }
    return atual;
}

const char Protegido[] = "está protegido contra gravação (somente leitura)";
// Told as its own cause, not as an error number.
constexpr int ArquivoProtegido = -1;

// Why `path` (links followed) cannot be replaced at all: 0 when it can, or is no file yet. Links in a
// circle are told, since the rename would replace the last of them.
int Impedimento(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return errno == ELOOP ? ELOOP : 0;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    return IsProtected(path) ? ArquivoProtegido : 0;
}

QString Motivo(int erro) {
    return erro == ArquivoProtegido ? QStringLiteral("o arquivo ") + QString::fromUtf8(Protegido)
                                    : FailureReason(erro);
}

}  // namespace

bool IsProtected(const QString& path) {
    const QByteArray nome = QFile::encodeName(path);
    struct stat st {};
    if (::stat(nome.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // By its mode, since the system lets its administrator write it whatever the mode says.
    return (st.st_mode & S_IWUSR) == 0 || (::access(nome.constData(), W_OK) != 0 && errno == EACCES);
}

QString ProtectedMessage(const QString& path) {
    return QStringLiteral("O arquivo ") + QDir::toNativeSeparators(path) + u' ' +
           QString::fromUtf8(Protegido) +
           QStringLiteral(
               " e não será substituído. Escolha outro nome ou outro local, ou retire a proteção.");
}

// The working file, written in blocks by the system's own calls so that a failed write keeps its exact
// cause (a full disk, a size limit).
class FileReplacement::Device : public QIODevice {
  public:
    explicit Device(WorkingFile* file) : file_(file) {
        if (file_) open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // The first write's failure (an error number), 0 while every byte went out.
    int failure() const { return failure_; }
    // Writes what is held; true when the file got every byte.
    bool writeOut() {
        if (failure_ == 0 && file_) failure_ = file_->write(held_.constData(), held_.size());
        held_.resize(0);
        return failure_ == 0;
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        if (failure_ != 0) return -1;
        held_.append(data, len);
        if (held_.size() >= Block && !writeOut()) return -1;
        return len;
    }

  private:
    static constexpr qsizetype Block = 256 * 1024;
    WorkingFile* file_;
    int failure_ = 0;
    QByteArray held_;
};

FileReplacement::FileReplacement(const QString& target) : target_(target) {}

FileReplacement::~FileReplacement() { discard(); }

QIODevice& FileReplacement::device() {
    // Before open (or after a failed one) a device that takes nothing.
    if (!device_) device_ = std::make_unique<Device>(nullptr);
    return *device_;
}

void FileReplacement::discard() {
    device_.reset();
    working_.discard();
}

bool FileReplacement::open() {
    discard();
    file_ = FollowLinks(target_);
    int erro = Impedimento(file_);
    if (erro == 0) erro = working_.create(QFileInfo(file_).absolutePath());
    if (erro != 0) {
        reason_ = Motivo(erro);
        return false;
    }
    device_ = std::make_unique<Device>(&working_);
    return true;
}

bool FileReplacement::commit() {
    if (!device_ || working_.fd() < 0) {
        if (reason_.isEmpty()) reason_ = FailureReason(ENOENT);
        return false;
    }
    int erro = device_->writeOut() ? Impedimento(file_) : device_->failure();
    if (erro == 0) erro = working_.publish(file_, true);
    if (erro != 0) reason_ = Motivo(erro);
    discard();
    return erro == 0;
}

}  // namespace platform::files
