/*
 * A window that rebuilds one company's yearly movement file. The clerk types a company code, which
 * is looked up in the registry when it can be opened, and a base year. Ajustar builds the file
 * name from both, finds it under Tarvel and runs Reconstroi with PedidoMovimento, then shows one
 * message for the outcome. The registry connection cn opens in Form_Load and closes in
 * Form_Unload; the lookup runs only while it is open.
 */
#include "utilities/frmAjMov.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "companies/CampoEmpresa.h"
#include "platform/controls/MultiLineText.h"
#include "platform/controls/TDBDate.h"
#include "platform/files/FileLookup.h"
#include "platform/ui/Focus.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/MsgBox.h"
#include "platform/values/RuntimeError.h"
#include "platform/values/Vb.h"
#include "shell/EstadoGeral.h"
#include "utilities/Reconstrucao.h"

namespace utilities {

namespace ui = platform::ui;
using platform::controls::TDBDate;

namespace {
// Instructions shown read-only at the bottom of the window, one entry per line.
const char* const Suporte[] = {
    "Antes de utilizar esta rotina faça uma cópia de segurança atualizada da empresa ",
    "(Arquivo Trabdados.MDB) e do movimento a ser ajustado (Arquivo MV + ano base + ",
    "código da empresa. Exemplo: MV080001 => Movimento de 2008 da empresa 001).",
    "Também é necessário que apenas esta janela esteja ativa, confirme clicando o menu ",
    "\"Janelas\", somente esta janela deverá estar na relação."};
}  // namespace

// Builds the company frame, the year field, the two buttons and the instructions, then wires the
// handlers once tab order and entry keys are set.
frmAjMov::frmAjMov(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("frmAjMov"));
    setWindowTitle(QStringLiteral("Ajuste Individual do Arquivo de Movimento Anual"));
    int indice = 0;
    Frame2 = new QGroupBox(QStringLiteral(" Empresa Ativa"), this);
    ui::FormBuilder f(Frame2, lblTit, indice);
    txtCodigo = f.text("txtCodigo", "Código:", Empresas::DigitosCodigo, 0, 0);
    Empresas::CampoCodigo(*txtCodigo);
    cmdPesqe =
        f.next(ui::FormBuilder::button(Frame2, "cmdPesqe", "A&tivar", "Ativa uma Empresa"), "cmdPesqe");
    f.layout()->addWidget(cmdPesqe, 0, 2);
    lblNome = f.field(new QLabel(Frame2), "lblNome", "Empresa:", 1, 0, 2);
    Empresas::RotuloNome(*lblNome);
    lblUf = f.field(new QLabel(Frame2), "lblUf", "UF:", 2, 0);
    // The year range keeps two digits distinct for the file name, and clear() leaves it empty
    // until chosen, which Ajustar requires.
    tdbAno = f.field(new TDBDate(Frame2), "tdbAno", "Indique o Ano Base do Ajuste: ", 3, 0);
    tdbAno->setDisplayFormat(QString::fromLatin1(TDBDate::YearFormat));
    tdbAno->setMinDate(QDate(2000, 1, 1));
    tdbAno->setMaxDate(QDate(2099, 12, 31));
    tdbAno->clear();
    cmdAjustar = ui::FormBuilder::button(this, "cmdAjustar", "&Ajustar", "Grava as informações");
    cmdSair = ui::asExit(ui::FormBuilder::button(this, "cmdSair", "&Sair", "Sair"));
    txtSuporte = new platform::controls::MultiLineText(this);
    txtSuporte->setObjectName(QStringLiteral("txtSuporte"));
    QString suporte;
    // Each entry ends with CRLF, so the text shows as separate lines.
    for (const char* linha : Suporte) suporte += QString::fromUtf8(linha) + QStringLiteral("\r\n");
    txtSuporte->setText(suporte);
    txtSuporte->setReadOnly(true);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdAjustar);
    botoes->addWidget(cmdSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame2);
    layout->addLayout(botoes);
    layout->addWidget(txtSuporte);
    ui::applyTabOrder(this);
    ui::installEntryKeys(this);

    ui::onKeyPress(txtCodigo, this, &frmAjMov::txtCodigo_KeyPress);
    ui::onLostFocus(txtCodigo, this, &frmAjMov::txtCodigo_LostFocus);
    ui::onClick(cmdPesqe, this, &frmAjMov::cmdPesqe_Click);
    ui::onClick(cmdAjustar, this, &frmAjMov::cmdAjustar_Click);
    ui::onClick(cmdSair, [this] { close(); });
}

