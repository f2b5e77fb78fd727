// What a save writes, over the program's windows that save a row: a row whose every column holds an
// odd value, saved with nothing typed (keys that change nothing pressed in every field), is left whole,
// type and bytes, and nothing is asked on the way; one field typed changes only its column; and when another
// copy changed that column since the window showed it, the save is refused by name and writes nothing.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <map>

#include "app/Janelas.h"
#include "platform/controls/MaskEdBox.h"
#include "platform/controls/TDBList.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiScript.h"
#include "shell/EstadoGeral.h"
#include "support/LinhasGravadas.h"
#include "support/RegistryWindowFixture.h"

using namespace testsupport;

namespace {

// Answers every message (OK, or Yes to a question) and drives the dialog a window opens; an error
// message or any other dialog fails the test.
class Aceita : public platform::ui::UiScript {
  public:
    int answerMessage(const platform::ui::MessageRequest& r) override {
        mensagens << r.text;
        EXPECT_FALSE(r.title.startsWith(QStringLiteral("Erro"))) << r.text.toStdString();
        return (r.style & 7) == platform::ui::Msg::OKOnly ? platform::ui::Msg::OK : platform::ui::Msg::Yes;
    }
    void dialogShown(QDialog& d) override {
        if (dialogo) return dialogo(d);
        ADD_FAILURE() << d.objectName().toStdString() << ' ' << Geral::ListaErros[1].Descricao.toStdString();
        d.reject();
    }
    std::function<void(QDialog&)> dialogo;
    QStringList mensagens;
};

// One window that saves a row: the row (its table and condition, the SQL that makes it, the columns
// that keep their values, "*" for all: the SQL gives each its odd value), the button clicked first,
// the key typed (in the dialog `botao` opens), a person chosen from the list, and the field typed into
// with the columns it changes. A movement window's row is in the movement file `arquivo`, company 7
// chosen in its own period after the registry rows `cadastro` are written.
struct Janela {
    const char *janela, *tabela, *onde;
    QString cria;
    const char *fixas, *antes, *chave, *valor, *botao;
    bool pessoa;
    const char *campo, *texto, *coluna, *arquivo = nullptr, *cadastro = "";
};

// An ISS document of rate 5,00 and ISS 5,00 whose type is `tipo`, its other columns odd.
QString IssTipo(const char* tipo) {
    return QStringLiteral(
               "INSERT INTO DIGISS02 (datalan, codserv, serie, docinicial, docfinal, talao, base, aliq, iss, "
               "ir, tipo, observ, subempr, materiais) VALUES ('2012-02-09', '1', 'A', '7', '', NULL, "
               "1000000, 50000, 50000, NULL, ") +
           tipo + ", printf('%300s', 'x'), 0, 125007)";
}

// Keys that change nothing in the field that has the focus, whatever its kind: a paste of what it holds
// and its undo, BackSpace at its start, Delete at its end, and at its end a letter it refuses; the same
// through its right-click menu (its text copied and pasted back, cut and pasted back, erased and the
// erasure undone) and its middle button (its text pasted at its start, undone); and edits taken back: its
// last character erased and typed again, a character typed and undone. A grid's cell is opened and given its
// own text through the menu.
void TeclasQueNadaMudam() {
    QWidget* f = focused();
    if (auto* lista = qobject_cast<QComboBox*>(f); lista && !lista->isEditable()) {
        pressKey(Qt::Key_Backspace);
        pressKey(Qt::Key_Delete);
        return;
    }
    if (auto* lista = qobject_cast<QComboBox*>(f)) f = lista->lineEdit();
    if (auto* grade = qobject_cast<QTableView*>(f); grade && grade->model()->rowCount() > 1) {
        pressKey(Qt::Key_F2);
        const QPointer<QLineEdit> celula = qobject_cast<QLineEdit*>(focused());
        for (const char* item : {"Selecionar tudo", "Copiar", "Colar"}) {
            if (celula && !celula->text().isEmpty()) {
                EXPECT_TRUE(menuItem(celula, QString::fromUtf8(item))) << item;
            }
        }
        if (celula && celula->isVisible()) pressEnter();
        return;
    }
    auto* linha = qobject_cast<QLineEdit*>(f);
    if (!linha && !qobject_cast<QPlainTextEdit*>(f)) return;
    const bool copia = !linha || linha->echoMode() == QLineEdit::Normal;
    const auto texto = [f, linha] {
        return linha ? linha->text() : static_cast<QPlainTextEdit*>(f)->toPlainText();
    };
    // At its start, a digit typed and undone (not beside what was typed before, which an undo would
    // take with it).
    const QString antes = texto();
    pressKey(Qt::Key_Home, Qt::ControlModifier);
    pressKey(Qt::Key_Home);
    typeText(QStringLiteral("1"));
    if (texto() != antes) pressKey(Qt::Key_Z, Qt::ControlModifier);
    // An empty field copies nothing: the clipboard holds nothing older.
    QApplication::clipboard()->clear();
    for (const auto tecla : {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_Z})
        if (copia || tecla == Qt::Key_Z) pressKey(tecla, Qt::ControlModifier);
    for (const auto& [tecla, apaga] :
         {std::pair{Qt::Key_Home, Qt::Key_Backspace}, {Qt::Key_End, Qt::Key_Delete}}) {
        pressKey(tecla, Qt::ControlModifier);
        pressKey(tecla);
        pressKey(apaga);
    }
    auto* mascara = qobject_cast<platform::controls::MaskEdBox*>(f);
    QString letra = QStringLiteral("x");
    int posicao = 0;
    if ((mascara && !mascara->Mask().isEmpty()) ||
        (linha &&
         ((linha->validator() && linha->validator()->validate(letra, posicao) == QValidator::Invalid) ||
          linha->text().size() >= linha->maxLength())))
        typeText(letra);
    if (copia && !texto().isEmpty()) {
        for (const char* item : {"Selecionar tudo", "Copiar", "Colar", "Selecionar tudo", "Recortar", "Colar",
                                 "Selecionar tudo", "Excluir", "Desfazer"})
            menuItem(f, QString::fromUtf8(item));
        // A stored text with characters the field refuses comes back from the paste without them: the
        // clerk's edit, taken back.
        for (int i = 0; i < 2 && texto() != antes; ++i) menuItem(f, QStringLiteral("Desfazer"));
        // The middle button pastes its text at its start, taken back.
        middlePaste(f, texto());
        for (int i = 0; i < 3 && texto() != antes; ++i) pressKey(Qt::Key_Z, Qt::ControlModifier);
    }
    // Its last character erased and typed again.
    pressKey(Qt::Key_End, Qt::ControlModifier);
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Backspace);
    const QString apagado = texto();
    qsizetype onde = 0;
    while (onde < apagado.size() && apagado[onde] == antes[onde]) ++onde;
    if (apagado != antes) typeText(antes.mid(onde, 1));
}

