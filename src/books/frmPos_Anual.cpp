/*
 * Edits the ICMS annual summary, one grid row per month. The Itens table ties each of the seven
 * items to its grid column, its ItensIcms member and its field name. ItensDaLinha, SaldoFinal and
 * CelulaInvalida read, balance and reject rows through that table. Form_Load fills ArrayPosicao
 * and keeps the loaded fields in carregados_. The grid events mark edited cells in editadas_,
 * recompute the balance, and set recusada_ when they refuse a cell. The save validates all twelve
 * rows and collects only the edited items per month. Inside one transaction it compares them with
 * the stored values through MudancaDoAno before writing.
 */
#include "books/frmPos_Anual.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "movement/LancamentoIcms.h"
#include "platform/controls/TDBGrid.h"
#include "platform/ui/Focus.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/MsgBox.h"
#include "platform/values/RuntimeError.h"
#include "shell/Geral.h"
#include "shell/JanelaCadastro.h"
#include "shell/JanelaCadastroCampos.h"

namespace Livros {

namespace values = platform::values;
using platform::controls::TDBGrid;
using values::Currency;

namespace {

// Where each item lives in the grid and in Pos_Icms, in the order of ItensIcms.
struct Item {
    int coluna;
    // A pointer to member lets a single loop read or write any item through the table.
    Currency PosIcms::ItensIcms::*membro;
    const char* nome;
};
// Form_Load pairs the i-th field after the month with Itens[i], and MudancaDoAno relies on the
// same order, so the query's columns must follow this array.
constexpr std::array<Item, 7> Itens{{
    {ColunaAnual::Saida, &PosIcms::ItensIcms::Saida, "Saida"},
    {ColunaAnual::O_deb, &PosIcms::ItensIcms::O_deb, "O_deb"},
    {ColunaAnual::Estcr, &PosIcms::ItensIcms::Estcr, "Estcr"},
    {ColunaAnual::Entra, &PosIcms::ItensIcms::Entra, "Entra"},
    {ColunaAnual::O_cre, &PosIcms::ItensIcms::O_cre, "O_cre"},
    {ColunaAnual::Estdb, &PosIcms::ItensIcms::Estdb, "Estdb"},
    {ColunaAnual::Scant, &PosIcms::ItensIcms::Scant, "Scant"},
}};

// Both caption arrays are indexed by ColunaAnual, so entry 0 is the month and entry 8 the final
// balance.
const char* const Titulos[9] = {"Mês",    "Saídas",   "Outros",   "Estornos", "Entradas",
                                "Outros", "Estornos", "S.Credor", "S.Final"};
// The captions repeat on the two sides: a message names the column in full.
const char* const NomesColunas[9] = {
    "Mês",      "Saídas",          "Outros Débitos",      "Estornos de Créditos",
    "Entradas", "Outros Créditos", "Estornos de Débitos", "S.Credor",
    "S.Final"};

}  // namespace

Currency SaldoFinal(const PosIcms::ItensIcms& m) {
    // Example: Entra 1000 and Scant 200 against Saida 1500, all other items 0, give -300, that is
    // 300 of ICMS due.
    return m.Entra + m.O_cre + m.Estdb + m.Scant - m.Saida - m.O_deb - m.Estcr;
}

std::optional<PosIcms::ItensIcms> ItensDaLinha(const platform::controls::XArrayDB& a, int linha,
                                               int& invalida) {
    PosIcms::ItensIcms itens;
    // Reading stops at the first cell that is not an amount; the remaining cells are not read.
    for (const auto& [coluna, item, nome] : Itens) {
        const auto valor = movimento::NumeroDaCelula(a.Value(linha, coluna));
        if (!valor) {
            invalida = coluna;
            return std::nullopt;
        }
        itens.*item = Geral::Arredonda(*valor, 2);
    }
    return itens;
}

QString CelulaInvalida(int linha, int coluna, const QString& texto) {
    // The row is zero-based, so row 0 names January; the column gets its full name from
    // NomesColunas.
    return QStringLiteral("O valor \"%1\" de %2 em %3 não é um valor válido !")
        .arg(texto, Geral::NomeMes(linha + 1), QString::fromUtf8(NomesColunas[coluna]));
}

frmPos_Anual::frmPos_Anual(platform::db::Connection& movimento, int ano, QWidget* parent)
    : Dialog(parent), BancoMovimento(movimento), ano_(ano) {
    setObjectName(QStringLiteral("frmPos_Anual"));
    setWindowTitle(QStringLiteral("Resumo de Apuração Anual - ICMS"));
    using platform::ui::FormBuilder;
    tdgIcms = new TDBGrid(this);
    tdgIcms->setObjectName(QStringLiteral("tdgIcms"));
    // The month column is 40 wide with no number format; each amount column is 90 wide with two
    // decimals.
    for (int c = 0; c < 9; ++c) {
        tdgIcms->setColumnCaption(c, QString::fromUtf8(Titulos[c]));
        if (c != ColunaAnual::Mes) tdgIcms->setColumnFormat(c, QStringLiteral("####,##0.00"));
        tdgIcms->setColumnWidth(c, c == ColunaAnual::Mes ? 40 : 90);
    }
    // A changed month would send its row to another month; the balance is computed.
    tdgIcms->setColumnLocked(ColunaAnual::Mes, true);
    tdgIcms->setColumnLocked(ColunaAnual::Final, true);
    tdgIcms->setAllowUpdate(true);
    // New rows are allowed here, but tdgIcms_BeforeInsert cancels any row beyond the twelfth.
    tdgIcms->setAllowAddNew(true);
    cmdGravar = FormBuilder::button(this, "cmdGravar", "&Gravar", "Grava Informações");
    cmdCancelar = platform::ui::asExit(FormBuilder::button(this, "cmdCancelar", "&Cancelar", "Cancela"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdGravar);
    botoes->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tdgIcms);
    layout->addLayout(botoes);
    resize(900, 420);
    int tab = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{tdgIcms, cmdGravar, cmdCancelar})
        platform::ui::setTabIndex(w, tab++);
    platform::ui::applyTabOrder(this);