// The rebuild needs only the code and year typed: a registry that cannot be opened is told once here
// and the window stays, without the company lookup.
void frmAjMov::Form_Load() {
    try {
        cn.Open(Geral::ConexaoCadastro);
    } catch (const platform::values::RuntimeError& e) {
        // Closed again so State() is not Open and txtCodigo_LostFocus skips the lookup.
        cn.Close();
        ui::showError(e.number(), e.description());
    }
}

void frmAjMov::Form_Unload(bool&) { cn.Close(); }

void frmAjMov::txtCodigo_KeyPress(int& KeyAscii) {
    // Only digits and BackSpace (8) pass; any other key is cancelled by setting it to 0.
    if ((KeyAscii < '0' || KeyAscii > '9') && KeyAscii != 8) KeyAscii = 0;
}

// Fills name and UF from the company found; a stored fiscal base date sets the year field to
// January 1 of its year.
void frmAjMov::txtCodigo_LostFocus() {
    if (cn.State() != platform::db::ObjectState::Open) return;
    const auto rs = Empresas::LeEmpresaDoCampo(*txtCodigo, cn, Empresas::BotaoLista::Ativar);
    if (!rs || rs->Eof()) return;
    lblNome->setText(rs->Fields(QStringLiteral("nome")).toString());
    lblUf->setText(rs->Fields(QStringLiteral("uf")).toString());
    const auto base = rs->Fields(QStringLiteral("mes_base_fiscal"));
    if (!base.isNull()) tdbAno->setValue(QDate(base.toDate().year(), 1, 1));
}

void frmAjMov::cmdPesqe_Click() { Empresas::PesquisaEmpresa(txtCodigo); }

void frmAjMov::cmdAjustar_Click() {
    // Without a year nothing runs; the focus goes back to the year field.
    if (tdbAno->ValueIsNull()) {
        ui::setFocusTo(tdbAno);
        return;
    }
    // Two digits of the year and four of the company number: 2008 and company 1 give "080001",
    // searched as "Mv080001.mdb".
    const QString numero = QStringLiteral("%1%2")
                               .arg(tdbAno->Value().year() % 100, 2, 10, QChar(u'0'))
                               .arg(Empresas::NumeroEmpresa(txtCodigo->text()), 4, 10, QChar(u'0'));
    const auto arquivo = platform::files::FindFile(Geral::DiretorioSistema + QStringLiteral("Tarvel/"),
                                                   QStringLiteral("Mv") + numero + QStringLiteral(".mdb"));
    // Only the file name is kept; AjustaMovimento rebuilds the full path under Tarvel from it.
    ArquivoMovimento = arquivo ? QFileInfo(*arquivo).fileName() : QString();
    if (ArquivoMovimento.isEmpty()) {
        ui::MsgBox(QStringLiteral("O arquivo de movimento MV") + numero +
                       QStringLiteral(".MDB não está presente no seu diretório, verifique !"),
                   ui::Msg::Exclamation, QStringLiteral("Atenção..."));
        return;
    }
    AjustaMovimento();
}

// Messages in order: done, kept out by the guard, refused with each reason, and otherwise the
// error number and text. Left-out tables and an abort also fall into the last case.
void frmAjMov::AjustaMovimento() {
    const QString arquivo = Geral::DiretorioSistema + QStringLiteral("Tarvel/") + ArquivoMovimento;
    const auto r = Reconstroi(PedidoMovimento(Geral::DiretorioSistema, arquivo));
    if (r.feito)
        ui::MsgBox(QStringLiteral("Ajuste Realizado com Sucesso !"), ui::Msg::Information,
                   QStringLiteral("Concluído..."));
    else if (!r.impedimento.isEmpty())
        ui::MsgBox(r.impedimento, ui::Msg::Exclamation, QStringLiteral("Atenção..."));
    else if (!r.recusas.isEmpty())
        ui::MsgBox(QStringLiteral("O arquivo ") + ArquivoMovimento +
                       QStringLiteral(" não pode ser ajustado; nada foi alterado:\n") + r.recusas.join(u'\n'),
                   ui::Msg::Exclamation, QStringLiteral("Atenção..."));
    else
        ui::MsgBox(
            QStringLiteral("Erro número %1 %2 - O ajuste não foi concluído; o arquivo %3 não foi alterado.")
                .arg(r.numero)
                .arg(r.erro, ArquivoMovimento),
            ui::Msg::Critical, QStringLiteral("Erro"));
}

}  // namespace utilities
