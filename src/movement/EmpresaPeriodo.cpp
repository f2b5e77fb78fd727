#include "movement/EmpresaPeriodo.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "companies/CampoEmpresa.h"
#include "companies/CodigosEmpresa.h"
#include "companies/empresas_sql.h"
#include "platform/controls/Colors.h"
#include "platform/controls/TDBDate.h"
#include "platform/controls/TDBNumber.h"
#include "platform/ui/Focus.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/MsgBox.h"
#include "platform/values/RuntimeError.h"
#include "platform/values/Vb.h"
#include "shell/EstadoGeral.h"
#include "shell/Geral.h"
#include "shell/JanelaCadastro.h"
#include "shell/JanelaCadastroCampos.h"
#include "shell/RotinasControles.h"

namespace movimento {

using platform::controls::TDBDate;
namespace values = platform::values;

EmpresaPeriodo::EmpresaPeriodo(QWidget& janela, Controles controles, platform::db::Connection& banco)
    : QObject(&janela), c_(controles), banco_(banco) {
    Empresas::CampoCodigo(*c_.txtCodigo);
    Empresas::RotuloNome(*c_.lblNome);
    using namespace platform::ui;
    onGotFocus(c_.txtCodigo, this, &EmpresaPeriodo::txtCodigo_GotFocus);
    onLostFocus(c_.txtCodigo, this, &EmpresaPeriodo::txtCodigo_LostFocus);
    onLostFocus(c_.tdbAnomes, this, &EmpresaPeriodo::tdbAnomes_LostFocus);
    connect(c_.tdbAnomes, &QLineEdit::textChanged, this, [this] { MostraCamposDoPeriodo(); });
    onClick(c_.cmdPesqe, this, &EmpresaPeriodo::cmdPesqe_Click);
    onBeforeClick(&janela, [this](QAbstractButton* botao) { return ConfirmaPendente(botao); });
}

void EmpresaPeriodo::Form_Load() { bancoCadastro_.Open(Geral::ConexaoCadastro); }

void EmpresaPeriodo::Form_Unload() {
    rsEmpresa_.Close();
    bancoCadastro_.Close();
}

QString EmpresaPeriodo::PeriodoAtual() const {
    return periodo_.isValid() ? periodo_.toString(QStringLiteral("MM/yyyy")) : QString();
}

void EmpresaPeriodo::CampoDoPeriodo(QWidget* campo, const QString& rotulo,
                                    std::function<platform::db::Param()> le,
                                    std::function<void(const platform::db::Param&)> mostra) {
    campos_.push_back({campo, rotulo, std::move(le), std::move(mostra), false, {}});
    shell::MarcaPreenchido(campo);
    MostraCamposDoPeriodo(true);
}

EmpresaPeriodo::CampoPeriodo* EmpresaPeriodo::Campo(const QWidget* campo) {
    for (CampoPeriodo& c : campos_)
        if (c.campo == campo) return &c;
    return nullptr;
}

void EmpresaPeriodo::Preenche(CampoPeriodo& c, const platform::db::Param& valor) {
    c.conhecidos.insert_or_assign(periodo_, valor);
    c.mostra(valor);
    c.preenchido = true;
    shell::MarcaPreenchido(c.campo);
}

bool EmpresaPeriodo::Digitado(const CampoPeriodo& c) {
    return shell::DigitadoDesde(c.campo) && !shell::TextoCampo(c.campo).trimmed().isEmpty();
}

void EmpresaPeriodo::Repreenche(QWidget* campo) {
    if (CampoPeriodo* c = Campo(campo); c && aberta_) Preenche(*c, c->le());
}

std::optional<platform::db::Param> EmpresaPeriodo::ValorDoPeriodo(QWidget* campo) {
    CampoPeriodo* c = Campo(campo);
    if (!c || !aberta_) return shell::ValorCampo(campo);
    if (!Digitado(*c)) {
        const platform::db::Param agora = c->le();
        Preenche(*c, agora);
        return agora;
    }
    if (const QString aviso = MudancaDoPeriodo(campo); !aviso.isEmpty()) {
        platform::ui::MsgBox(aviso, platform::ui::Msg::Critical, QStringLiteral("Atenção"));
        return std::nullopt;
    }
    return shell::ValorCampo(campo);
}

QString EmpresaPeriodo::MudancaDoPeriodo(QWidget* campo) {
    CampoPeriodo* c = Campo(campo);
    if (!c || !aberta_) return {};
    const platform::db::Param agora = c->le();
    const auto [conhecido, novo] = c->conhecidos.try_emplace(periodo_, agora);
    if (novo || conhecido->second.value() == agora.value()) return {};
    conhecido->second = agora;
    return shell::AlteradoAgora(QStringLiteral("a gravação"), c->rotulo, PeriodoAtual(), agora);
}

void EmpresaPeriodo::MostraCamposDoPeriodo(bool esquece) {
    const QDate periodo = c_.tdbAnomes->Value();
    const bool doMes = aberta_ && periodo.isValid() && QDate(periodo.year(), periodo.month(), 1) == periodo_;
    for (CampoPeriodo& c : campos_) {
        // A value erased is none: the field is the program's again.
        if (esquece || (shell::DigitadoDesde(c.campo) && !Digitado(c))) {
            shell::MarcaPreenchido(c.campo);
            c.preenchido = !doMes;
        }
        if (esquece) c.conhecidos.clear();
        if (Digitado(c)) {
            // A value typed under a month never shown stands over its stored value as it is now.
            if (doMes) c.conhecidos.try_emplace(periodo_, c.le());
            continue;
        }
        if (c.preenchido == doMes) continue;
        if (doMes) {
            Preenche(c, c.le());
            continue;
        }
        c.preenchido = false;
        shell::EsvaziaCampo(c.campo);
        // Blank, not a zero the month does not hold.
        if (auto* numero = qobject_cast<platform::controls::TDBNumber*>(c.campo)) numero->setText(QString());
    }
}

void EmpresaPeriodo::Fecha() {
    banco_.Close();
    aberta_ = false;
    pendente_ = false;
    if (lblTpescri) {
        c_.txtCodigo->setEnabled(true);
        platform::controls::setBackColor(c_.txtCodigo, platform::controls::White);
    }
    if (fechada) fechada();
    MostraCamposDoPeriodo(true);
}

// The name, state and period shown belong to the company being chosen, so they go as soon as the
// choice starts.
void EmpresaPeriodo::EsvaziaEmpresa() {
    c_.tdbAnomes->setEnabled(true);
    c_.tdbAnomes->clear();
    c_.tdbAnomes->setEnabled(false);
    for (QLabel* l : {c_.lblNome, c_.lblUf, lblTpescri}) {
        if (!l) continue;
        l->setEnabled(true);
        l->clear();
        l->setEnabled(false);
    }
}

void EmpresaPeriodo::txtCodigo_GotFocus() {
    EsvaziaEmpresa();
    Fecha();
}

// Closing the window moves the focus out of the company fields after its unload: nothing is looked
// up then.
bool EmpresaPeriodo::Fechando() const { return bancoCadastro_.State() != platform::db::ObjectState::Open; }

void EmpresaPeriodo::txtCodigo_LostFocus() {
    if (Fechando()) return;
    auto empresa = Empresas::LeEmpresaDoCampo(*c_.txtCodigo, bancoCadastro_, Empresas::BotaoLista::Ativar);
    if (!empresa) return;
    rsEmpresa_ = std::move(*empresa);
    if (rsEmpresa_.Eof()) return;
    if (aceita && !aceita(rsEmpresa_)) return;
    c_.tdbAnomes->setEnabled(true);
    platform::controls::setBackColor(c_.tdbAnomes, platform::controls::White);
    codigoEmpresa_ = rsEmpresa_.Fields(QStringLiteral("codigo")).toLongLong();
    c_.lblNome->setEnabled(true);
    c_.lblNome->setText(rsEmpresa_.Fields(QStringLiteral("nome")).toString());
    if (c_.lblUf) {
        c_.lblUf->setEnabled(true);
        c_.lblUf->setText(rsEmpresa_.Fields(QStringLiteral("uf")).toString());
    }
    if (lblTpescri) {
        c_.txtCodigo->setText(Geral::Zeros(codigoEmpresa_, 4));
        c_.txtCodigo->setEnabled(false);
        platform::controls::setBackColor(c_.txtCodigo, platform::controls::buttonFaceColor());
        const QString tipo = rsEmpresa_.Fields(QStringLiteral("tpescri")).toString();
        QString legenda = QStringLiteral(" ");
        for (const auto& e : Empresas::Entradas(Empresas::Lista::TpEscri))
            if (tipo == e.codigo && !tipo.trimmed().isEmpty()) legenda = e.legenda;
        lblTpescri->setEnabled(true);
        lblTpescri->setText(legenda);
    }
    const auto base = rsEmpresa_.Fields(QStringLiteral("mes_base_fiscal"));
    if (!base.isNull()) c_.tdbAnomes->setValue(base.toDate());
    platform::ui::setFocusTo(c_.tdbAnomes);
}

// Tab and Enter confirm the period. A click confirms it only when it lands on a button (the company
// search aside), so that whatever the button prints or writes is of the month the field shows; a
// click into a field confirms nothing, and the month shown waits for the next Tab, Enter or button.
// One left as confirmed keeps its session and the document being typed. The exits never get here.
void EmpresaPeriodo::tdbAnomes_LostFocus() {
    if (Fechando()) return;
    const QDate periodo = c_.tdbAnomes->Value();
    const QDate mostrado = periodo.isValid() ? QDate(periodo.year(), periodo.month(), 1) : QDate();
    if (platform::ui::leavingByChoice()) {
        pendente_ = !aberta_ || mostrado != periodo_;
        QWidget* alvo = platform::ui::chosenWidget();
        if (!pendente_ || !qobject_cast<QAbstractButton*>(alvo) || alvo == c_.cmdPesqe) return;
    }
    Confirma();
}

bool EmpresaPeriodo::ConfirmaPendente(QAbstractButton* botao) {
    if (botao == c_.cmdPesqe || Fechando()) return true;
    if (!pendente_) {
        // A field left blank is filled before the button reads it.
        MostraCamposDoPeriodo();
        return true;
    }
    Confirma();
    return aberta_;
}

// The entry date is limited to the period's own days; periods run to the program's last date.
void EmpresaPeriodo::Confirma() {
    pendente_ = false;
    QDate periodo = c_.tdbAnomes->Value();
    if (!periodo.isValid() && semPeriodo) {
        FechaPeriodo(semPeriodo);
        return;
    }
    if (!periodo.isValid()) {
        const QDate hoje = QDate::currentDate();
        periodo = QDate(hoje.year(), hoje.month(), 1);
        c_.tdbAnomes->setValue(periodo);
    }
    periodo = QDate(periodo.year(), periodo.month(), 1);
    if (gravaPeriodo) Empresas::GravaPeriodo(bancoCadastro_, codigoEmpresa_, periodo);
    if (c_.tdbData) {
        c_.tdbData->setMinDate(periodo);
        c_.tdbData->setMaxDate(periodo.addMonths(1).addDays(-1));
    }
    periodo_ = periodo;
    if (somenteExistente && !LocalizaMovimento(codigoEmpresa_, periodo.year())) {
        if (semArquivo) {
            FechaPeriodo(semArquivo);
            return;
        }
        Fecha();
        c_.txtCodigo->clear();
        platform::ui::setFocusTo(c_.txtCodigo);
        return;
    }
    const Abertura abertura = AbreMovimento(banco_, codigoEmpresa_, periodo.year());
    if (!abertura.aberta()) {
        AvisaFalha(abertura);
        Fecha();
        // What the clerk types next is a company code afresh, not digits after the refused one.
        c_.txtCodigo->clear();
        platform::ui::setFocusTo(c_.txtCodigo);
        return;
    }
    aberta_ = true;
    if (aberta) aberta(abertura);
    MostraCamposDoPeriodo();
}

// The company stays chosen; only the session of the previous period ends.
void EmpresaPeriodo::FechaPeriodo(const std::function<void()>& depois) {
    banco_.Close();
    aberta_ = false;
    pendente_ = false;
    periodo_ = QDate();
    depois();
    MostraCamposDoPeriodo();
}

// A failure of the search only gives the focus back, as a cancelled search does.
void EmpresaPeriodo::cmdPesqe_Click() {
    EsvaziaEmpresa();
    Fecha();
    bool escolhida = false;
    try {
        const auto chave = Empresas::EscolheEmpresa(c_.txtCodigo->window());
        if (chave)
            c_.txtCodigo->setText(QString::number(Empresas::NumeroEmpresa(*chave)));
        else
            c_.txtCodigo->clear();
        escolhida = chave.has_value();
    } catch (const values::RuntimeError&) {
    }
    platform::ui::setFocusTo(c_.txtCodigo);
    Geral::SelecionaTexto(c_.txtCodigo);
    if (escolhida && tabAposPesquisa) platform::ui::postTab();
}

}  // namespace movimento
