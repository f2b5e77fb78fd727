/*
 * Checks Livros::Atualiza_Saldo, the monthly ICMS assessment, against a temporary movement
 * database. Each test opens MV110001.MDB in a fresh TempProgramFolder, seeds Pos_Icms rows, runs
 * the assessment and reads the rows back through posicao. The assessment must return a balance
 * equal to the exits subtotal minus total entries, and store the month's exits, entries and
 * previous credit. It must also write any credit balance into the next month's scant. The cases
 * cover December, zero and debit balances, the four other amounts, a refused oversized total, a
 * failed carry, and a credit chained from March into April.
 */
#include <gtest/gtest.h>

#include "books/Apuracao.h"
#include "support/TempProgramFolder.h"

using platform::db::Connection;
using platform::db::Recordset;
using platform::values::Currency;
using testsupport::TempProgramFolder;

namespace {

Currency reais(double v) { return Currency::fromDouble(v); }

struct Posicao {
    // One month's Pos_Icms figures: exits, entries and the credit carried in from the month
    // before.
    Currency saida, entra, scant;
};
Posicao posicao(Connection& db, int mes) {
    Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT saida,entra,scant FROM Pos_Icms WHERE mes_base = ?"), {mes});
    return {rs.Fields(0).toCurrency(), rs.Fields(1).toCurrency(), rs.Fields(2).toCurrency()};
}

}  // namespace

TEST(ApuracaoTest, StoresTheMonthAndCarriesItsBalanceIntoTheNextBeforeDecember) {
    struct Caso {
        const char* nome;
        int mes;
        double entradas, saidas, anterior;
        PosIcms::OutrosValores outros;
        double saldoApurado;
        double proximoScant;      // the next month's Scant afterwards (it starts at 77, an earlier carry)
        const char* recusa = "";  // why nothing is written
    };
    // Total entries are entradas plus anterior, so the worked example gives 700 − (1000 + 200) =
    // −500, and the next month starts from a credit of 500. With other amounts, the first two
    // raise the balance and the last two lower it: −500 + 10.5 + 20 − 1.25 − 0.75 = −471.5. A zero
    // or debit balance writes 0 over the next month's 77.
    const Caso casos[] = {
        {"worked example", 3, 1000, 700, 200, {}, -500, 500},
        {"December is not carried", 12, 1000, 700, 200, {}, -500, 77},
        {"debits equal to credits carry nothing", 5, 1000, 1200, 200, {}, 0, 0},
        {"a debit balance carries nothing", 5, 1000, 1500, 200, {}, 300, 0},
        {"other debits and credits count",
         6,
         1000,
         700,
         200,
         {reais(10.5), reais(20), reais(1.25), reais(0.75)},
         -471.5,
         471.5},
        // clang-format off
        {"a carried credit beyond the printed total", 3, 18, 0, 99999999999.98, {}, 0, 77,
         "O item 010 da apuração dá 100.000.000.017,98, além do que os livros imprimem inteiro (99.999.999.999,99)."},
        // clang-format on
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TempProgramFolder pasta;
        Connection db;
        db.Open(pasta.movementConnection(QStringLiteral("MV110001.MDB")));
        // Sets the month's four other amounts from the case; an empty outros writes
        // default-constructed Currency values.
        db.Execute(
            QStringLiteral("UPDATE Pos_Icms SET o_deb = ?,estcr = ?,o_cre = ?,estdb = ? WHERE mes_base = ?"),
            {c.outros.o_deb, c.outros.estcr, c.outros.o_cre, c.outros.estdb, c.mes});
        // Every other month starts with scant 77, so the checks below can tell a month that was
        // written from one left alone.
        db.Execute(QStringLiteral("UPDATE Pos_Icms SET scant = ? WHERE mes_base <> ?"), {reais(77), c.mes});

        Livros::Apuracao a;
        // A refused assessment must throw RuntimeError with the case's message and leave the
        // month's scant at Currency(), as nothing is written. The remaining checks are skipped.
        try {
            a = Livros::Atualiza_Saldo(db, c.mes, reais(c.entradas), reais(c.saidas), reais(c.anterior));
        } catch (const platform::values::RuntimeError& e) {
            EXPECT_EQ(e.description(), QString::fromUtf8(c.recusa));
            EXPECT_EQ(posicao(db, c.mes).scant, Currency());
            continue;
        }

        EXPECT_EQ(a.SaldoApurado, reais(c.saldoApurado));
        EXPECT_EQ(a.SaldoApurado, a.SubtotalSaidas - a.TotalEntradas);
        const Posicao p = posicao(db, c.mes);
        EXPECT_EQ(p.saida, reais(c.saidas));
        EXPECT_EQ(p.entra, reais(c.entradas));
        EXPECT_EQ(p.scant, reais(c.anterior));
        // December has no following row to check; that it is not carried shows in the check below,
        // where January still holds 77.
        if (c.mes < 12) {
            EXPECT_EQ(posicao(db, c.mes + 1).scant, reais(c.proximoScant));
        }
        // A month other than the assessed one and its successor (January, or February when January
        // is assessed) must still hold 77, so the write reaches no further.
        EXPECT_EQ(posicao(db, c.mes == 1 ? 2 : 1).scant, reais(77));
    }
}