    connect(tdgIcms, &TDBGrid::AfterColUpdate, this, &frmPos_Anual::tdgIcms_AfterColUpdate);
    connect(tdgIcms, &TDBGrid::BeforeColUpdate, this, &frmPos_Anual::tdgIcms_BeforeColUpdate);
    connect(tdgIcms, &TDBGrid::BeforeInsert, this, &frmPos_Anual::tdgIcms_BeforeInsert);
    connect(tdgIcms, &TDBGrid::KeyPress, this, &frmPos_Anual::tdgIcms_KeyPress);
    platform::ui::onClick(cmdGravar, this, &frmPos_Anual::cmdGravar_Click);
    platform::ui::onClick(cmdCancelar, [this] { reject(); });
    // Enter moves to the next field; a double quote is never typed.
    platform::ui::installEntryKeys(this);
}

// A null item shows an empty cell, and its month no balance until a cell of it is changed.
void frmPos_Anual::Form_Load() {
    // 12 rows (months 0 to 11) by 9 columns (ColunaAnual::Mes to Final).
    ArrayPosicao.ReDim(0, 11, 0, 8);
    try {
        // Each month gets a row first, so every month is listed even if it was never stored.
        PosIcms::CompletaMeses(BancoMovimento);
        std::array<bool, 12> lido{};
        for (auto rs = PosIcms::LeItensDoAno(BancoMovimento); !rs.Eof(); rs.MoveNext()) {
            // Field 0 is the month: month 3 goes to row 2.
            const int linha = rs.Fields(0).toInt() - 1;
            // If the query returns a month twice, only its first row is kept.
            if (lido[std::size_t(linha)]) continue;
            lido[std::size_t(linha)] = true;
            bool nulo = false;
            for (int i = 0; i < 7; ++i) {
                const auto campo = rs.Fields(i + 1);
                // The fields are kept in Itens order; MudancaDoAno compares them by that position
                // and by their names.
                carregados_[std::size_t(linha)].push_back(campo);
                nulo = nulo || campo.isNull();
                // A null item is shown as an empty text. A stored value is shown unrounded, which
                // AvisaGuardados then reports.
                ArrayPosicao(linha, Itens[std::size_t(i)].coluna) =
                    campo.isNull() ? QVariant(QString()) : QVariant::fromValue(campo.toCurrency());
            }
            // A row with any null item gets no balance until one of its cells is edited.
            if (!nulo) MostraSaldo(linha);
        }
    } catch (const values::RuntimeError& e) {
        platform::ui::MsgBox(
            QStringLiteral("Erro número ") + QString::number(e.number()) + u' ' + e.description(),
            platform::ui::Msg::Critical, QStringLiteral("Erro Fatal"));
        reject();
        return;
    }
    // The month numbers are written after loading, so rows the query skipped also show their
    // month.
    for (int linha = 0; linha < 12; ++linha) ArrayPosicao(linha, ColunaAnual::Mes) = linha + 1;
    tdgIcms->setArray(&ArrayPosicao);
    tdgIcms->ReBind();
    tdgIcms->setCol(0);
    tdgIcms->setRow(0);
    AvisaGuardados();
    platform::ui::setFocusTo(tdgIcms);
}

