/*
 * Rebuilds an old SQLite database in the layout of a template file without losing rows. Reconstroi
 * first runs the guards: the instance lock on the folder, then any open connection on either file.
 * It checks the old file, reads the column lists of both files with LeEstrutura and lets Recusas
 * refuse mismatches before anything is written. It then fills a working copy of the template
 * through TransportaTabelas, checks it, keeps a backup and publishes the copy over the target.
 * PedidoMovimento and PedidoCadastro build the two requests the program runs.
 */
#include "utilities/Reconstrucao.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/OpenFiles.h"
#include "platform/db/TableNames.h"
#include "platform/files/FailureReason.h"
#include "platform/files/InstanceLock.h"
#include "platform/files/WorkingFile.h"

namespace utilities {

using platform::db::Connection;
using platform::db::Schema;
using platform::values::RuntimeError;
namespace files = platform::files;

namespace {

// One column as the schema reports it: its name and its declared type text (DATA_TYPE), compared
// ignoring case.
struct Coluna {
    QString nome;
    QString tipo;
};

// Each table of a file, by its name in small letters: its spelling and its columns.
struct Tabela {
    QString nome;
    QList<Coluna> colunas;
};
using Estrutura = QHash<QString, Tabela>;

// Builds the map from one row per column of Schema::Columns, keyed by the lowercased table name so
// later lookups ignore letter case; columns keep the order the recordset gives.
Estrutura LeEstrutura(Connection& banco) {
    Estrutura estrutura;
    auto rs = banco.OpenSchema(Schema::Columns);
    while (!rs.Eof()) {
        const QString nome = rs.Fields("TABLE_NAME").toString();
        Tabela& t = estrutura[nome.toLower()];
        t.nome = nome;
        t.colunas.append({rs.Fields("COLUMN_NAME").toString(), rs.Fields("DATA_TYPE").toString()});
        rs.MoveNext();
    }
    return estrutura;
}

// Linear, case-insensitive search; the pointer returned points into `tabela` and is valid only
// while it lives.
const Coluna* Procura(const Tabela& tabela, const QString& coluna) {
    for (const Coluna& c : tabela.colunas)
        if (c.nome.compare(coluna, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Lists why the old file cannot be rebuilt, one line per problem, in the hash's iteration order.
// An old table that is not carried, or that the template lacks, is refused only with recusaOutras
// and at least one row. A carried table is refused per column the template lacks, or whose type
// differs: "REAL" against "real" passes, "INTEGER" against "REAL" does not. Template columns the
// old table lacks are never refused.
QStringList Recusas(const Reconstrucao& pedido, Connection& antigo, const Estrutura& velha,
                    const Estrutura& nova) {
    QStringList recusas;
    QStringList transportadas;
    // Lowercased so a requested "Pos_Icms" matches an old "POS_ICMS".
    for (const QString& t : pedido.tabelas) transportadas << t.toLower();
    for (const Tabela& t : velha) {
        const QString chave = t.nome.toLower();
        // SQLite's own tables, such as the counters in sqlite_sequence, hold no user rows and are
        // skipped.
        if (chave.startsWith(QStringLiteral("sqlite_"))) continue;
        if (!transportadas.contains(chave) || !nova.contains(chave)) {
            if (pedido.recusaOutras &&
                antigo
                    .OpenRecordset(QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"%1\")")
                                       .arg(QString(t.nome).replace(u'"', QStringLiteral("\"\""))))
                    .Fields(0)
                    .toBool())
                recusas << QStringLiteral("tabela %1 com registros que o ajuste não transporta").arg(t.nome);
            continue;
        }
        const Tabela& modelo = nova[chave];
        for (const Coluna& c : t.colunas) {
            const Coluna* m = Procura(modelo, c.nome);
            if (!m)
                recusas << QStringLiteral("coluna %1.%2 inexistente no modelo").arg(t.nome, c.nome);
            else if (m->tipo.compare(c.tipo, Qt::CaseInsensitive) != 0)
                recusas << QStringLiteral("coluna %1.%2 do tipo %3, no modelo %4")
                               .arg(t.nome, c.nome, c.tipo, m->tipo);
        }
    }
    return recusas;
}

// The AUTOINCREMENT counter of `tabela` in the attached schema `esquema`, matched ignoring case;
// -1 when the table has no counter row yet.
qint64 Contador(Connection& banco, const QString& esquema, const QString& tabela) {
    auto rs = banco.OpenRecordset(
        QStringLiteral("SELECT seq FROM %1.sqlite_sequence WHERE name = ? COLLATE NOCASE").arg(esquema),
        {tabela});
    return rs.Eof() ? -1 : rs.Fields(0).toLongLong();
}

// sqlite_sequence exists only once some AUTOINCREMENT table does, so Contador's query is run only
// after this says the table is there.
bool TemContador(Connection& banco, const QString& esquema) {
    return !banco
                .OpenRecordset(QStringLiteral("SELECT 1 FROM %1.sqlite_schema WHERE name = 'sqlite_sequence'")
                                   .arg(esquema))
                .Eof();
}

// Carries one table; throws when the copy does not hold exactly the old rows afterwards.
void Transporta(Connection& copia, const QString& tabela, const Tabela& velha) {
    const QString nome = platform::db::tableName(tabela);
    QStringList colunas;
    // The column list comes from the old table, so columns only the template has take their
    // defaults in the copied rows.
    for (const Coluna& c : velha.colunas) colunas << u'"' + platform::db::columnName(c.nome) + u'"';
    const QString lista = colunas.join(u',');
    // Emptied first so the template's own rows for this table do not mix with the old ones.
    copia.Execute(QStringLiteral("DELETE FROM main.%1").arg(nome));
    // The same list on both sides makes columns match by name, whatever their position in either
    // file.
    copia.Execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM antigo.%1").arg(nome, lista));
    // Keeps numbering from going backwards: if the old counter says 120 and the copied rows leave
    // main at 118 (or at -1, no row), main is set to 120 by update or insert.
    if (TemContador(copia, QStringLiteral("antigo")) && TemContador(copia, QStringLiteral("main"))) {
        const qint64 velho = Contador(copia, QStringLiteral("antigo"), nome);
        const qint64 novo = Contador(copia, QStringLiteral("main"), nome);
        if (velho > novo) {
            if (novo < 0)
                copia.Execute(QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) VALUES (?, ?)"),
                              {nome, velho});
            else
                copia.Execute(
                    QStringLiteral("UPDATE main.sqlite_sequence SET seq = ? WHERE name = ? COLLATE NOCASE"),
                    {velho, nome});
        }
    }
    const auto conta = [&](const QString& esquema) {
        return copia.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM %1.%2").arg(esquema, nome))
            .Fields(0)
            .toLongLong();
    };
    // The counts must match and no old row may be missing from main; EXCEPT compares the carried
    // columns as sets, so the count covers duplicate rows.
    const bool iguais =
        conta(QStringLiteral("antigo")) == conta(QStringLiteral("main")) &&
        copia.OpenRecordset(
                 QStringLiteral("SELECT EXISTS (SELECT %2 FROM antigo.%1 EXCEPT SELECT %2 FROM main.%1)")
                     .arg(nome, lista))
                .Fields(0)
                .toLongLong() == 0;
    // Thrown inside the caller's transaction, before its commit.
    if (!iguais)
        throw RuntimeError(3022, QStringLiteral("A tabela %1 não foi transportada por inteiro.").arg(nome));
}

// quick_check answers "ok" when it finds nothing wrong; any other first row becomes the text of
// error 11.
void QuickCheck(Connection& banco) {
    const QString resposta = banco.OpenRecordset(QStringLiteral("PRAGMA quick_check")).Fields(0).toString();
    if (resposta != QStringLiteral("ok"))
        throw RuntimeError(11, QStringLiteral("Arquivo danificado: ") + resposta);
}

// Why the rebuild cannot run now: a window of this program with the target or the template open.
std::optional<QString> ArquivoAberto(const Reconstrucao& pedido) {
    // The target is checked before the template; the first one with a connection of this program
    // decides the message.
    for (const QString& arquivo : {pedido.alvo, pedido.modelo})
        if (platform::db::openConnections(arquivo) > 0)
            return QStringLiteral("O arquivo ") + QFileInfo(arquivo).fileName() +
                   QStringLiteral(
                       " está aberto em outra janela; feche as outras janelas e tente novamente !");
    return std::nullopt;
}

// Carries every table into the open copy, each in a transaction of its own; a failed table goes to
// the user's decision. Returns the tables left out, or none when the user aborted.
std::optional<QStringList> TransportaTabelas(const Reconstrucao& pedido, Connection& copia,
                                             const Estrutura& velha,
                                             const std::function<void(Etapa, const QString&)>& avisa) {
    // Tables go in the request's order; one missing from the old file is skipped and keeps the
    // template's content.
    QStringList ignoradas;
    for (const QString& tabela : pedido.tabelas) {
        const auto achada = velha.constFind(tabela.toLower());
        if (achada == velha.constEnd()) continue;
        // Repeats the same table until it commits (break), is ignored or the user aborts; Repete
        // just loops again.
        for (;;) {
            try {
                platform::db::Transaction transacao(copia);
                Transporta(copia, tabela, *achada);
                // Only a commit ends the try; a throw leaves the transaction uncommitted when it
                // goes out of scope.
                transacao.commit();
                break;
            } catch (const RuntimeError& e) {
                // With no handler the error reaches Reconstroi's catch and the whole run fails.
                if (!pedido.falhaTabela) throw;
                const Decisao decisao = pedido.falhaTabela(tabela, e.number(), e.description());
                if (decisao == Decisao::Aborta) return std::nullopt;
                if (decisao == Decisao::Ignora) {
                    ignoradas << tabela;
                    break;
                }
            }
        }
        // Told both for a carried table and for an ignored one.
        avisa(Etapa::Tabela, tabela);
    }
    return ignoradas;
}

}  // namespace

// Returns at the first guard, refusal, left-out table or error; feito is set only after the copy
// is published.
ResultadoReconstrucao Reconstroi(const Reconstrucao& pedido) {
    ResultadoReconstrucao resultado;
    const auto avisa = [&](Etapa etapa, const QString& detalhe) {
        if (pedido.observador) pedido.observador(etapa, detalhe);
    };
    // Held to the end: no other running copy opens the files while they are checked and replaced.
    std::optional<files::ExclusiveInstance> exclusivo;
    // An empty pasta takes no instance lock; the lock, when held, lasts until the function
    // returns.
    if (!pedido.pasta.isEmpty()) {
        exclusivo.emplace(pedido.pasta);
        if (!exclusivo->acquired()) {
            resultado.impedimento =
                QStringLiteral("Outra cópia do sistema está usando esta pasta; feche-a e tente novamente !");
            return resultado;
        }
    }
    if (const auto aberto = ArquivoAberto(pedido)) {
        resultado.impedimento = *aberto;
        return resultado;
    }
    const QFileInfo alvo(pedido.alvo);
    // Named: the database engine opens it by its name.
    files::WorkingFile copia;
    try {
        // An empty file opens as an empty database and would "rebuild" into the bare template.
        if (alvo.exists() && alvo.isFile() && alvo.size() == 0)
            throw RuntimeError(26, QStringLiteral("O arquivo ") + alvo.fileName() +
                                       QStringLiteral(" está vazio (0 bytes): não é um banco de dados."));
        // The inner scope ends both connections before the working copy is made.
        Estrutura velha, nova;
        {
            Connection antigo;
            antigo.OpenFile(pedido.alvo);
            QuickCheck(antigo);
            velha = LeEstrutura(antigo);
            Connection modelo;
            modelo.OpenFile(pedido.modelo);
            nova = LeEstrutura(modelo);
            resultado.recusas = Recusas(pedido, antigo, velha, nova);
            // Refused before the working copy exists, so nothing needs discarding.
            if (!resultado.recusas.isEmpty()) return resultado;
        }
        int erro = copia.create(alvo.absolutePath(), true);
        if (erro == 0) erro = copia.copyFrom(pedido.modelo);
        // Either step failing reports its code through FailureReason as error 75.
        if (erro != 0)
            throw RuntimeError(75, QStringLiteral("Não foi possível criar a cópia de trabalho na pasta ") +
                                       alvo.absolutePath() + QStringLiteral(": ") +
                                       files::FailureReason(erro));
        avisa(Etapa::Copia, {});
        {
            Connection trabalho;
            trabalho.OpenFile(copia.path());
            // The old file is attached as "antigo", the schema name Transporta reads from.
            trabalho.Attach(alvo.absoluteFilePath(), QStringLiteral("antigo"), true);
            const auto ignoradas = TransportaTabelas(pedido, trabalho, velha, avisa);
            // Any table left out, or an abort, discards the copy: the target is replaced only when
            // every table arrived.
            if (!ignoradas || !ignoradas->isEmpty()) {
                trabalho.Close();
                copia.discard();
                resultado.abortado = !ignoradas;
                if (ignoradas) resultado.ignoradas = *ignoradas;
                return resultado;
            }
            // Detached first so quick_check, which otherwise covers every attached database,
            // checks only the working copy.
            trabalho.Detach(QStringLiteral("antigo"));
            QuickCheck(trabalho);
        }
        avisa(Etapa::Conferido, {});
        QString motivo;
        // The backup comes before the copy is published; its failure throws and the target stays
        // as it was.
        if (!pedido.reserva.isEmpty()) {
            if (!files::KeepBackup(alvo.absoluteFilePath(), pedido.reserva, motivo))
                throw RuntimeError(75, QStringLiteral("Não foi possível guardar a cópia de segurança ") +
                                           pedido.reserva + QStringLiteral(": ") + motivo);
            avisa(Etapa::Reserva, {});
        }
        // The rebuilt file takes the old one's permissions: a file made read only stays so.
        erro = copia.publish(alvo.absoluteFilePath(), true);
        if (erro != 0)
            throw RuntimeError(75, QStringLiteral("Não foi possível substituir ") + alvo.fileName() +
                                       QStringLiteral(": ") + files::FailureReason(erro));
        avisa(Etapa::Renomeado, {});
        // The template is removed only after publishing, then the folder is synced, so its absence
        // follows a finished rebuild.
        if (pedido.apagaModelo) {
            QFile::remove(pedido.modelo);
            files::SyncToDisk(alvo.absolutePath());
        }
        resultado.feito = true;
    } catch (const RuntimeError& e) {
        // Every RuntimeError after the guards ends here: the working copy is dropped and the
        // number and text are returned.
        copia.discard();
        resultado.numero = e.number();
        resultado.erro = e.description();
    }
    return resultado;
}

// Three families times twelve months give 36 month tables, plus Pos_Icms: 37 in all. Every
// non-empty old table outside them is refused, and the template is kept for the next file.
Reconstrucao PedidoMovimento(const QString& pasta, const QString& arquivo) {
    Reconstrucao pedido;
    pedido.modelo = pasta + QStringLiteral("Movimento.mdb");
    pedido.alvo = arquivo;
    pedido.reserva = arquivo + QStringLiteral(".bak");
    pedido.recusaOutras = true;
    pedido.pasta = pasta;
    for (const char* familia : {"DIGE", "DIGS", "DIGISS"})
        for (int mes = 1; mes <= 12; ++mes)
            pedido.tabelas << platform::db::monthTable(QLatin1String(familia), mes);
    pedido.tabelas << QStringLiteral("Pos_Icms");
    return pedido;
}

// `pasta` is joined directly to the file names, so it must end with a separator. Old tables
// outside the thirteen are dropped without refusal, since recusaOutras stays false.
Reconstrucao PedidoCadastro(const QString& pasta) {
    Reconstrucao pedido;
    pedido.modelo = pasta + QStringLiteral("Ajuste.mdb");
    pedido.alvo = pasta + QStringLiteral("Trabdados.mdb");
    pedido.reserva = pasta + QStringLiteral("seguro.bak");
    pedido.pasta = pasta;
    pedido.apagaModelo = true;
    pedido.tabelas = {
        QStringLiteral("CliGeral"),  QStringLiteral("Empresas"),      QStringLiteral("Parametros"),
        QStringLiteral("Contrato"),  QStringLiteral("Enquadramento"), QStringLiteral("ForGeral"),
        QStringLiteral("Padrao"),    QStringLiteral("Socios"),        QStringLiteral("ClasseSoc"),
        QStringLiteral("ClasseTer"), QStringLiteral("Terceiros"),     QStringLiteral("Termo"),
        QStringLiteral("Usuarios")};
    return pedido;
}

}  // namespace utilities