TEST(ApuracaoTest, NullOtherAmountsCountAsZero) {
    TempProgramFolder pasta;
    Connection db;
    db.Open(pasta.movementConnection(QStringLiteral("MV110001.MDB")));
    db.Execute(QStringLiteral("UPDATE Pos_Icms SET o_deb = NULL,estcr = NULL,o_cre = NULL,estdb = NULL"));
    // With the four amounts NULL the balance is exits minus entries only: 40 − 100 = −60, and 60
    // is carried into March.
    EXPECT_EQ(Livros::Atualiza_Saldo(db, 2, reais(100), reais(40), Currency()).SaldoApurado, reais(-60));
    EXPECT_EQ(posicao(db, 3).scant, reais(60));
}

TEST(ApuracaoTest, AFailingCarryLeavesBothMonthsAsTheyWere) {
    TempProgramFolder pasta;
    Connection db;
    db.Open(pasta.movementConnection(QStringLiteral("MV110001.MDB")));
    db.Execute(QStringLiteral("UPDATE Pos_Icms SET saida = ?,entra = ?,scant = ?"),
               {reais(1), reais(2), reais(3)});
    // The trigger aborts any update of April's row, so carrying March's credit fails.
    db.Execute(
        QStringLiteral("CREATE TRIGGER falha BEFORE UPDATE ON Pos_Icms WHEN OLD.mes_base = 4 "
                       "BEGIN SELECT RAISE(ABORT, 'falha'); END"));
    EXPECT_ANY_THROW(Livros::Atualiza_Saldo(db, 3, reais(1000), reais(700), reais(200)));
    // Both rows keep 1, 2 and 3, so March's stored figures are undone along with the failed carry
    // rather than left half-written.
    for (int mes : {3, 4}) {
        const Posicao p = posicao(db, mes);
        EXPECT_EQ(p.saida, reais(1));
        EXPECT_EQ(p.entra, reais(2));
        EXPECT_EQ(p.scant, reais(3));
    }
}

TEST(ApuracaoTest, MarchsCreditIsTheBalanceAprilsBooksStartFrom) {
    TempProgramFolder pasta;
    Connection db;
    db.Open(pasta.movementConnection(QStringLiteral("MV110001.MDB")));
    Livros::Atualiza_Saldo(db, 3, reais(1000), reais(700), reais(200));
    // March: 700 − (1000 + 200) = −500, so April's credit is 500.
    EXPECT_EQ(PosIcms::LeSaldoCredor(db, 4), reais(500));
    // April's own assessment starts from it and carries what is left into May.
    const Livros::Apuracao abril =
        Livros::Atualiza_Saldo(db, 4, reais(100), reais(450), PosIcms::LeSaldoCredor(db, 4));
    // April: entries 100 + 500 = 600 against exits of 450 gives −150, carried as May's 150.
    EXPECT_EQ(abril.TotalEntradas, reais(600));
    EXPECT_EQ(PosIcms::LeSaldoCredor(db, 5), reais(150));
}