void frmPos_Anual::AvisaGuardados() {
    QStringList nomes;
    for (int linha = 0; linha < 12; ++linha)
        for (const Item& item : Itens)
            if (const QVariant celula = ArrayPosicao(linha, item.coluna); celula.canConvert<Currency>())
                if (const Currency valor = celula.value<Currency>(); valor != Geral::Arredonda(valor, 2))
                    nomes << shell::NomeValorGuardado(QString::fromUtf8(NomesColunas[item.coluna]) +
                                                          QStringLiteral(" de ") + Geral::NomeMes(linha + 1),
                                                      platform::db::Param(valor));
    shell::AvisaValoresGuardados(nomes, QStringLiteral("resumo"));
}

void frmPos_Anual::MostraSaldo(int linha) {
    int invalida = 0;
    const auto itens = ItensDaLinha(ArrayPosicao, linha, invalida);
    // The balance is an empty text while any cell of the row is not an amount.
    ArrayPosicao(linha, ColunaAnual::Final) =
        itens ? QVariant::fromValue(SaldoFinal(*itens)) : QVariant(QString());
}

void frmPos_Anual::tdgIcms_BeforeColUpdate(int ColIndex, const QVariant& /*OldValue*/, bool& Cancel) {
    const QVariant celula = tdgIcms->Columns(ColIndex);
    // A cell that reads as an amount passes. Otherwise Cancel keeps the old value, and recusada_
    // makes the next save stop.
    if (movimento::NumeroDaCelula(celula)) return;
    Cancel = true;
    recusada_ = true;
    platform::ui::MsgBox(CelulaInvalida(tdgIcms->Row(), ColIndex, celula.toString()),
                         platform::ui::Msg::Exclamation, QStringLiteral("Atenção"));
}

void frmPos_Anual::tdgIcms_AfterColUpdate(int ColIndex) {
    const int linha = tdgIcms->Row();
    // Edits outside the twelve month rows are ignored.
    if (linha < 0 || linha >= 12) return;
    // Only cells marked here are written by the save.
    editadas_[std::size_t(linha)][std::size_t(ColIndex)] = true;
    MostraSaldo(linha);
    // The recomputed balance is pushed into the visible row, since the grid does not reread the
    // array.
    tdgIcms->setColumns(ColunaAnual::Final, ArrayPosicao(linha, ColunaAnual::Final));
    // Editing December's Estdb cell moves the focus to Gravar.
    if (ColIndex == ColunaAnual::Estdb && linha == 11) platform::ui::setFocusTo(cmdGravar);
}

