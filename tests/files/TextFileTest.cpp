/*
 * Checks TextFile, which collects lines written after Open and puts them in place of the target
 * file only when Commit succeeds. Each test works in its own folder and compares both the file's
 * bytes and the folder's listing afterwards, so a leftover working file shows up as an extra
 * entry. The third test runs its checks twice, once with unnamed working files and once with named
 * ones, switched through setUnnamedFiles. It also kills a child process in the middle of a write
 * to see what survives.
 */
#include <gtest/gtest.h>
#include <sys/file.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "platform/files/TextFile.h"
#include "support/MessageScript.h"

using platform::files::TextFile;

namespace {

// Returns a marker text when the file cannot be opened, so an absent file fails a content
// comparison instead of reading as empty bytes.
QByteArray read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "missing";
    return f.readAll();
}

// ASSERT_TRUE in a void helper returns only from the helper on failure, and the calling test goes
// on.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(TextFile, WritesWindows1252LinesEachEndedByCrLfAndReplacesTheTargetOnlyOnCommit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("SINT007.TXT");
    write(path, "old");
    TextFile file(path);
    ASSERT_TRUE(file.Open());
    file.WriteLine(QString::fromUtf8("Ação nº 1 €"));
    file.WriteLine(QString::fromUtf8("日本 \U0001F600"));
    file.WriteLine(QString());
    EXPECT_EQ(read(path), "old");
    ASSERT_TRUE(file.Commit());
    // Each line ends in CR LF, and the empty third line is written as a bare CR LF.
    EXPECT_EQ(read(path), QByteArray("A\xE7\xE3o n\xBA 1 \x80\r\n?? ?\r\n\r\n"));
    // Only the target remains, so no working file is left after Commit.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"SINT007.TXT"});
}

TEST(TextFile, LeavesNoPartialFileAndTheOldOneAsItWasWhenNotCommittedOrWhenTheFolderIsMissing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("A.TXT");
    write(path, "old");
    {
        TextFile file(path);
        ASSERT_TRUE(file.Open());
        // About 2.5 MB (20000 lines of 126 bytes with CR LF) is dropped when the object is
        // destroyed without Commit.
        for (int i = 0; i < 20000; ++i) file.WriteLine(QString(124, u'x'));
    }
    EXPECT_EQ(read(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"A.TXT"});

    TextFile missing(dir.filePath("no/such/folder/B.TXT"));
    EXPECT_FALSE(missing.Open());
    missing.WriteLine("x");
    EXPECT_FALSE(missing.Commit());
    // A failed Open must not create any of the missing folders.
    EXPECT_FALSE(QFile::exists(dir.filePath("no")));
}

// Both ways of writing (a file without a name, and the named one of file systems without them): a kill
// while writing leaves the earlier file and, once the folder is written again, nothing else; two writers
// at once each replace the file whole, neither removing the other's working file, nor a sweep a held one;
// a name of 255 characters is taken; a link is written through; a protected file is refused as it was.
TEST(TextFile, EitherWayAKillTwoWritersALongNameALinkAndAProtectedFile) {
    // A death-test child names the folder by its parent's pid, so both processes use the same
    // folder, and only the parent builds and checks it.
    const QString dir =
        QDir::tempPath() +
        QStringLiteral("/rt-textfile-%1/").arg(testsupport::inDeathTestChild() ? ::getppid() : ::getpid());
    const QString path = dir + "A.TXT";
    // Yields Open's result and writes the line only when Open succeeded; the comma expression
    // keeps the result true after the write.
    const auto escreve = [](TextFile& f, const QString& linha) {
        return f.Open() && (f.WriteLine(linha), true);
    };
    const auto arquivos = [&] { return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System); };
    for (const bool semNome : {true, false}) {
        SCOPED_TRACE(semNome ? "unnamed" : "named");
        platform::files::setUnnamedFiles(semNome);
        if (!testsupport::inDeathTestChild()) {
            QDir(dir).removeRecursively();
            QDir().mkpath(dir + "outra");
            write(path, "old");
        }
        EXPECT_EXIT(
            {
                TextFile f(path);
                if (f.Open())
                    for (int i = 0; i < 300; ++i) f.WriteLine(QString(1000, u'x'));
                ::kill(::getpid(), SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        if (testsupport::inDeathTestChild()) continue;
        EXPECT_EQ(read(path), "old");
        // With unnamed files only A.TXT remains; with named ones A.TXT remains plus the working
        // file the kill left behind.
        EXPECT_EQ(arquivos().size(), semNome ? 1 : 2);
        const int preso =
            ::open(QFile::encodeName(dir + ".~rt0123456789abcdef").constData(), O_CREAT | O_RDWR, 0600);
        ::flock(preso, LOCK_EX);
        // Both writers open before either commits, so the file holds the line of the later Commit.
        TextFile a(path), b(path);
        ASSERT_TRUE(escreve(a, "a") && escreve(b, "b"));
        EXPECT_TRUE(a.Commit());
        EXPECT_TRUE(b.Commit()) << b.Motivo().toStdString();
        EXPECT_EQ(read(path), "b\r\n");
        // The killed write's leftover is gone after these commits, while the locked working file
        // stays.
        EXPECT_EQ(arquivos(), (QStringList{".~rt0123456789abcdef", "A.TXT"}));
        ::close(preso);

        // 251 characters plus ".TXT" make a name of 255 characters.
        const QString longo = dir + QString(251, u'n') + ".TXT";
        ASSERT_TRUE(QFile::link(dir + "outra/B.TXT", dir + "B.TXT"));
        for (const QString& alvo : {longo, dir + "B.TXT"}) {
            TextFile f(alvo);
            EXPECT_TRUE(escreve(f, "c") && f.Commit()) << f.Motivo().toStdString();
        }
        EXPECT_EQ(read(longo), "c\r\n");
        EXPECT_EQ(QFileInfo(dir + "B.TXT").symLinkTarget(), dir + "outra/B.TXT");
        EXPECT_EQ(read(dir + "outra/B.TXT"), "c\r\n");
        EXPECT_EQ(QDir(dir + "outra").entryList(QDir::Files | QDir::Hidden), QStringList{"B.TXT"});
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        TextFile protegido(path);
        EXPECT_FALSE(escreve(protegido, "d"));
        EXPECT_EQ(protegido.Motivo(), "o arquivo está protegido contra gravação (somente leitura)");
        EXPECT_EQ(read(path), "b\r\n");
        // There are three entries: A.TXT, the long name and the link B.TXT. The working file that
        // close released has been removed by the later writes.
        EXPECT_EQ(arquivos().size(), 3);
    }
    platform::files::setUnnamedFiles(true);
    if (!testsupport::inDeathTestChild()) QDir(dir).removeRecursively();
}

}  // namespace
