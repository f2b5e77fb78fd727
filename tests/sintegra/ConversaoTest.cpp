/*
 * Tests ConverteDocumento, which turns one ICMS document into file registers, or into refusals or
 * told omissions instead. The first test works from a table of cases. Each case fills a
 * DocumentoIcms, converts it against the file's month, the company's state and the company's CNPJ,
 * and compares the result with the expected list. That result is the refusals, then the omission
 * texts, then each new register flattened to "|"-joined text. The second test feeds every species
 * through ModeloEspecie and through a minimal exit and entry of 2004, which pins the model code
 * and the record type each one gets.
 */
#include <gtest/gtest.h>

#include "sintegra/RegistroSintegra.h"

using namespace sintegra;

namespace {

// Turns an amount written with a point or a comma for cents, such as "100", "1234,57" or "10,005",
// into Currency. The result of Currency::parse is dereferenced directly, so every amount text in
// the table must be one it accepts.
Currency v(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

// A document entered on 05/03 of the year and issued the same day, with one item in slot 0 unless
// `itens` says otherwise, of a company of São Paulo whose CNPJ is 12.345.678/0001-95, in the file of
// March; its valor contábil is the sum of its taken slots unless `contabil` says otherwise.
struct Caso {
    // Printed with any failed expectation, so each case can be told apart inside the single loop.
    const char* nome;
    // Year put in front of any date written as "-MM-DD", and the year of the file's period.
    int ano;
    // True for an exit, false for an entry; the refusal texts start with "Saídas" or "Entradas" to
    // match.
    bool saida;
    const char* especie;
    // The party's CNPJ or CPF as typed, with its mask. It is looked up in fornecedores() for the
    // registration.
    const char* cgc;
    // The party's state as typed; the cases show "sp" coming out as "SP", and an empty state
    // coming out as "EX" for a foreign cfop.
    const char* uf;
    // First document number, which is checked as at most 6 digits. For example, "123" is written
    // as 000123, while "1234567" and "12A" are refused.
    const char* numero;
    // Cfop with its mask, such as "5.102", or "5.12" before 2003. The written field drops the
    // point, so "5.102" becomes 5352-style "5102".
    const char* cfop;
    std::vector<std::array<const char*, 5>> itens;  // base, icms, isento, outros, aliquota
    QStringList esperado;                           // the registers, fields joined by "|", or refusals
    const char* emissao = "-03-05";                 // month and day of issue, or a date; "" for none
    // When null, the loop sums base, isento and outros of the taken slots; when given, it replaces
    // that sum, for example to hold IPI above the slots.
    const char* contabil = nullptr;
    // Entry date, in the same "-MM-DD" or full-date form as emissao.
    const char* lancamento = "-03-05";
    int mes = 3;  // of the file
    // The document's series; the cases show it trimmed (" A1 " becomes "A1 ") and refused when too
    // long for record 70 or 76.
    const char* serie = "";
    const char* ufEmpresa = "SP";  // the company's state as stored
    const char* ultimo = "";       // the last number
};

// Registrations of the known parties, keyed by CNPJ or CPF exactly as typed with the mask. A party
// missing from the map, such as 99.999.999/0001-91, comes out ISENTO.
Inscricoes fornecedores() {
    Inscricoes campos;
    for (const auto& [cgc, ie] : {std::pair{"11.222.333/0001-81", "110.042.490.114"},
                                  {"123.456.789-09", "ISENTO"},
                                  {"22.333.444/0001-81", "1234567"},
                                  {"33.444.555/0001-81", "12.345.678.901.234.567"},
                                  {"111.444.777-35", "P-01100424.3/002"}})
        campos.insert(cgc, CampoInscricao(ie));
    return campos;
}

// Joins the 17 fields of a register in the file's order with "|", so that a whole register
// compares as one string and a mismatch shows the field at fault.
QString junta(const RegistroSintegra& r) {
    return QStringList{r.regtip,  r.cgc,      r.inscr_estadual, r.demis,    r.uf,      r.modelo,
                       r.serie,   r.subserie, r.nrnf,           r.cfop,     r.vlrtot,  r.baseicms,
                       r.vlricms, r.vlrisent, r.vlroutr,        r.aliqicms, r.situacao}
        .join(u'|');
}

// A party found in fornecedores(), of São Paulo, used by most cases.
const char* const Cnpj = "11.222.333/0001-81";
// One slot with base 100, ICMS 17 and a rate of 17, so the valor contábil sums to 100.
const std::array<const char*, 5> Cem = {"100", "17", "0", "0", "17"};
// The fields of a register of Cnpj after its date and state, and its money of Cem.
const QString Parte = "11222333000181|110042490114  |";
// Amounts are 13 digits of cents and the rate is 4 digits of hundredths. For example, 100 becomes
// 0000000010000, 17 becomes 0000000001700 and 17% becomes 1700; the register ends with the
// situation N.
const QString Valores = "0000000010000|0000000010000|0000000001700|0000000000000|0000000000000|1700|N";

// clang-format off
const std::vector<Caso> Casos = {
    {"cfop x35x is record 70", 2004, true, "NFT", Cnpj, "SP", "123", "5.352", {Cem},
     {"70|" + Parte + "20040305|SP|07|   |1 |000123|5352|" + Valores}},
    {"cfop 6932 is record 70, to another state", 2004, true, "CT", Cnpj, "RJ", "1", "6.932", {Cem},
     {"70|" + Parte + "20040305|RJ|08|   |1 |000001|6932|" + Valores}},
    {"a transport model is record 70 whatever the cfop", 2004, false, "CTF", Cnpj, "SP", "1", "1.102", {Cem},
     {"70|" + Parte + "20040305|SP|11|   |1 |000001|1102|" + Valores}},
    // Records 61 and 76 have no issuer: their sub-series, which is not stored, is blank.
    {"NFC is record 61", 2004, true, "NFC", Cnpj, "SP", "7", "5.102", {Cem},
     {"61|" + Parte + "20040305|SP|02|   |  |000007|5102|" + Valores}},
    {"a ticket is record 61", 2004, true, "BPR", Cnpj, "SP", "7", "5.102", {Cem},
     {"61|" + Parte + "20040305|SP|13|   |  |000007|5102|" + Valores}},
    {"NFP issued is record 61", 2004, true, "NFP", Cnpj, "SP", "7", "5.102", {Cem},
     {"61|" + Parte + "20040305|SP|04|   |  |000007|5102|" + Valores}},
    {"NFP received is record 50 with the producer's data, by a third party", 2004, false, "NFP",
     "123.456.789-09", "SP", "8", "1.102", {Cem},
     {"50|00012345678909|ISENTO        |20040305|SP|04|   |T |000008|1102|" + Valores}},
    {"NSC of an exit is record 76", 2004, true, "NSC", Cnpj, "SP", "7", "5.303", {Cem},
     {"76|" + Parte + "20040305|SP|21|   |  |000007|5303|" + Valores}},
    {"NSC of an entry is record 50 of a third party", 2004, false, "NSC", Cnpj, "SP", "7", "1.303", {Cem},
     {"50|" + Parte + "20040305|SP|21|   |T |000007|1303|" + Valores}},
    {"an entry issued the month before is dated when received", 2004, false, "NF", Cnpj, "SP", "7", "1.102",
     {Cem}, {"50|" + Parte + "20040305|SP|01|   |T |000007|1102|" + Valores}, "-02-27"},
    {"a company state stored padded and in small letters is still its own", 2004, false, "NF", Cnpj, "SP", "7",
     "1.102", {Cem}, {"50|" + Parte + "20040305|SP|01|   |T |000007|1102|" + Valores}, "-03-05", nullptr,
     "-03-05", 3, "", "  sp "},
    {"an exit is dated when issued", 2004, true, "NF", Cnpj, "SP", "7", "5.102", {Cem},
     {"50|" + Parte + "20040301|SP|01|   |P |000007|5102|" + Valores}, "-03-01"},
    {"an entry under the company's own CNPJ is its own", 2004, false, "NF", "12.345.678/0001-95", "SP", "7",
     "1.102", {Cem}, {"50|12345678000195|ISENTO        |20040305|SP|01|   |P |000007|1102|" + Valores}},
    {"the company's own entry invoice is its own, model 01 from 2003", 2003, false, "NFE", Cnpj, "SP", "7",
     "1.102", {Cem}, {"50|" + Parte + "20030305|SP|01|   |P |000007|1102|" + Valores}},
    {"before 2003 the company's own entry invoice is model 03", 2002, false, "NFE", Cnpj, "SP", "7", "1.12",
     {Cem}, {"50|" + Parte + "20020305|SP|03|   |  |000007|112|" + Valores}},
    {"an import under the company's own CNPJ names no party", 2004, false, "NFE", "12.345.678/0001-95", "SP",
     "7", "3.102", {Cem}, {"50|00000000000000|ISENTO        |20040305|EX|01|   |P |000007|3102|" + Valores}},
    {"an export names no party", 2004, true, "NF", Cnpj, "EX", "7", "7.101", {Cem},
     {"50|00000000000000|ISENTO        |20040305|EX|01|   |P |000007|7101|" + Valores}},
    {"a ticket under a transport cfop is record 61", 2004, true, "BPR", Cnpj, "SP", "7", "5.357", {Cem},
     {"61|" + Parte + "20040305|SP|13|   |  |000007|5357|" + Valores}},
    {"an exit issued on 31/03 and entered on 01/04 is March's", 2004, true, "NF", Cnpj, "SP", "7", "5.102",
     {Cem}, {"50|" + Parte + "20040331|SP|01|   |P |000007|5102|" + Valores}, "-03-31", nullptr, "-04-01"},
    {"and not April's", 2004, true, "NF", Cnpj, "SP", "7", "5.102", {Cem}, {}, "-03-31", nullptr, "-04-01", 4},
    {"the total holds the IPI, shared out by the slots' amounts", 2004, false, "NF", Cnpj, "SP", "7", "1.102",
     {{"1000", "180", "0", "0", "18"}, {"400", "28", "100", "0", "7"}},
     {"50|" + Parte + "20040305|SP|01|   |T |000007|1102|0000000110000|0000000100000|0000000018000|"
      "0000000000000|0000000000000|1800|N",
     "50|" + Parte + "20040305|SP|01|   |T |000007|1102|0000000055000|0000000040000|0000000002800|"
      "0000000010000|0000000000000|0700|N"},
     "-03-05", "1650"},
    {"the last slot takes the cent the shares leave", 2004, true, "NF", Cnpj, "SP", "7", "5.102",
     {{"1", "0", "0", "0", "0"}, {"1", "0", "0", "0", "0"}},
     {"50|" + Parte + "20040305|SP|01|   |P |000007|5102|0000000000100|0000000000100|0000000000000|"
      "0000000000000|0000000000000|0000|N",
     "50|" + Parte + "20040305|SP|01|   |P |000007|5102|0000000000101|0000000000100|0000000000000|"
      "0000000000000|0000000000000|0000|N"},
     "-03-05", "2,01"},
    {"before 2003: three-digit cfop, NFC in record 61, blank sub-series", 2002, true, "NFC", Cnpj, "SP", "7",
     "5.12.1", {Cem}, {"61|" + Parte + "20020305|SP|02|   |  |000007|512|" + Valores}},
    {"before 2003: NFP received in record 61", 2002, false, "NFP", Cnpj, "SP", "7", "1.12", {Cem},
     {"61|" + Parte + "20020305|SP|04|   |  |000007|112|" + Valores}},
    {"before 2003: electricity in record 50", 2002, false, "NEE", Cnpj, "SP", "7", "1.12", {Cem},
     {"50|" + Parte + "20020305|SP|06|   |  |000007|112|" + Valores}},
    {"cpf, registered ISENTO, from abroad; no issue date", 2004, true, "XYZ", "123.456.789-09", "", "123",
     "7.102", {Cem}, {"50|00000000000000|ISENTO        |20040305|EX|01|   |P |000123|7102|" + Valores}, ""},
    {"a São Paulo rural producer's registration keeps its letter", 2004, false, "NFP", "111.444.777-35", "SP",
     "8", "1.102", {Cem}, {"50|00011144477735|P011004243002 |20040305|SP|04|   |T |000008|1102|" + Valores}},
    {"the series is the document's", 2004, true, "NF", Cnpj, "SP", "7", "5.102", {Cem},
     {"50|" + Parte + "20040305|SP|01|A1 |P |000007|5102|" + Valores}, "-03-05", nullptr, "-03-05", 3, " A1 "},
    {"a series of two has no room in record 70", 2004, true, "CT", Cnpj, "RJ", "1", "6.932", {Cem},
     {"Saídas 05/03/2004 Nº 1: Série maior que o campo do arquivo"}, "-03-05", nullptr, "-03-05", 3, "AB"},
    {"a series of three has no room in record 76", 2004, true, "NSC", Cnpj, "SP", "7", "5.303", {Cem},
     {"Saídas 05/03/2004 Nº 7: Série maior que o campo do arquivo"}, "-03-05", nullptr, "-03-05", 3, "ABC"},
    {"empty mask", 2004, false, "NF", "__.___.___/____-__", "MG", "1", "2.102", {{"1234,57", "0", "0", "0",
     "7"}},
     {"50|00000000000000|ISENTO        |20040305|MG|01|   |T |000001|2102|0000000123457|0000000123457|"
      "0000000000000|0000000000000|0000000000000|0700|N"}},
    {"registration of fewer than 8 digits", 2004, false, "NF", "22.333.444/0001-81", "sp", "1", "1.102",
     {{"1", "0", "0", "0", "12,5"}},
     {"50|22333444000181|ISENTO        |20040305|SP|01|   |T |000001|1102|0000000000100|0000000000100|"
      "0000000000000|0000000000000|0000000000000|1250|N"}},
    {"registration beyond 14 digits is cut; the total leaves the icms out", 2004, false, "NF",
     "33.444.555/0001-81", "MG", "1", "2.102", {{"100", "9", "20,5", "0", "0"}},
     {"50|33444555000181|12345678901234|20040305|MG|01|   |T |000001|2102|0000000012050|0000000010000|"
      "0000000000900|0000000002050|0000000000000|0000|N"}},
    {"unregistered party; only an exempt amount in slot 2; rounding half up", 2004, false, "NF",
     "99.999.999/0001-91", "SP", "5", "1.102", {{"0", "0", "0", "0", "0"}, {"-3", "0", "0", "0", "0"}, {"0",
     "0", "10,005", "0", "0"}},
     {"50|99999999000191|ISENTO        |20040305|SP|01|   |T |000005|1102|0000000001001|0000000000000|"
      "0000000000000|0000000001001|0000000000000|0000|N"},
     "-03-05", "10,01"},
    {"no positive amount gives nothing, even with wrong fields", 2004, false, "NF", "1", "SP", "", "", {{"0",
     "5", "0", "0", "18"}}, {}},
    {"five slots, five registers", 2004, false, "NF", Cnpj, "SP", "9", "1.102", {{"1", "0", "0", "0", "0"},
     {"2", "0", "0", "0", "0"}, {"0", "0", "3", "0", "0"}, {"0", "0", "0", "4", "0"}, {"5", "0,9", "0", "0",
     "18"}},
     {"50|" + Parte + "20040305|SP|01|   |T |000009|1102|0000000000100|0000000000100|"
      "0000000000000|0000000000000|0000000000000|0000|N",
     "50|" + Parte + "20040305|SP|01|   |T |000009|1102|0000000000200|0000000000200|"
      "0000000000000|0000000000000|0000000000000|0000|N",
     "50|" + Parte + "20040305|SP|01|   |T |000009|1102|0000000000300|0000000000000|"
      "0000000000000|0000000000300|0000000000000|0000|N",
     "50|" + Parte + "20040305|SP|01|   |T |000009|1102|0000000000400|0000000000000|"
      "0000000000000|0000000000000|0000000000400|0000|N",
     "50|" + Parte + "20040305|SP|01|   |T |000009|1102|0000000000500|0000000000500|"
      "0000000000090|0000000000000|0000000000000|1800|N"}},
    // A model no record takes is told, not refused, whatever else it holds.
    {"an ECF ticket is left out", 2004, true, "ECF", "1", "SP", "4501", "5.352", {Cem},
     {"ECF 4501 a 4620 de 05/03/2004: cupom fiscal (modelo 2D) não entra no arquivo; o registro 60 vem do "
      "programa do ECF"}, "-03-05", nullptr, "-03-05", 3, "", "SP", "4620"},
    {"a PDV ticket received goes into no record", 2004, false, "PDV", Cnpj, "SP", "7", "1.102", {Cem},
     {"PDV 7 de 05/03/2004 nas entradas: cupom fiscal de PDV (modelo 2C) não entra no arquivo; nenhum "
      "registro do arquivo recebe esse modelo"}},
    // Refusals.
    {"before 2003 an ECF ticket is refused by name", 2002, true, "ECF", Cnpj, "SP", "12", "5.12", {Cem},
     {"Saídas 05/03/2002 Nº 12: Modelo 2D sem registro no leiaute anterior a 2003"}},
    {"incomplete cnpj", 2004, false, "NF", "11.222.333/0001", "SP", "12", "1.102", {Cem},
     {"Entradas 05/03/2004 Nº 12: CNPJ/CPF incompleto"}},
    {"cnpj with wrong check digits", 2004, false, "NF", "16.017.230/0001-11", "SP", "12", "1.102", {Cem},
     {"Entradas 05/03/2004 Nº 12: CNPJ/CPF com dígitos verificadores inválidos"}},
    {"cpf with wrong check digits", 2004, true, "NF", "123.456.789-00", "SP", "12", "5.102", {Cem},
     {"Saídas 05/03/2004 Nº 12: CNPJ/CPF com dígitos verificadores inválidos"}},
    {"an entry with an exit cfop", 2004, false, "NF", Cnpj, "SP", "12", "5.102", {Cem},
     {"Entradas 05/03/2004 Nº 12: CFOP não é de entrada"}},
    {"an exit with an entry cfop", 2004, true, "NF", Cnpj, "SP", "12", "2.102", {Cem},
     {"Saídas 05/03/2004 Nº 12: CFOP não é de saída"}},
    {"a cfop of another state for a party of the company's own", 2004, false, "NF", Cnpj, "SP", "12", "2.102",
     {Cem}, {"Entradas 05/03/2004 Nº 12: CFOP incompatível com a UF do participante"}},
    {"a cfop of the state for a party abroad", 2004, true, "NF", Cnpj, "EX", "12", "5.102", {Cem},
     {"Saídas 05/03/2004 Nº 12: CFOP incompatível com a UF do participante"}},
    {"a transport cfop on an invoice", 2004, true, "NF", Cnpj, "SP", "12", "5.352", {Cem},
     {"Saídas 05/03/2004 Nº 12: CFOP de transporte num documento que não é de transporte"}},
    {"before 2003 a communication service has no register", 2002, true, "NSC", Cnpj, "SP", "12", "5.12",
     {Cem}, {"Saídas 05/03/2002 Nº 12: Modelo 21 sem registro no leiaute anterior a 2003"}},
    {"an exit issued in the year before", 2004, true, "NF", Cnpj, "SP", "12", "5.102", {Cem},
     {"Saídas 05/03/2004 Nº 12: Data de emissão fora do período"}, "2003-12-31"},
    {"valor contábil below the slots", 2004, false, "NF", Cnpj, "SP", "12", "1.102", {Cem},
     {"Entradas 05/03/2004 Nº 12: Valor contábil menor que a soma dos valores do ICMS"}, "-03-05", "99,99"},
    {"incomplete cfop", 2004, true, "NF", Cnpj, "SP", "12", "5.1__", {Cem},
     {"Saídas 05/03/2004 Nº 12: CFOP incompleto"}},
    {"incomplete cfop before 2003", 2002, true, "NF", Cnpj, "SP", "12", "5.1", {Cem},
     {"Saídas 05/03/2002 Nº 12: CFOP incompleto"}},
    {"document number of 7 digits", 2004, false, "NF", Cnpj, "SP", "1234567", "1.102", {Cem},
     {"Entradas 05/03/2004 Nº 1234567: Número do documento inválido"}},
    {"document number with a letter, negative amount and rate of 100", 2004, true, "NF", Cnpj, "SP", "12A",
     "5.102", {{"100", "-1", "0", "0", "100"}}, {"Saídas 05/03/2004 Nº 12A: Número do documento inválido",
     "Saídas 05/03/2004 Nº 12A: Valor negativo", "Saídas 05/03/2004 Nº 12A: Alíquota inválida"}},
    {"total beyond 13 digits of cents", 2004, false, "NF", Cnpj, "SP", "1", "1.102", {{"99999999999,99", "0",
     "0,01", "0", "0"}}, {"Entradas 05/03/2004 Nº 1: Valor acima do limite do arquivo"}},
    {"icms beyond 12 digits in record 61, which 50 takes", 2004, true, "NFC", Cnpj, "SP", "1", "5.102",
     {{"20000000000", "10000000000", "0", "0", "50"}},
     {"Saídas 05/03/2004 Nº 1: Valor acima do limite do arquivo"}},
    {"other beyond 12 digits in record 76", 2004, true, "NSC", Cnpj, "SP", "1", "5.102",
     {{"0", "0", "0", "10000000000", "0"}},
     {"Saídas 05/03/2004 Nº 1: Valor acima do limite do arquivo"}},
};
// clang-format on

TEST(ConverteDocumento, GivesTheRegistersOfEachTakenSlotOrTheFaultsOfTheDocument) {
    // Every case runs on a fresh document and a fresh Conversao, so nothing carries from one case
    // to the next.
    for (const Caso& c : Casos) {
        DocumentoIcms d;
        // A date starting with '-' takes the case's year, so "-03-05" with ano 2004 reads as
        // "2004-03-05". A full date is read as it stands, and "" gives an invalid QDate, meaning
        // no issue date.
        const auto data = [&c](const char* texto) {
            const QString t = QString::fromLatin1(texto);
            return QDate::fromString(t.startsWith(u'-') ? QString::number(c.ano) + t : t, Qt::ISODate);
        };
        d.datalan = data(c.lancamento);
        d.demiss = data(c.emissao);
        d.especie = QString::fromLatin1(c.especie);
        d.cgc = QString::fromLatin1(c.cgc);
        d.uf = QString::fromLatin1(c.uf);
        d.docinicial = QString::fromLatin1(c.numero);
        d.codfiscal = QString::fromLatin1(c.cfop);
        d.serie = QString::fromLatin1(c.serie);
        // Last number of a range. The ECF case uses it to report "4501 a 4620" in its omission.
        d.docfinal = QString::fromLatin1(c.ultimo);
        // Filled by index into d.itens, which must hold at least five slots, as the five-slot case
        // needs.
        for (std::size_t i = 0; i < c.itens.size(); ++i) {
            ItemIcms& item = d.itens[i];
            item.base = v(c.itens[i][0]);
            item.icms = v(c.itens[i][1]);
            item.isento = v(c.itens[i][2]);
            item.outros = v(c.itens[i][3]);
            item.aliquota = v(c.itens[i][4]);
            // Only taken slots add to the valor contábil, and the ICMS is left out of the sum. For
            // Cem that is 100 + 0 + 0 = 100, which matches the expected total of 0000000010000.
            if (SlotTomado(d.itens[i]))
                d.vlrcontabil += d.itens[i].base + d.itens[i].isento + d.itens[i].outros;
        }
        // An explicit total drives the sharing-out. For example, 1650 over slots summing 1000 and
        // 500 gives 150 extra, shared as 100 and 50, so the totals are 1100 and 550.
        if (c.contabil) d.vlrcontabil = v(c.contabil);
        Conversao conversao;
        // A blank register stands for earlier documents. Comparing from index 1 checks that
        // ConverteDocumento appends and never clears or rewrites what is already there.
        conversao.registros.push_back({});  // registers of earlier documents stay
        // The period runs from the first day of the file's month to its last, for example
        // 2004-03-01 to 2004-03-31. A case with mes 4 checks that a March exit entered in April is
        // dropped.
        const QDate inicio(c.ano, c.mes, 1);
        // The company's own CNPJ as digits matches the "12.345.678/0001-95" cases. Its state is
        // passed as stored, possibly padded or in small letters.
        ConverteDocumento(d, {inicio, inicio.addMonths(1).addDays(-1), c.ufEmpresa, "12345678000195"},
                          c.saida, fornecedores(), conversao);
        // Refusals come first, then omissions, then registers, so each case's expected list
        // follows this order.
        QStringList obtido = conversao.recusas + TextoOmissoes(conversao.omissoes);
        for (std::size_t i = 1; i < conversao.registros.size(); ++i)
            obtido.append(junta(conversao.registros[i]));
        // The list must match exactly, including its order; an empty expected list means nothing
        // was produced at all.
        EXPECT_EQ(obtido, c.esperado) << c.nome;
        // A document is either converted or refused/told, never both: any refusal or omission
        // means no register beyond the blank one was added.
        EXPECT_TRUE((conversao.recusas.isEmpty() && conversao.omissoes.empty()) ||
                    conversao.registros.size() == 1)
            << c.nome;
    }
}

// The minimal documents have no party CNPJ and an empty registration map, so the conversion must
// still choose a record from the species and cfop alone.
TEST(ConverteDocumento, ModelOfEverySpecies) {
    // The last two entries check that an empty species and a lowercase "nf" both fall back to
    // model 01.
    const QStringList especies{"NF",  "NFC", "NFE", "NFP", "NEE", "NFT", "CT",  "CTA", "CA",
                               "CTF", "BPR", "BPA", "BP",  "BPF", "DT",  "RMD", "OCC", "NSC",
                               "NTL", "ACT", "MC",  "CMR", "PDV", "ECF", "DVS", "",    "nf"};
    // The model of every species, and the record each takes from 2003 in an exit and in an entry: "-"
    // none, the document told.
    QStringList modelos, registros;
    for (const QString& e : especies) {
        // Model code of the species alone, independent of date or direction.
        modelos.append(ModeloEspecie(e));
        // Each species is run as an exit with cfop 5.102 and as an entry with 1.102, so the list
        // below holds two entries per species, 54 in all.
        for (const bool saida : {true, false}) {
            DocumentoIcms d;
            d.datalan = QDate(2004, 3, 5);
            d.especie = e;
            d.uf = "SP";
            d.docinicial = "7";
            d.codfiscal = saida ? "5.102" : "1.102";
            // Base and total are both 100, so exactly one slot is taken and at most one register
            // comes out.
            d.itens[0].base = d.vlrcontabil = v("100");
            Conversao c;
            ConverteDocumento(d, {QDate(2004, 3, 1), QDate(2004, 3, 31), "SP", ""}, saida, {}, c);
            // Takes the record type of the first register, or else one '-' per omission. The
            // expected string has a single '-' wherever there is no register, so each such
            // document gets exactly one omission and no refusal, which would give an empty string
            // here.
            registros.append(c.registros.empty() ? QString(c.omissoes.size(), u'-') : c.registros[0].regtip);
        }
    }
    // One code per species in list order; DVS maps to 99, and both "" and "nf" map to 01.
    EXPECT_EQ(modelos.join(u' '),
              "01 02 03 04 06 07 08 09 10 11 13 14 15 16 17 18 20 21 22 24 25 2B 2C 2D 99 01 01");
    // Pairs of exit then entry. For example, NFP gives 61 then 50, NSC gives 76 then 50, and
    // transport species give 70 both ways. DT, RMD, OCC and the species from ACT to DVS give "-"
    // both ways.
    EXPECT_EQ(
        registros.join(u' '),
        "50 50 61 61 50 50 61 50 50 50 70 70 70 70 70 70 70 70 70 70 61 61 61 61 61 61 61 61 - - - - - - "
        "76 50 50 50 - - - - - - - - - - - - 50 50 50 50");
}

}  // namespace