void frmPos_Anual::tdgIcms_KeyPress(int& KeyAscii) {
    recusada_ = false;
    // Backspace (8), the comma and digits pass; any other key is zeroed and dropped, so '.' cannot
    // be typed and decimals take a comma.
    if (KeyAscii != 8 && KeyAscii != ',' && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
}

// The grid never grows beyond the twelve months.
void frmPos_Anual::tdgIcms_BeforeInsert(bool& Cancel) {
    tdgIcms->Refresh();
    // Count(1) is the number of rows: with all twelve present, the insert is cancelled.
    if (ArrayPosicao.Count(1) > 11) Cancel = true;
}

bool frmPos_Anual::GravouSaldoCredor(int mes) const {
    // True only when the dialog closed as Accepted and that month's Scant cell was edited. Month 1
    // is row 0.
    return result() == QDialog::Accepted && editadas_[std::size_t(mes - 1)][ColunaAnual::Scant];
}

QString frmPos_Anual::MudancaDoAno(const std::array<platform::db::ColumnList, 12>& ano) {
    std::array<bool, 12> visto{};
    // Called inside the save's transaction, so the values compared are reread just before the
    // write.
    for (auto rs = PosIcms::LeItensDoAno(BancoMovimento); !rs.Eof(); rs.MoveNext()) {
        const auto linha = std::size_t(rs.Fields(0).toInt() - 1);
        // Duplicate months and months with nothing to write are skipped.
        if (std::exchange(visto[linha], true) || ano[linha].empty()) continue;
        // The loaded items are in the order of Itens.
        for (std::size_t i = 0; i < carregados_[linha].size(); ++i) {
            const platform::db::Field& antes = carregados_[linha][i];
            const platform::db::Field agora = rs.Fields(antes.name());
            // Only items this save writes are compared. An item another copy changed is ignored if
            // this user left it alone.
            if (!ano[linha].columns().contains(antes.name(), Qt::CaseInsensitive) || antes.sameValue(agora))
                continue;
            // The first conflict ends the check: its column, the month as MM/year, and the value
            // now stored (or null).
            return shell::AlteradoAgora(QStringLiteral("a gravação"),
                                        QString::fromUtf8(NomesColunas[Itens[i].coluna]),
                                        Geral::Zeros(qint64(linha + 1), 2) + u'/' + QString::number(ano_),
                                        agora.isNull() ? platform::db::Param(platform::db::DbNull)
                                                       : platform::db::Param(agora.toCurrency()));
        }
    }
    return {};
}

void frmPos_Anual::cmdGravar_Click() {
    tdgIcms->MoveFirst();
    // A cell refused on the way here (leaving it for this button) is shown again before anything is
    // written: the user retypes it or presses the button again.
    if (std::exchange(recusada_, false)) {
        platform::ui::setFocusTo(tdgIcms);
        return;
    }
    // One column list per month, holding only the edited items. A month with no edits keeps an
    // empty list, which MudancaDoAno skips.
    std::array<platform::db::ColumnList, 12> ano;
    for (int linha = 0; linha < 12; ++linha) {
        int invalida = 0;
        // Every row must read, edited or not; the first bad cell is reported and nothing is
        // written.
        const auto itens = ItensDaLinha(ArrayPosicao, linha, invalida);
        if (!itens) {
            platform::ui::MsgBox(CelulaInvalida(linha, invalida, ArrayPosicao(linha, invalida).toString()),
                                 platform::ui::Msg::Exclamation, QStringLiteral("Atenção"));
            return;
        }
        for (const Item& item : Itens)
            if (editadas_[std::size_t(linha)][std::size_t(item.coluna)])
                ano[std::size_t(linha)].add(QString::fromLatin1(item.nome), (*itens).*item.membro);
    }
    try {
        platform::db::Transaction gravacao(BancoMovimento);
        if (const QString aviso = MudancaDoAno(ano); !aviso.isEmpty()) {
            // The conflict check runs before any write; the transaction is rolled back and the
            // dialog stays open.
            gravacao.rollback();
            platform::ui::MsgBox(aviso, platform::ui::Msg::Critical, QStringLiteral("Atenção"));
            return;
        }
        PosIcms::GravaItensDoAno(BancoMovimento, ano);
        gravacao.commit();
    } catch (const values::RuntimeError& e) {
        platform::ui::MsgBox(QStringLiteral("O Resumo Anual não foi gravado, nenhum mês foi alterado !\n") +
                                 QStringLiteral("Erro número ") + QString::number(e.number()) + u' ' +
                                 e.description(),
                             platform::ui::Msg::Critical, QStringLiteral("Erro"));
        return;
    }
    // Accepted is the result GravouSaldoCredor checks.
    accept();
}

}  // namespace Livros
