/*
 * Lays out the printed opening or closing term of a fiscal book, one detail band per row of Termo,
 * and registers it under the ArquivoTermo name. The constructor declares the formulas a caller
 * fills and places fixed boxes on the band. Computed boxes call the helpers here at print time,
 * and these read the row's fields and the formulas from the ReportContext. Folhas picks the folio
 * wording from the words in Titu, and Corpo wraps that wording in the body sentence. LinhasEmpresa
 * builds up to six company lines, and six boxes take one line each by index.
 */
#include "terms/RelatorioTermo.h"

#include "platform/report/LayoutRegistry.h"
#include "terms/FormulasTermo.h"

namespace terms {

using namespace platform::report;

namespace {

// Left edge of every full-width box, in the layout's units; the right-hand boxes are placed from
// Esquerda plus Largura, which is 190.
constexpr double Esquerda = 20;
constexpr double Largura = 170;
// Height of one line of text, and also the step between the company's lines and between the
// signature rows.
constexpr double Linha = 7;
// The body takes at most this many lines, so the company's lines below it never move.
constexpr int LinhasCorpo = 5;

// A field of the Termo row, as its display text.
QString Campo(const ReportContext& c, const char* nome) {
    return displayText(c.field(QString::fromLatin1(nome)));
}

QString Formula(const ReportContext& c, const char* nome) { return c.formula(QString::fromLatin1(nome)); }

// A count of folios or pages as its number, without the stored zeros.
QString Numero(const ReportContext& c, const char* nome) {
    // toLongLong turns "0050" into 50, which prints as "50"; text that is not a number gives 0.
    return QString::number(Campo(c, nome).toLongLong());
}

// The folios of the book that Titu names.
QString Folhas(const ReportContext& c) {
    const QString livro = Formula(c, "Titu");
    // The spelled form follows the number only when its formula was set. For example, count "050"
    // with ExtICM "(cinquenta)" gives "50 (cinquenta) folhas numeradas".
    const auto comExtenso = [&](const char* contagem, const char* extenso) {
        QString texto = Numero(c, contagem);
        if (c.formulaSet(QString::fromLatin1(extenso))) texto += QLatin1Char(' ') + Formula(c, extenso);
        return texto + QStringLiteral(" folhas numeradas");
    };
    // The first word found wins, in this order, so a title holding both ENTRADAS and ICMS takes
    // the entry folios. A title with none of the four words gets the ISS wording with its page
    // range.
    if (livro.contains(QStringLiteral("ENTRADAS")))
        return QStringLiteral("as folhas numeradas de ") + Campo(c, "EPriFol") + QStringLiteral(" a ") +
               Campo(c, "EUltFol");
    if (livro.contains(QStringLiteral("SAIDAS")))
        return QStringLiteral("as folhas numeradas de ") + Campo(c, "SPriFol") + QStringLiteral(" a ") +
               Campo(c, "SUltFol");
    if (livro.contains(QStringLiteral("ICMS"))) return comExtenso("ApuIcmNFol", "ExtICM");
    if (livro.contains(QStringLiteral("IPI"))) return comExtenso("ApuIpiNFol", "ExtIPI");
    return Numero(c, "IsNfol") + QStringLiteral(" folhas, com as páginas numeradas de ") +
           Campo(c, "IsPPag") + QStringLiteral(" a ") + Campo(c, "IsUltPag");
}

QString Corpo(const ReportContext& c) {
    // Every title other than exactly "Termo de Encerramento" counts as an opening and speaks of
    // the future ("servirá"); only the closing speaks of the past.
    const bool abertura = Formula(c, "Titu1") != QStringLiteral("Termo de Encerramento");
    return QStringLiteral("Contém este livro ") + Folhas(c) +
           (abertura ? QStringLiteral(", que servirá") : QStringLiteral(", que serviu")) +
           QStringLiteral(
               " para o lançamento das operações próprias do estabelecimento do contribuinte abaixo "
               "identificado.");
}

// The model: the print's, or for the ISS book the row's own.
QString Modelo(const ReportContext& c) {
    if (c.formulaSet(QStringLiteral("Titu2"))) return Formula(c, "Titu2");
    const QString modelo = Campo(c, "IsMod");
    // An empty IsMod gives an empty line rather than a bare "Modelo :" label.
    return modelo.isEmpty() ? QString() : QStringLiteral("Modelo : ") + modelo;
}

// The company's lines, the municipal registration and the registry's only where they apply.
QStringList LinhasEmpresa(const ReportContext& c) {
    QStringList linhas{
        QStringLiteral("Contribuinte: ") + Formula(c, "Empr"),
        QStringLiteral("Endereço: ") + Formula(c, "Rua") + QStringLiteral(", ") + Formula(c, "Numero") +
            QStringLiteral(" - ") + Formula(c, "Bairro"),
        QStringLiteral("Município: ") + Formula(c, "Cid") + QStringLiteral(" - ") + Formula(c, "Uf"),
        QStringLiteral("C.N.P.J.: ") + Formula(c, "CNPJ") + QStringLiteral("   Inscrição Estadual: ") +
            Formula(c, "Ie")};
    // The C.C.M. line appears only when that formula was set. The registry line appears only when
    // ESRegN has text, and its organ and filing date go with it as they stand.
    if (c.formulaSet(QStringLiteral("CCM"))) linhas << QStringLiteral("C.C.M.: ") + Formula(c, "CCM");
    const QString registro = Campo(c, "ESRegN");
    if (!registro.isEmpty())
        linhas << QStringLiteral("Registro Nº ") + registro + QStringLiteral(" - ") + Campo(c, "ESOrg") +
                      QStringLiteral(" - ") + Campo(c, "ESDatArq");
    return linhas;
}

}  // namespace

RelatorioTermo::RelatorioTermo() {
    query = QStringLiteral("SELECT * FROM Termo");
    table = QStringLiteral("Termo");
    for (const char* nome : {"Titu", "Titu1", "Titu2", "Titu3", "Empr", "Rua", "Numero", "Bairro", "Cid",
                             "Uf", "Ie", "ExtICM", "ExtIPI"})
        declareFormula(QString::fromLatin1(nome));
    // The company's registrations, typed into masked fields.
    declareMaskedFormula(QStringLiteral("CNPJ"));
    declareMaskedFormula(QStringLiteral("CCM"));
    declareFormula(QStringLiteral("Dat"), QStringLiteral("____ de ______________ de ______"));

    const FontSpec titulo = FontSpec::sans(14, true);
    const FontSpec texto = FontSpec::sans(11);
    Band& d = detail;
    // Every value wraps in its room rather than reach its neighbour; what stands below moves down.
    d.formula(Esquerda, 20, Largura, 8, QStringLiteral("Titu"), titulo, Align::Center).wrap();
    d.formula(Esquerda, 30, Largura, 8, QStringLiteral("Titu1"), titulo, Align::Center).wrap();
    // Half the width less 2, which is 83. The left box spans 20 to 103 and the right one 107 to
    // 190, leaving a gap of 4 between the model and Titu3.
    constexpr double Meio = Largura / 2 - 2;
    d.computed(Esquerda, 48, Meio, Linha, texto, Align::Left, Modelo).wrap();
    d.formula(Esquerda + Largura - Meio, 48, Meio, Linha, QStringLiteral("Titu3"), texto, Align::Right)
        .wrap();
    // Only the body is capped, so a long folio wording cannot push the company's lines at 110
    // down.
    d.computed(Esquerda, 66, Largura, Linha, texto, Align::Left, Corpo).wrap(LinhasCorpo);
    constexpr int LinhasDaEmpresa = 6;
    // There is one box per possible company line, placed 7 apart from 110. value(i) gives an empty
    // text for an index past the list, so absent optional lines print blank at the bottom.
    for (int i = 0; i < LinhasDaEmpresa; ++i)
        d.computed(Esquerda, 110 + i * Linha, Largura, Linha, texto, Align::Left,
                   [i](const ReportContext& c) { return LinhasEmpresa(c).value(i); })
            .wrap();
    d.computed(Esquerda, 170, Largura, Linha, texto, Align::Right, [](const ReportContext& c) {
         return Formula(c, "Cid") + QStringLiteral(", ") + Formula(c, "Dat");
     }).wrap();
    constexpr double Assinatura = 215;
    constexpr double Coluna = 75;
    // Left edge of the right signature column: 20 + 170 - 75 = 115. The left line then runs 20 to
    // 95 and the right one 115 to 190.
    const double direita = Esquerda + Largura - Coluna;
    d.line(Esquerda, Assinatura, Esquerda + Coluna, Assinatura);
    d.line(direita, Assinatura, direita + Coluna, Assinatura);
    d.field(Esquerda, Assinatura + 2, Coluna, Linha, QStringLiteral("Resp"), texto, Align::Center).wrap();
    d.computed(Esquerda, Assinatura + 2 + Linha, Coluna, Linha, texto, Align::Center,
               [](const ReportContext& c) { return QStringLiteral("C.P.F.: ") + Campo(c, "Cpf"); })
        .wrap()
        .masked();
    d.computed(Esquerda, Assinatura + 2 + 2 * Linha, Coluna, Linha, texto, Align::Center,
               [](const ReportContext& c) { return QStringLiteral("R.G.: ") + Campo(c, "Rg"); })
        .wrap()
        .masked();
    d.field(direita, Assinatura + 2, Coluna, Linha, QStringLiteral("Cont"), texto, Align::Center).wrap();
    d.computed(direita, Assinatura + 2 + Linha, Coluna, Linha, texto, Align::Center,
               [](const ReportContext& c) { return QStringLiteral("C.R.C.: ") + Campo(c, "Crc"); })
        .wrap()
        .masked();
    // The band is tall enough for the third row under the signature line, the R.G. box at 231 to
    // 238.
    d.height = Assinatura + 2 + 3 * Linha;
}

// Adds RelatorioTermo to the shared layout registry under the ArquivoTermo name.
void RegistraRelatorios() { layoutRegistry().add<RelatorioTermo>(QString::fromLatin1(ArquivoTermo)); }

}  // namespace terms
