/*
 * Helpers for a company-code field. They set up the field, turn its text into a company number,
 * read that company and react when it is missing, and open the company search list. The search
 * list's chosen key is written back into the field.
 */
#include "companies/CampoEmpresa.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "companies/RegrasEmpresa.h"
#include "companies/empresas_sql.h"
#include "companies/frmPesqJur.h"
#include "platform/ui/Focus.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/MsgBox.h"
#include "platform/values/RuntimeError.h"
#include "platform/values/Vb.h"
#include "shell/ListaPesquisa.h"

namespace Empresas {

namespace {
// The message names the button the calling window shows; Ativar uses the default text.
QString NaoCadastrada(BotaoLista botao) {
    switch (botao) {
        case BotaoLista::Pesquisar:
            return QStringLiteral("Empresa Não Cadastrada, Utilize o Botão Pesquisar !");
        case BotaoLista::PesquisarLista:
            return QStringLiteral(
                "Empresa Não Cadastrada, Utilize o Botão Pesquisar para acionar uma lista de empresas !");
        case BotaoLista::Ativar:
            break;
    }
    return QStringLiteral(
        "Empresa Não Cadastrada, Utilize o Botão Ativar para acionar uma lista de empresas !");
}
}  // namespace

void CampoCodigo(QLineEdit& campo) {
    campo.setMaxLength(DigitosCodigo);
    // Most windows caption it with the frame or line around it, never beside it.
    if (campo.accessibleName().isEmpty()) campo.setAccessibleName(QStringLiteral("Código da Empresa"));
    // Up to DigitosCodigo characters, digits only.
    campo.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &campo));
}

void RotuloNome(QLabel& rotulo) { platform::ui::fitLabelToLength(&rotulo, TamanhoNome); }

// Leading zeros are no digits of the number ("0007" is 7), whatever the field's length.
qint64 NumeroEmpresa(const QString& texto) {
    QStringView t = platform::values::TrimmedView(texto);
    while (t.size() > 1 && t.front() == u'0') t = t.mid(1);
    return ChaveNumerica(t.toString(), 18).value_or(0);
}

std::optional<platform::db::Recordset> LeEmpresaDoCampo(QLineEdit& campo, platform::db::Connection& db,
                                                        BotaoLista botao) {
    const qint64 numero = NumeroEmpresa(campo.text());
    // A zero or unreadable code returns nothing, with no query and no message.
    if (numero <= 0) return std::nullopt;
    platform::db::Recordset empresa = LeEmpresa(db, numero);
    // When the company is not found, the field is cleared and refocused, yet the empty recordset
    // is still returned; callers test Eof.
    if (empresa.Eof()) {
        platform::ui::MsgBox(NaoCadastrada(botao), platform::ui::Msg::Exclamation,
                             QStringLiteral("Atenção..."));
        campo.clear();
        platform::ui::setFocusTo(&campo);
    }
    return empresa;
}

std::optional<QString> EscolheEmpresa(QWidget* janela) {
    frmPesqJur pesquisa(janela);
    return shell::AbrePesquisa(pesquisa, QStringLiteral("Pesquisa de Empresas"), QStringLiteral("Empresas"));
}

void PesquisaEmpresa(QWidget* campoCodigo) {
    try {
        // The chosen code goes back into the field. If the search raises an error, the focus just
        // returns to the field.
        shell::DevolveChave(campoCodigo, EscolheEmpresa(campoCodigo->window()));
    } catch (const platform::values::RuntimeError&) {
        platform::ui::setFocusTo(campoCodigo);
    }
}

}  // namespace Empresas
