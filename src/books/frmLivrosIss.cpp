/*
 * Emits the ISS book of one company and month. The company and period lookup is run by an
 * EmpresaPeriodo helper, which reports through callbacks: AceitaEmpresa admits only ISS models 51
 * and 53 and records which one; a closed company or a period without a file locks the page field
 * and the emission; an opened period unlocks them through Pronto. The emission rebuilds the work
 * tables, fills them from BancoMovimento for the period and model, then prints the report for that
 * model. Form_Load must hand over to the helper before the first lock, and the unload closes the
 * movement connection before the helper unloads.
 */
#include "books/frmLivrosIss.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include "books/LivrosIss.h"
#include "books/LivrosIss_sql.h"
#include "movement/EmpresaPeriodo.h"
#include "platform/controls/Colors.h"
#include "platform/controls/TDBDate.h"
#include "platform/report/PrintEngine.h"
#include "platform/ui/Focus.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/MsgBox.h"
#include "shell/EstadoGeral.h"

namespace LivrosIss {

using platform::controls::setBackColor;

frmLivrosIss::frmLivrosIss(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("frmLivrosIss"));
    setWindowTitle(QStringLiteral("Emissão dos Livros de ISS"));
    // The picture of the ISS movement's toolbar button.
    setWindowIcon(style()->standardIcon(QStyle::SP_FileLinkIcon));
    Constroi();

    // The helper shares BancoMovimento with this window and reports each state change through the
    // callbacks set below; the window only reacts to them.
    empresa_ = new movimento::EmpresaPeriodo(
        *this, {txtCodigo, tdbAnomes, lblNome, nullptr, cmdPesqe, nullptr}, BancoMovimento);
    empresa_->somenteExistente = true;
    empresa_->tabAposPesquisa = true;
    empresa_->lblTpescri = lblTpescri;
    // A false return refuses the company, and AceitaEmpresa has then already closed the window.
    empresa_->aceita = [this](const platform::db::Recordset& rs) { return AceitaEmpresa(rs); };
    empresa_->fechada = [this] { EscolhendoEmpresa(); };
    // A missing period and a missing file are handled alike: the company stays chosen and the
    // emission stays locked.
    empresa_->semPeriodo = [this] { EscolhendoPeriodo(); };
    empresa_->semArquivo = [this] { EscolhendoPeriodo(); };
    empresa_->aberta = [this](const movimento::Abertura&) { Pronto(); };

    using namespace platform::ui;
    // An empty page number becomes "0" when the field loses focus, so the heading gets a number
    // rather than an empty text.
    onLostFocus(txtNpag, [this] {
        if (txtNpag->text().isEmpty()) txtNpag->setText(QStringLiteral("0"));
    });
    onClick(cmdEmissao, this, &frmLivrosIss::cmdEmissao_Click);
    onClick(cmdCancelar, this, &frmLivrosIss::cmdCancelar_Click);
    onClick(cmdSair, [this] { close(); });
    applyTabOrder(this);
    // Enter moves to the next field; a double quote is never typed.
    installEntryKeys(this);
}

frmLivrosIss::~frmLivrosIss() = default;

platform::db::Connection& frmLivrosIss::BancoCadastro() { return empresa_->BancoCadastro(); }

void frmLivrosIss::Constroi() {
    using platform::ui::FormBuilder;
    fraAtiva = new QGroupBox(QStringLiteral("Código - Data Base - Tipo de Redazor - Empresa Ativa"), this);
    fraAtiva->setObjectName(QStringLiteral("fraAtiva"));
    txtCodigo = new QLineEdit(fraAtiva);
    txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    cmdPesqe = FormBuilder::button(fraAtiva, "cmdPesqe", "&Ativar", "Ativa uma Empresa");
    tdbAnomes = new platform::controls::TDBDate(fraAtiva);
    tdbAnomes->setObjectName(QStringLiteral("tdbAnomes"));
    tdbAnomes->setDisplayFormat(QString::fromLatin1(platform::controls::TDBDate::PeriodFormat));
    lblTpescri = new QLabel(fraAtiva);
    lblTpescri->setObjectName(QStringLiteral("lblTpescri"));
    lblNome = new QLabel(fraAtiva);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    auto* ativa = new QHBoxLayout(fraAtiva);
    // Only the name label takes stretch factor 1, so the extra width of the frame goes to the
    // company name.
    for (QWidget* w : std::initializer_list<QWidget*>{txtCodigo, tdbAnomes, lblTpescri, lblNome, cmdPesqe})
        ativa->addWidget(w, w == lblNome ? 1 : 0);

    lblTit = new QLabel(QStringLiteral("Número Última Página:"), this);
    lblTit->setObjectName(QStringLiteral("lblTit"));
    txtNpag = new QLineEdit(this);
    txtNpag->setObjectName(QStringLiteral("txtNpag"));
    // At most four characters, and the validator takes digits only, so a typed last page is 0 to
    // 9999.
    txtNpag->setMaxLength(4);
    txtNpag->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtNpag));
    auto* pagina = new QHBoxLayout;
    pagina->addWidget(lblTit);
    pagina->addWidget(txtNpag);
    pagina->addStretch();

    cmdEmissao = FormBuilder::button(this, "cmdEmissao", "&Inicia a Emissão", "Imprime Livro");
    cmdCancelar = platform::ui::asExit(FormBuilder::button(this, "cmdCancelar", "&Cancelar", ""));
    cmdSair = platform::ui::asExit(FormBuilder::button(this, "cmdSair", "&Sair", ""));
    auto* botoes = new QHBoxLayout;
    for (auto* b : {cmdEmissao, cmdCancelar, cmdSair}) botoes->addWidget(b);

    // Tab indexes follow this list. The constructor calls applyTabOrder after Constroi, so they
    // must be set here first.
    int tab = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{txtCodigo, cmdPesqe, tdbAnomes, txtNpag, cmdEmissao,
                                                      cmdCancelar, cmdSair})
        platform::ui::setTabIndex(w, tab++);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraAtiva);
    layout->addLayout(pagina);
    layout->addLayout(botoes);
}

