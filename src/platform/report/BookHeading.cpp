/*
 * Adds the shared book heading to a layout's page header. It declares the heading's formulas on
 * the layout, then stacks a title row with the page number, a company row, a row of three thirds
 * and a closing rule, and grows the header by their height.
 */
#include "platform/report/BookHeading.h"

#include "platform/report/Widest.h"

namespace platform::report {

double addBookHeading(ReportLayout& layout, const BookHeading& h, double left, double right) {
    // Names already declared, in any letter case, are left alone, and an empty name declares
    // nothing.
    for (const QString* name : {&h.companyFormula, &h.ieFormula, &h.periodFormula, &h.lastPageFormula})
        if (!name->isEmpty() && !layout.hasFormula(*name)) layout.declareFormula(*name);
    layout.declareMaskedFormula(h.cnpjFormula);
    if (!h.lastPageFormula.isEmpty()) layout.pageStartFormula = h.lastPageFormula;

    const FontSpec titleFont = h.dotMatrix ? FontSpec::monoPitch(10, true) : FontSpec::sans(12, true);
    const FontSpec body = h.dotMatrix ? FontSpec::monoPitch(17) : FontSpec::sans(9);
    const double line = h.dotMatrix ? 4.2 : 5;
    const double width = right - left;
    // The heading starts below whatever the page header already holds, so it stacks under that
    // content.
    const double top = layout.pageHeader.height;
    Band& band = layout.pageHeader;

    auto labelled = [](QString label, QString formula) {
        return [label, formula](const ReportContext& c) { return label + c.formula(formula); };
    };
    // Each side keeps 30 mm: the right side holds the page number, and the left side keeps the
    // title centred between left and right.
    const double pageWidth = 30;
    band.text(left + pageWidth, top, width - 2 * pageWidth, line + 1, h.title, titleFont, Align::Center);
    band.pageNumber(right - pageWidth, top, pageWidth, line + 1, body, Align::Right,
                    QStringLiteral("Folha: "))
        .widest(widest::page(QStringLiteral("Folha: ")));
    double y = top + line + 1;
    const auto item = [&](double x, double w, Align align, const QString& label, const QString& formula,
                          const QString& widest) {
        band.computed(x, y, w, line, body, align, labelled(label, formula)).widest(label + widest);
    };
    item(left, width, Align::Left, QStringLiteral("Empresa: "), h.companyFormula, h.widestCompany);
    y += line;
    const double third = width / 3;
    item(left, third, Align::Left, QStringLiteral("CNPJ: "), h.cnpjFormula, h.widestCnpj);
    item(left + third, third, Align::Left, QStringLiteral("Inscrição Estadual: "), h.ieFormula, h.widestIe);
    item(left + 2 * third, third, Align::Right, QStringLiteral("Período: "), h.periodFormula, h.widestPeriod);
    y += line + 1;
    band.line(left, y, right, y, 0.3);
    y += 1;
    band.height = y;
    // With 5 mm lines the heading measures 6 + 5 + 6 + 1 = 18 mm; the dot-matrix 4.2 mm lines give
    // 15.6 mm.
    return y - top;
}

}  // namespace platform::report
