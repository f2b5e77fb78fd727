/*
 * Runs one generation of the SINTEGRA file for the window's request. It checks every field into
 * the error list, guards the target file, finds and opens the company's movement database for the
 * start year, collects the documents through ColetaMovimento, and writes the lines through a
 * working text file that replaces the target only on commit. Each early return maps to one
 * ResultadoGeracao value. The movement connection is closed by a scope guard on every exit, throws
 * included. confere must run first, since it fills the company data the later steps read.
 */
#include "sintegra/GeracaoSintegra.h"

#include <QDir>
#include <QFileInfo>

#include "companies/CampoEmpresa.h"
#include "companies/empresas_sql.h"
#include "movement/ArquivoMovimento.h"
#include "movement/movimento_sql.h"
#include "platform/files/FileReplace.h"
#include "platform/files/TextFile.h"
#include "platform/ui/MsgBox.h"
#include "platform/values/Vb.h"
#include "shell/ErrosLista.h"
#include "shell/EstadoGeral.h"
#include "sintegra/RegistrosArquivo.h"

namespace sintegra {

namespace {

namespace Msg = platform::ui::Msg;
using platform::ui::MsgBox;

EmpresaSintegra empresaDe(const platform::db::Recordset& rs) {
    // Each field is read by column name as text. The braced list binds by position, so its order
    // must follow the member order of EmpresaSintegra.
    auto f = [&](const char* coluna) { return rs.Fields(QString::fromLatin1(coluna)).toString(); };
    return {f("cgc"),      f("inscr_estadual"), f("nome"),        f("cidade"), f("uf"), f("fax"),
            f("endereco"), f("numero"),         f("complemento"), f("bairro"), f("cep")};
}

// Lists every wrong field of the request as a fatal row; true when there was none. The company found
// is put into `empresa`.
bool confere(const PedidoSintegra& p, platform::db::Connection& cadastro, EmpresaSintegra& empresa) {
    // The list is begun before any check, so all faults of one request land in a single list
    // rather than stopping at the first.
    shell::IniciaErros();
    auto erro = [](const char* texto) { shell::AdicionaErro(shell::ErroFatal, QString::fromUtf8(texto)); };
    const QString codigo = platform::values::Trim(p.codigo);
    bool achada = false;
    if (codigo.isEmpty()) {
        erro("O Campo Código da Empresa é Obrigatório !");
    } else {
        const qint64 numero = Empresas::NumeroEmpresa(codigo);
        // A code that gives zero or less is never looked up and is reported the same way as a
        // company not found.
        if (numero > 0) {
            const platform::db::Recordset rs = Empresas::LeEmpresa(cadastro, numero);
            achada = !rs.Eof();
            if (achada) empresa = empresaDe(rs);
        }
        if (!achada) erro("Empresa Não Cadastrada, Utilize o Botão Pesquisar !");
    }
    if (!p.inicio.isValid()) erro("O Campo Data Inicial é Obrigatório !");
    if (!p.fim.isValid()) erro("O Campo Data Final é Obrigatório !");
    if (p.inicio.isValid() && p.fim.isValid()) {
        if (p.fim < p.inicio) erro("A Data Final é Menor que a Data Inicial !");
        // The movement database is opened for the start year alone, so a period crossing into
        // another year could not be collected.
        if (p.fim.year() != p.inicio.year()) erro("O Período Deve Estar Dentro de um Mesmo Ano !");
    }
    // These checks read `empresa`, which holds data only when the company was found.
    if (achada) {
        if (Digitos(empresa.cgc).size() != 14) erro("O CNPJ da Empresa Deve Ter 14 Dígitos !");
        // The company that informs is a taxpayer of the state: "ISENTO" is for the other parties.
        if (Digitos(CampoInscricao(empresa.inscr_estadual)).isEmpty())
            erro("A Empresa Não Possui Inscrição Estadual, o Arquivo Não Pode Ser Gerado !");
        if (platform::values::Trim(empresa.uf).size() != 2) erro("O Campo UF da Empresa é Obrigatório !");
    }
    if (platform::values::Trim(p.nome).isEmpty())
        erro("O Campo Nome do Arquivo é Obrigatório !");
    else if (p.nome.contains(u'/'))
        erro("O Nome do Arquivo Não Pode Conter Barras !");
    if (Geral::ContaErros == 1) return true;
    shell::ConcluiErros();
    return false;
}

// Closes the movement connection however the generation ends.
struct FechaMovimento {
    // Holds the caller's connection by reference. The destructor closes it on every return after
    // the guard is built, and also when ColetaMovimento throws.
    platform::db::Connection& movimento;
    ~FechaMovimento() { movimento.Close(); }
};

}  // namespace

AcessoMovimento AcessoDoPrograma() {
    return {movimento::LocalizaMovimento, [](bool saidas, int mes) {
                return movimento::TabelaMes(saidas ? movimento::Saidas : movimento::Entradas, mes);
            }};
}

QString NomeArquivoPadrao(qint64 codigo) {
    // The number is padded with zeros to three digits and never cut: 7 gives "SINT007", while 1234
    // stays "SINT1234".
    return QStringLiteral("SINT") + QString::number(codigo).rightJustified(3, u'0');
}

ResultadoGeracao GeraArquivoSintegra(const PedidoSintegra& pedido, platform::db::Connection& cadastro,
                                     platform::db::Connection& movimento, const AcessoMovimento& acesso) {
    EmpresaSintegra empresa;
    if (!confere(pedido, cadastro, empresa)) return ResultadoGeracao::Recusada;

    const QString caminho = QDir(pedido.pasta).filePath(pedido.nome + QStringLiteral(".TXT"));
    if (platform::files::IsProtected(caminho)) {
        // Told as the PDF save tells it.
        MsgBox(platform::files::ProtectedMessage(caminho), Msg::OKOnly | Msg::Exclamation,
               QStringLiteral("Atenção"));
        return ResultadoGeracao::NaoSubstituida;
    }
    // Asked only after the protection check. Any answer but Yes keeps the old file and ends the
    // generation.
    if (QFileInfo::exists(caminho) &&
        MsgBox(
            QStringLiteral("Já existe o arquivo ") + pedido.nome + QStringLiteral(".TXT") +
                QStringLiteral(", deseja substitui-lo ? Você pode clicar não e mudar o nome ou o local..."),
            Msg::YesNo | Msg::Critical, QStringLiteral("Erro ao Localizar Arquivo")) != Msg::Yes)
        return ResultadoGeracao::NaoSubstituida;

    // confere already found this code to give a positive number, so the lookup uses a company that
    // exists.
    const qint64 codigo = Empresas::NumeroEmpresa(platform::values::Trim(pedido.codigo));
    const std::optional<QString> conexao = acesso.localiza(codigo, pedido.inicio.year());
    if (!conexao) return ResultadoGeracao::SemMovimento;

    FechaMovimento fecha{movimento};
    // The movement windows and the books refuse a file of an older layout: so does the file.
    const movimento::Abertura abertura =
        movimento::AbreExistente(movimento, movimento::NomeArquivo(codigo, pedido.inicio.year()), *conexao);
    if (!abertura.aberta()) {
        movimento::AvisaFalha(abertura);
        return ResultadoGeracao::MovimentoIlegivel;
    }
    // Passes the same year test (start year 2003 or later) that ConverteDocumento uses to choose
    // the newer layout.
    LinhasRegistros registros(pedido.inicio.year() >= 2003);
    QStringList omissoes;
    const QStringList recusas =
        ColetaMovimento(movimento, cadastro,
                        {pedido.inicio, pedido.fim, platform::values::Trim(empresa.uf), Digitos(empresa.cgc)},
                        acesso.tabelaMes, registros, &omissoes);
    // Closed before the file is written; the guard's close at return runs again afterwards.
    movimento.Close();
    if (!recusas.isEmpty()) {
        shell::IniciaErros();
        for (const QString& recusa : recusas) shell::AdicionaErro(shell::ErroFatal, recusa);
        shell::ConcluiErros();
        return ResultadoGeracao::DocumentosRecusados;
    }

    // Every line is checked as it goes out; the file takes the old one's place only when all were right.
    platform::files::TextFile texto(caminho);
    int numero = 0, invalida = 0;
    if (texto.Open()) {
        LinhasArquivo(empresa, {pedido.inicio, pedido.fim, pedido.contato, pedido.fone}, registros,
                      [&](QByteArrayView linha) {
                          ++numero;
                          if (invalida == 0 && !LinhaValida(linha)) invalida = numero;
                          texto.WriteEncodedLine(linha);
                      });
    }
    if (invalida != 0) {
        MsgBox(QStringLiteral("A linha ") + QString::number(invalida) +
                   QStringLiteral(" do arquivo não tem 126 caracteres imprimíveis, o arquivo ") + caminho +
                   QStringLiteral(" não foi gravado !"),
               Msg::OKOnly | Msg::Critical, QStringLiteral("Erro"));
        return ResultadoGeracao::FalhaGravacao;
    }
    if (!texto.Commit()) {
        const QString motivo = texto.Motivo();
        // The reason gets a capital first letter and a final period, so "disk full" is shown as
        // "Disk full.".
        MsgBox(QStringLiteral("Erro ao Gravar o Arquivo ") + caminho + QStringLiteral(" !\n") +
                   motivo.left(1).toUpper() + motivo.mid(1) + u'.',
               Msg::OKOnly | Msg::Critical, QStringLiteral("Erro"));
        return ResultadoGeracao::FalhaGravacao;
    }
    // The documents left out are named below the end, a line for each species: the file is whole
    // without them.
    QString fim = QStringLiteral("Arquivo Finalizado, Faça a Validação no Sintegra Validador 5.2.7 !");
    // The omission lines follow a blank line, one per line, after the completion text.
    if (!omissoes.isEmpty()) fim += QStringLiteral("\n\n") + omissoes.join(u'\n');
    MsgBox(fim, Msg::OKOnly | Msg::Information, QStringLiteral("Finalização..."));
    return ResultadoGeracao::Concluida;
}

}  // namespace sintegra