class GravacaoTest : public RegistryWindowFixture {
  protected:
    // Every column but the key and `fixas` gets an odd value of its kind, in turn: a text longer than
    // any field and padded, null, empty, padded, Windows-1252 bytes, of another form; a date empty, with
    // a time part; a fourth decimal; YESNO -1.
    void Estranha(const QString& tabela, const QString& onde, const QStringList& fixas) {
        const std::map<QString, QStringList> valores{
            {"TEXT",
             {"printf('%300s', 'x')", "NULL", "''", "'  sp  '", "CAST(X'53E36F205061756C6F' AS TEXT)",
              "'3.145.926-5'", "'4711-3/02'"}},
            {"DATE", {"''", "'2020-01-05 10:00:00'", "NULL"}},
            {"CURRENCY", {"125007", "NULL"}},
            {"YESNO", {"-1"}},
            {"INTEGER", {"NULL", "123456789"}},
            {"DOUBLE", {"1.23456789"}}};
        if (fixas == QStringList{"*"}) return;
        QStringList trocas;
        std::map<QString, int> vez;
        for (auto rs = banco->OpenRecordset("PRAGMA table_info(" + tabela + ')'); !rs.Eof(); rs.MoveNext()) {
            const QString nome = rs.Fields("name").toString(), tipo = rs.Fields("type").toString().toUpper();
            if (rs.Fields("pk").toString() == "1" || fixas.contains(nome, Qt::CaseInsensitive)) continue;
            const auto& v = valores.count(tipo) ? valores.at(tipo) : valores.at("TEXT");
            trocas << nome + " = " + v[vez[v[0]]++ % v.size()];
        }
        banco->Execute("UPDATE " + tabela + " SET " + trocas.join(", ") + " WHERE " + onde);
    }
    platform::db::Connection movimento;
    platform::db::Connection* banco = &db;
    static void Chave(QWidget* w, const char* campo, const char* texto) {
        typeInto(w, QString::fromLatin1(campo), QString::fromUtf8(texto));
        pressTab();
        settle();
    }
};