void frmLivrosIss::Form_Load() {
    // The helper loads first; EscolhendoEmpresa then locks everything until a company and period
    // open.
    empresa_->Form_Load();
    EscolhendoEmpresa();
}

void frmLivrosIss::Form_Unload(bool& /*Cancel*/) {
    BancoMovimento.Close();
    empresa_->Form_Unload();
}

// Only a company of ISS model 51 or 53 has ISS books; any other closes the window.
bool frmLivrosIss::AceitaEmpresa(const platform::db::Recordset& empresa) {
    const QString modelo = empresa.Fields(QStringLiteral("TpIss")).toString();
    if (modelo != QLatin1String("51") && modelo != QLatin1String("53")) {
        platform::ui::MsgBox(
            QStringLiteral(
                "Esta empresa não está classificada para impressão de Livros de ISS, no cadastro "
                "da empresa informe Mod.51 ou Mod.53 para poder digitar e imprimir livros de ISS !"),
            platform::ui::Msg::Critical, QStringLiteral("Erro Fatal"));
        close();
        return false;
    }
    // Modelo53 is the only record of the model. The emission and the report both choose M53 from
    // it ("53") or M51 ("51").
    Modelo53 = modelo == QLatin1String("53");
    return true;
}

void frmLivrosIss::EscolhendoEmpresa() {
    // The period control stays in the menu colour until Pronto paints it white.
    setBackColor(tdbAnomes, platform::controls::menuColor());
    cmdCancelar->setEnabled(false);
    EscolhendoPeriodo();
}

// The company stays chosen; no book can be printed until a period opens its file.
void frmLivrosIss::EscolhendoPeriodo() {
    // Cleared so that a previous emission's no-movement result does not reach the next period's
    // heading.
    SemMovimento = false;
    txtNpag->setEnabled(false);
    setBackColor(txtNpag, platform::controls::menuColor());
    cmdEmissao->setEnabled(false);
}

void frmLivrosIss::Pronto() {
    txtNpag->setEnabled(true);
    setBackColor(txtNpag, platform::controls::White);
    setBackColor(tdbAnomes, platform::controls::White);
    cmdCancelar->setEnabled(true);
    cmdEmissao->setEnabled(true);
    platform::ui::setFocusTo(txtNpag);
}

void frmLivrosIss::cmdCancelar_Click() {
    // The movement file is closed and the company labels are cleared, so the code field is ready
    // for a new company.
    BancoMovimento.Close();
    lblTpescri->clear();
    lblNome->clear();
    txtCodigo->setEnabled(true);
    setBackColor(txtCodigo, platform::controls::White);
    txtCodigo->clear();
    platform::ui::setFocusTo(txtCodigo);
}

// The month's book afresh in the work tables, committed before it is printed.
void frmLivrosIss::cmdEmissao_Click() {
    // The work tables are recreated before they are filled. PreparaLivroIss's result is kept in
    // SemMovimento, which the heading formulas receive.
    TabelasDaEmissao(BancoCadastro());
    SemMovimento = PreparaLivroIss(BancoCadastro(), BancoMovimento, empresa_->Periodo(),
                                   Modelo53 ? Modelo::M53 : Modelo::M51);
    Imprime_Livro();
}

// The heading's company is read by its code once the preview's options are set; its name is the one
// the lookup showed.
void frmLivrosIss::Imprime_Livro() {
    platform::ui::setHourglass();
    const Livros::RelatorioLivro relatorio =
        RelatorioIss(Modelo53 ? Modelo::M53 : Modelo::M51, Geral::TipoImpressora);
    const platform::report::QueriesOn linhas(BancoCadastro());
    Livros::ImprimeLivro(relatorio, [this] {
        EmpresaIss e = LeEmpresaIss(BancoCadastro(), empresa_->CodigoEmpresa());
        e.nome = lblNome->text();
        // The last page goes as typed; it is "0" when the field was left empty.
        return FormulasIss(e, empresa_->PeriodoAtual(), txtNpag->text(), SemMovimento);
    });
}

}  // namespace LivrosIss