TEST_F(GravacaoTest, ASaveChangesOnlyTheColumnsOfTheFieldsTyped) {
    Geral::UsuarioAtual = QStringLiteral("Administrador");
    const char* cgc = "cgc = '11.222.333/0001-81'";
    const char* arquivo = "MV120007.MDB";
    const Janela janelas[] = {
        {"frmEmpresas", "Empresas", "codigo = 7", "", "codigo nome uf situ", nullptr, "txtCodigo", "7",
         nullptr, false, "txtBairro", "Sé", "bairro"},
        {"frmForCliGeral", "ForGeral", cgc,
         "INSERT INTO ForGeral (cgc, nome) VALUES ('11.222.333/0001-81', 'F')", "cgc nome", nullptr, "txtCgc",
         "11222333000181", nullptr, false, "txtBairro", "Sé", "bairro"},
        {"frmForCliGeral", "CliGeral", cgc,
         "INSERT INTO CliGeral (cgc, nome) VALUES ('11.222.333/0001-81', 'C')", "cgc nome", "cmdAltera",
         "txtCgc", "11222333000181", nullptr, false, "txtNome", "x", "nome"},
        {"frmCodFiscal03", "CodFiscal2003", "codfiscal = '5.102'", "", "codfiscal Descri", nullptr,
         "mskCodigo", "5102", nullptr, false, "txtDescri", "x", "Descri"},
        {"frmCodFiscal", "CodFiscal", "codfiscal = '1.11'", "", "codfiscal Descri", nullptr, "mskCodigo",
         "111", nullptr, false, "txtDescri", "x", "Descri"},
        {"frmSocios", "Socios", "nome = 'S'",
         "INSERT INTO Socios (codempr, nome) SELECT codauto, 'S' FROM Empresas", "codempr nome", nullptr,
         "txtCodigo", "7", nullptr, true, "txtBairro", "Sé", "bairro"},
        {"frmTerceiros", "Terceiros", "nome = 'T'",
         "INSERT INTO Terceiros (codempr, nome) SELECT codauto, 'T' FROM Empresas", "codempr nome", nullptr,
         "txtCodigo", "7", nullptr, true, "txtBairro", "Sé", "bairro"},
        {"frmTermo", "Termo", "codcli > 0",
         "INSERT INTO Termo (codcli, Resp, Cpf, Rg, Cont, Crc) SELECT codauto, ' R ', '123', '4', ' C ', '5' "
         "FROM Empresas",
         "codcli Resp Cpf Rg Cont Crc", nullptr, "txtCodigo", "7", nullptr, false, "txtRegN", "123",
         "ESRegN"},
        {"frmUsuarios", "usuarios", "codigo = 5",
         "INSERT INTO usuarios (codigo, nome) VALUES (5, ' Ana Beatriz de Souza Lima ')", "codigo nome",
         nullptr, "mskCodigo", "5", nullptr, false, "txtNome", "x", "nome"},
        {"frmEmpresas", "Enquadramento", "codempr = 7",
         "INSERT INTO Enquadramento (codempr, denquadra, codtipo) VALUES (7, '2005-01-01', 99)", "*", nullptr,
         "tdbDenquad", "01012005", "cmdEnquadra", false, nullptr, "", ""},
        {"frmEmpresas", "Contrato", "Nregistro = '1'",
         "INSERT INTO Contrato (codempr, Dregistro, Nregistro) SELECT codauto, '2005-01-01', '1' FROM "
         "Empresas",
         "codempr Dregistro Nregistro", nullptr, "tdbDregistro", "01012005", "cmdContrato", false,
         "txtBrelato", "x", "Brelato"},
        // The ISS document of a model-51 company: a type the window cannot show keeps the tax.
        {"frmMovIss", "DIGISS02", "codauto = 1", IssTipo("'0 '"), "*", nullptr, "mskCodigo", "1", nullptr,
         false, "tdbVlrNota", "1000", "aliq base iss", arquivo},
        {"frmMovIss", "DIGISS02", "codauto = 1", IssTipo("' 0'"), "*", nullptr, "mskCodigo", "1", nullptr,
         false, "txtObs", "x", "observ", arquivo},
        {"frmMovIss", "DIGISS02", "codauto = 1", IssTipo("'7'"), "*", nullptr, "mskCodigo", "1", nullptr,
         false, nullptr, "", "", arquivo},
        {"frmMovIss", "DIGISS02", "codauto = 1", IssTipo("NULL"), "*", nullptr, "mskCodigo", "1", nullptr,
         false, nullptr, "", "", arquivo},
        // The ICMS document: unused slot types empty or null, a type padded, a gap, a fourth decimal.
        {"frmMovIcms", "DIGE02", "codauto = 1",
         "INSERT INTO DIGE02 (datalan, demiss, especie, serie, docinicial, docfinal, cgc, uf, codfiscal, "
         "vlrcontabil, tipolan, baseicms0, aliqicms0, valricms0, tipoicms0, tipoicms1, tipoicms2, tipoicms3, "
         "baseicms4, observ, talao) VALUES ('2012-02-09', '2012-02-09 10:00:00', 'NF', 'U', '7', '', "
         "'11.222.333/0001-81', 'SP', '1.102', 10000005, NULL, 10000005, 170000, 1700000, ' 1', '', '9', "
         "NULL, NULL, "
         "printf('%300s', 'x'), NULL)",
         "*", nullptr, "mskCodigo", "1", nullptr, false, "txtObserv", "x", "observ", arquivo,
         "UPDATE Empresas SET uf = 'SP'; DELETE FROM ForGeral; INSERT INTO ForGeral (cgc, nome, uf) VALUES "
         "('11.222.333/0001-81', 'F', 'SP')"},
        // A document of another state than its supplier's register: passing through the CNPJ looks
        // nothing up.
        {"frmMovIcms", "DIGE02", "codauto = 1",
         "INSERT INTO DIGE02 (datalan, demiss, especie, docinicial, cgc, uf, codfiscal, vlrcontabil, "
         "baseicms0, aliqicms0, valricms0, tipoicms0) VALUES ('2012-02-09', '2012-02-09', 'NF', '7', "
         "'11.222.333/0001-81', 'RJ', '2.102', 10000000, 10000000, 120000, 1200000, '1')",
         "*", nullptr, "mskCodigo", "1", nullptr, false, nullptr, "", "", arquivo,
         "UPDATE Empresas SET uf = 'SP'; DELETE FROM ForGeral; INSERT INTO ForGeral (cgc, nome, uf) VALUES "
         "('11.222.333/0001-81', 'F', 'SP')"},
        // Items split under a launch type, a CFOP the table no longer holds, a species no longer listed,
        // a series and a number as another tool wrote them: a visit refills, checks and rewrites none.
        {"frmMovIcms", "DIGE02", "codauto = 1",
         "INSERT INTO DIGE02 (datalan, demiss, especie, serie, docinicial, cgc, uf, codfiscal, vlrcontabil, "
         "tipolan, baseicms0, aliqicms0, valricms0, tipoicms0, baseicms1, aliqicms1, valricms1) VALUES "
         "('2012-02-09', '2012-02-09', 'xx ', 'a', '007', '11.222.333/0001-81', 'SP', '1.998', 1000000, "
         "'18', 600000, 180000, 108000, '1', 400000, 120000, 48000)",
         "*", nullptr, "mskCodigo", "1", nullptr, false, "txtObserv", "x", "observ", arquivo,
         "UPDATE Empresas SET uf = 'SP'; DELETE FROM ForGeral; INSERT INTO ForGeral (cgc, nome, uf) VALUES "
         "('11.222.333/0001-81', 'F', 'SP')"},
        // The books' month: billing, invoice ranges and remarks of a company not micro, then micro.
        {"frmLivrosIcms", "Pos_Icms", "Mes_Base = 2", "", "Mes_Base", nullptr, nullptr, nullptr, "cmdInfoAdi",
         false, "txtObssai1", "x", "Obssai1", arquivo},
        {"frmLivrosIcms", "Pos_Icms", "Mes_Base = 2", "", "Mes_Base", nullptr, nullptr, nullptr, "cmdInfoAdi",
         false, "tdbFatAcu", "2000", "FatAcu", arquivo,
         "INSERT INTO Enquadramento VALUES (7, '2012-01-01', 3)"},
        // The annual summary: every month odd.
        {"frmLivrosIcms", "Pos_Icms", "Mes_Base > 0", "", "Mes_Base", nullptr, nullptr, nullptr, "cmdRanual",
         false, nullptr, "", "", arquivo},
    };
    Aceita aceita;
    platform::ui::setUiScript(&aceita);
    for (const Janela& j : janelas) {
        SCOPED_TRACE(std::string(j.janela) + " " + j.tabela);
        const QString tabela = QString::fromLatin1(j.tabela), onde = QString::fromLatin1(j.onde);
        db.Execute(QStringLiteral("DELETE FROM Empresas"));
        db.Execute(
            QStringLiteral("INSERT INTO Empresas (codigo, nome, uf, situ, mes_base_fiscal, TpIss, "
                           "tpescri) VALUES (7, 'P', '  sp  ', 'A', '2012-02-01', '51', 'C')"));
        for (const QString& linha : QString::fromLatin1(j.cadastro).split(u';', Qt::SkipEmptyParts))
            db.Execute(linha);
        if (j.arquivo) movimento.Open(pasta.movementConnection(QString::fromLatin1(j.arquivo)));
        banco = j.arquivo ? &movimento : &db;
        if (!j.cria.isEmpty()) banco->Execute(j.cria);
        Estranha(tabela, onde, QString::fromLatin1(j.fixas).split(u' '));
        // Nothing typed, a field typed, the same with another copy's change of its column first.
        for (int passo = 0; passo < 3; ++passo) {
            const char* campo = passo > 0 ? j.campo : nullptr;
            const QString coluna = QString::fromLatin1(j.coluna).section(u' ', 0, 0);
            const bool outraCopia = passo == 2;
            app::JanelasDoPrograma().at(QString::fromLatin1(j.janela))();
            settle();
            QWidget* w = host->mdiArea()->activeSubWindow()->widget();
            // Company 7 in its own period, as the clerk chooses it.
            if (j.arquivo) {
                clickInto(control(w, QStringLiteral("txtCodigo")));
                typeText(QStringLiteral("7"));
                for (int i = 0; i < 2; ++i) {
                    pressEnter();
                    settle();
                }
            }
            if (j.antes) click(w, QString::fromLatin1(j.antes));
            const auto grava = [&](QWidget* janela) {
                if (j.chave) Chave(janela, j.chave, j.valor);
                if (j.pessoa) {
                    QTableView* v = janela->findChild<platform::controls::TDBList*>()->view();
                    QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                                      v->visualRect(v->model()->index(0, 1)).center());
                }
                // What the window told of the record as it showed it is no question of a visit.
                aceita.mensagens.clear();
                if (campo) {
                    QWidget* alvo = control(janela, QString::fromLatin1(campo));
                    clickInto(alvo);
                    pressKey(Qt::Key_A, Qt::ControlModifier);
                    // Typed again, the text of the typed step would change nothing. The first step
                    // pastes it through the field's menu: what is stored is what the field shows.
                    const QString texto = QString::fromUtf8(j.texto).repeated(outraCopia ? 2 : 1);
                    QApplication::clipboard()->setText(texto);
                    if (outraCopia || !menuItem(alvo, QStringLiteral("Colar"))) typeText(texto);
                }
                // Nothing typed: the focus passes through the fields, and keys that change nothing are
                // pressed in each.
                for (int i = 0; !campo && i < 40; ++i) {
                    TeclasQueNadaMudam();
                    pressTab();
                }
                // A visit asks nothing. Told are only what the keys above ask: a paste too long for its
                // field, and a sixth item (a Tab past the last row of a full grid).
                if (!campo) {
                    const QRegularExpression respostas(
                        QStringLiteral("^(O texto colado|Você não pode gravar)"));
                    EXPECT_EQ(aceita.mensagens.filter(respostas), aceita.mensagens);
                }
                if (outraCopia)
                    banco->Execute("UPDATE " + tabela + " SET " + coluna + " = CASE WHEN " + coluna +
                                   " IS NULL THEN 1 ELSE " + coluna + " || '1' END WHERE " + onde);
                aceita.mensagens.clear();
                click(janela, QStringLiteral("cmdGravar"));
                settle();
            };
            const auto antes = LinhasGravadas(*banco, tabela, "WHERE " + onde);
            if (j.botao) {
                if (!j.arquivo) Chave(w, "txtCodigo", "7");
                aceita.dialogo = [&](QDialog& d) {
                    grava(&d);
                    if (d.isVisible()) click(&d, QStringLiteral("cmdSair"));
                };
                click(w, QString::fromLatin1(j.botao));
                aceita.dialogo = nullptr;
                click(w, QStringLiteral("cmdCancelar"));
            } else {
                grava(w);
            }
            EXPECT_EQ(Mudadas(antes, LinhasGravadas(*banco, tabela, "WHERE " + onde)),
                      outraCopia ? coluna : QString::fromLatin1(campo ? j.coluna : ""))
                << (campo ? campo : "");
            EXPECT_EQ(outraCopia,
                      aceita.mensagens.contains(QStringLiteral(
                          "Registro alterado em outra estação depois de carregado, a gravação não "
                          "foi realizada !")))
                << (campo ? campo : "");
            platform::ui::destroyAllForms();
            settle();
            if (!j.campo) break;
        }
    }
    platform::ui::setUiScript(script.get());
}

}  // namespace
