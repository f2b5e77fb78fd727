#include "shell/JanelaCadastroCampos.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <optional>
#include <utility>

#include "platform/controls/Colors.h"
#include "platform/controls/MaskEdBox.h"
#include "platform/controls/MultiLineText.h"
#include "platform/controls/TDBDate.h"
#include "platform/controls/TDBNumber.h"
#include "platform/ui/Focus.h"
#include "platform/ui/MsgBox.h"
#include "platform/values/Vb.h"

namespace shell {

using namespace platform::controls;
using platform::db::Param;
namespace values = platform::values;

namespace {

const QString NomeMemoria = QStringLiteral("rt_valorGravado");

// What a change of the field changes: its text, or whether it is ticked.
QString Estado(const QWidget* campo) {
    if (auto* k = qobject_cast<const QAbstractButton*>(campo))
        return k->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return TextoCampo(campo);
}

// The stored value a field was given, kept while it cannot show it and the program has not changed
// the field; and the state the program last put in the field. The field is the clerk's while its state
// differs from that one: an edit of his (Qt's "edited by the user": textEdited, activated, clicked)
// changes the state and not the program's, and an edit that brings the field back to the program's
// state (a character erased and typed again, a change undone) leaves it untouched again.
class MemoriaCampo : public QObject {
  public:
    explicit MemoriaCampo(QWidget* campo)
        : QObject(campo), campo_(campo), estado_(Estado(campo)), programa_(estado_) {
        setObjectName(NomeMemoria);
        campo->installEventFilter(this);
        const auto muda = [this] { Muda(); };
        // A text field tells the edit before the change it makes.
        const auto edita = [this] { editando_ = true; };
        // A list or a box tells the choice after the change it made: the change was the clerk's.
        const auto escolhe = [this] {
            if (!std::exchange(mudouNaEscolha_, false)) return;
            programa_ = antes_.programa;
            gravado = antes_.gravado;
            intacto = antes_.intacto;
        };
        if (auto* e = qobject_cast<QLineEdit*>(campo)) {
            connect(e, &QLineEdit::textEdited, this, edita);
            connect(e, &QLineEdit::textChanged, this, muda);
        } else if (auto* m = qobject_cast<MultiLineText*>(campo)) {
            connect(m, &MultiLineText::textEdited, this, edita);
            connect(m, &QPlainTextEdit::textChanged, this, muda);
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(campo)) {
            connect(t, &QPlainTextEdit::textChanged, this, muda);
        } else if (auto* c = qobject_cast<QComboBox*>(campo)) {
            if (c->lineEdit()) connect(c->lineEdit(), &QLineEdit::textEdited, this, edita);
            connect(c, &QComboBox::currentIndexChanged, this, muda);
            connect(c, &QComboBox::editTextChanged, this, muda);
            connect(c, &QComboBox::activated, this, escolhe);
        } else if (auto* k = qobject_cast<QAbstractButton*>(campo)) {
            connect(k, &QAbstractButton::toggled, this, muda);
            connect(k, &QAbstractButton::clicked, this, escolhe);
        } else if (qobject_cast<QGroupBox*>(campo)) {
            for (auto* opcao : campo->findChildren<QAbstractButton*>()) {
                connect(opcao, &QAbstractButton::toggled, this, muda);
                connect(opcao, &QAbstractButton::clicked, this, escolhe);
            }
        }
    }
    static MemoriaCampo* De(const QWidget* campo) {
        return static_cast<MemoriaCampo*>(
            campo->findChild<QObject*>(NomeMemoria, Qt::FindDirectChildrenOnly));
    }
    void Solta() {
        gravado.reset();
        intacto = false;
    }
    // What the field shows now is the program's.
    void DoPrograma() {
        estado_ = Estado(campo_);
        programa_ = estado_;
    }
    bool Editado() const { return Estado(campo_) != programa_; }
    // The program changes the field by `muda` and what it showed stays as the program's: an edit of
    // the clerk's stays his, and one that ends as the program's text is none.
    void Reescreve(const std::function<void()>& muda) {
        const Antes antes{programa_, gravado, intacto};
        muda();
        programa_ = antes.programa;
        gravado = antes.gravado;
        intacto = antes.intacto;
    }

    std::optional<Param> gravado;
    bool intacto = false;

  protected:
    // A choice starts with the clerk's key, click or wheel: a change before it was the program's.
    bool eventFilter(QObject* /*alvo*/, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::Wheel:
                mudouNaEscolha_ = false;
                break;
            default:
                break;
        }
        return false;
    }

  private:
    // The field is read as it stands, not from the signal: a change that a handler of the edit made
    // (a refused character taken out) is reported afterwards with the text as it was edited.
    void Muda() {
        const QString agora = Estado(campo_);
        const bool editado = std::exchange(editando_, false);
        if (agora == estado_) return;
        estado_ = agora;
        if (editado) return;
        // A list or a box changed before its choice is told: kept to give back if it was the clerk's.
        if (!std::exchange(mudouNaEscolha_, true)) antes_ = {programa_, gravado, intacto};
        programa_ = agora;
        Solta();
    }

    struct Antes {
        QString programa;
        std::optional<Param> gravado;
        bool intacto = false;
    };
    QWidget* campo_;
    QString estado_;
    QString programa_;
    Antes antes_;
    bool editando_ = false;
    bool mudouNaEscolha_ = false;
};

// The program changes the field by `muda`: what it shows then is the program's, also where it already
// showed it.
void PeloPrograma(QWidget* campo, const std::function<void()>& muda) {
    muda();
    if (MemoriaCampo* m = MemoriaCampo::De(campo)) m->DoPrograma();
}

// An amount as stored, every decimal kept: "922337203685477,5807".
QString Dinheiro(values::Currency valor) {
    const qint64 raw = valor.raw();
    const quint64 modulo = raw < 0 ? 0 - quint64(raw) : quint64(raw);
    QString texto = QString::number(modulo / values::Currency::Scale);
    if (const quint64 fracao = modulo % values::Currency::Scale) {
        QString digitos = QString::number(fracao).rightJustified(4, u'0');
        while (digitos.endsWith(u'0')) digitos.chop(1);
        texto += u',' + digitos;
    }
    return raw < 0 ? u'-' + texto : texto;
}

// What a masked field holds, its unfilled end ("5.12._" holds "5.12"; the empty mask nothing).
QString SemPromptFinal(QString texto) {
    while (!texto.isEmpty() && (texto.back() == u'_' || !texto.back().isLetterOrNumber())) texto.chop(1);
    return texto;
}

}  // namespace

QString TextoCampo(const QWidget* campo) {
    if (auto* d = qobject_cast<const TDBDate*>(campo)) return d->Text();
    if (auto* m = qobject_cast<const MaskEdBox*>(campo)) return m->Text();
    if (auto* n = qobject_cast<const TDBNumber*>(campo)) return n->Text();
    if (auto* e = qobject_cast<const QLineEdit*>(campo)) return e->text();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(campo)) return t->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(campo)) return c->currentText();
    if (qobject_cast<const QGroupBox*>(campo))
        for (const auto* opcao : campo->findChildren<QAbstractButton*>())
            if (opcao->isChecked()) return opcao->text();
    return {};
}

void DefineTextoCampo(QWidget* campo, const QString& texto) {
    PeloPrograma(campo, [&] {
        if (auto* d = qobject_cast<TDBDate*>(campo))
            d->setText(texto);
        else if (auto* m = qobject_cast<MaskEdBox*>(campo))
            m->setText(texto);
        else if (auto* n = qobject_cast<TDBNumber*>(campo))
            n->setText(texto);
        else if (auto* e = qobject_cast<QLineEdit*>(campo))
            e->setText(texto);
        // Held to its length, as a line field is: a longer stored text is kept and named.
        else if (auto* l = qobject_cast<MultiLineText*>(campo))
            l->setText(texto);
        else if (auto* t = qobject_cast<QPlainTextEdit*>(campo))
            t->setPlainText(texto);
        else if (auto* c = qobject_cast<QComboBox*>(campo))
            c->setCurrentText(texto);
    });
}

void EsvaziaCampo(QWidget* campo) {
    if (MemoriaCampo* m = MemoriaCampo::De(campo)) m->Solta();
    PeloPrograma(campo, [&] {
        if (auto* d = qobject_cast<TDBDate*>(campo)) {
            d->clear();
        } else if (auto* m = qobject_cast<MaskEdBox*>(campo)) {
            m->setMask(m->Mask());
            m->setText(QString());
        } else if (auto* n = qobject_cast<TDBNumber*>(campo))
            n->setValue(values::Currency());
        else if (auto* e = qobject_cast<QLineEdit*>(campo))
            e->clear();
        else if (auto* t = qobject_cast<QPlainTextEdit*>(campo))
            t->clear();
        else if (auto* k = qobject_cast<QCheckBox*>(campo))
            k->setChecked(false);
    });
}

void HabilitaCampo(QWidget* campo, bool habilita) {
    // A group of options keeps its state: its options are the fields the window opens.
    if (qobject_cast<QGroupBox*>(campo)) return;
    campo->setEnabled(habilita);
    if (qobject_cast<QCheckBox*>(campo)) return;
    setBackColor(campo, habilita ? White : buttonFaceColor());
}

bool CampoHabilitado(const QWidget* campo) { return campo->isEnabled(); }

platform::db::Param ValorCampo(const QWidget* campo) {
    if (const MemoriaCampo* m = MemoriaCampo::De(campo); m && m->gravado && !m->Editado()) return *m->gravado;
    if (auto* d = qobject_cast<const TDBDate*>(campo)) return platform::db::Param(d->Value());
    if (auto* n = qobject_cast<const TDBNumber*>(campo)) return platform::db::Param(n->Value());
    if (auto* k = qobject_cast<const QAbstractButton*>(campo)) return platform::db::Param(k->isChecked());
    return platform::db::Param(TextoCampo(campo));
}

void MostraValorCampo(QWidget* campo, const platform::db::Field& valor) {
    if (qobject_cast<TDBDate*>(campo))
        MostraValorCampo(campo, Param(valor.toDate()));
    else if (qobject_cast<TDBNumber*>(campo))
        MostraValorCampo(campo, Param(valor.toCurrency()));
    else if (qobject_cast<QAbstractButton*>(campo))
        MostraValorCampo(campo, Param(valor.toBool()));
    else
        DefineTextoCampo(campo, valor.toString());
}

void MostraValorCampo(QWidget* campo, const platform::db::Param& valor) {
    const auto& v = valor.value();
    PeloPrograma(campo, [&] {
        if (auto* d = qobject_cast<TDBDate*>(campo)) {
            const QDate data = std::holds_alternative<QDate>(v) ? std::get<QDate>(v) : QDate();
            const bool cabe = !data.isValid() || ((!d->MinDate().isValid() || data >= d->MinDate()) &&
                                                  (!d->MaxDate().isValid() || data <= d->MaxDate()));
            d->setValue(cabe ? data : QDate());
        } else if (auto* n = qobject_cast<TDBNumber*>(campo)) {
            const auto* c = std::get_if<values::Currency>(&v);
            n->showValue(c ? *c : values::Currency());
        } else if (auto* k = qobject_cast<QAbstractButton*>(campo)) {
            k->setChecked(std::holds_alternative<bool>(v) && std::get<bool>(v));
        } else {
            DefineTextoCampo(campo, std::holds_alternative<QString>(v) ? std::get<QString>(v) : QString());
        }
    });
}

void MarcaPreenchido(QWidget* campo) {
    MemoriaCampo* m = MemoriaCampo::De(campo);
    if (!m) m = new MemoriaCampo(campo);
    // What the clerk changed is no longer the stored value, also once the program takes it as its own.
    if (m->Editado()) m->Solta();
    m->DoPrograma();
}

void ReescreveDigitado(QWidget* campo, const QString& texto) {
    MemoriaCampo* m = MemoriaCampo::De(campo);
    if (m && m->Editado())
        m->Reescreve([&] { DefineTextoCampo(campo, texto); });
    else
        DefineTextoCampo(campo, texto);
}

bool DigitadoDesde(const QWidget* campo) {
    const MemoriaCampo* m = MemoriaCampo::De(campo);
    return m && m->Editado();
}

void RegraAoSair(QWidget* campo, std::function<void()> regra) {
    MarcaPreenchido(campo);
    platform::ui::onLostFocus(campo, [campo, regra = std::move(regra)] {
        if (DigitadoDesde(campo)) regra();
    });
}

bool GuardaValorCampo(QWidget* campo, const platform::db::Param& gravado, const EscritaCampo& escrita) {
    MemoriaCampo* m = MemoriaCampo::De(campo);
    if (!m) m = new MemoriaCampo(campo);
    m->Solta();
    m->DoPrograma();
    Param visto = ValorCampo(campo);
    if (escrita) visto = escrita(visto);
    // A text stored in another encoding reads with replacement characters: shown so, its letters are lost.
    const auto* texto = std::get_if<QString>(&gravado.value());
    bool mostrado =
        visto.value() == gravado.value() && !(texto && texto->contains(QChar::ReplacementCharacter));
    if (auto* mascara = qobject_cast<const MaskEdBox*>(campo);
        !mostrado && !escrita && mascara && !mascara->Mask().isEmpty() &&
        std::holds_alternative<QString>(gravado.value()))
        mostrado = SemPromptFinal(mascara->Text()) == std::get<QString>(gravado.value());
    // Only a field whose every change the memory sees can say it is intact.
    m->intacto = qobject_cast<QLineEdit*>(campo) || qobject_cast<QPlainTextEdit*>(campo) ||
                 qobject_cast<QComboBox*>(campo) || qobject_cast<QAbstractButton*>(campo) ||
                 qobject_cast<QGroupBox*>(campo);
    if (!mostrado) m->gravado = gravado;
    return !mostrado;
}

platform::db::Param ValorGravado(const QWidget* campo, const platform::db::Field& valor, bool proprio) {
    using platform::db::ColumnType;
    if (qobject_cast<const TDBDate*>(campo)) return Param(valor.toDate());
    if (valor.isNull()) return platform::db::DbNull;
    if (proprio) {
        switch (valor.type()) {
            case ColumnType::Integer:
                return Param(valor.toLongLong());
            case ColumnType::Currency:
                return Param(valor.toCurrency());
            case ColumnType::Date:
                return Param(valor.toDate());
            case ColumnType::YesNo:
                return Param(valor.toBool());
            default:
                return Param(valor.toString());
        }
    }
    if (qobject_cast<const TDBNumber*>(campo)) return Param(valor.toCurrency());
    if (qobject_cast<const QAbstractButton*>(campo)) return Param(valor.toBool());
    const ColumnType tipo = valor.type();
    if (tipo == ColumnType::Text || tipo == ColumnType::None || tipo == ColumnType::Other)
        return Param(valor.toString());
    return Param(TextoCampo(campo));
}

platform::db::Param ValorEscrito(const QWidget* campo, const EscritaCampo& escrita) {
    if (!escrita || ValorGuardado(campo)) return ValorCampo(campo);
    return escrita(ValorCampo(campo));
}

QString TextoGravado(const QWidget* campo) {
    const Param valor = ValorCampo(campo);
    const auto* texto = std::get_if<QString>(&valor.value());
    return texto ? *texto : TextoCampo(campo);
}

bool ValorGuardado(const QWidget* campo) {
    const MemoriaCampo* m = MemoriaCampo::De(campo);
    return m && m->gravado && !m->Editado();
}

bool CampoIntacto(const QWidget* campo) {
    const MemoriaCampo* m = MemoriaCampo::De(campo);
    return m && m->intacto && !m->Editado();
}

QString NomeValorGuardado(const QString& rotulo, const platform::db::Param& gravado) {
    constexpr int Mostrados = 60;
    QString texto;
    const auto& v = gravado.value();
    if (const auto* c = std::get_if<values::Currency>(&v))
        texto = Dinheiro(*c);
    else if (const auto* d = std::get_if<QDate>(&v))
        texto = d->toString(u"dd/MM/yyyy");
    else if (const auto* t = std::get_if<QString>(&v))
        texto = t->size() > Mostrados ? t->left(Mostrados) + QStringLiteral("... (") +
                                            QString::number(t->size()) + QStringLiteral(" caracteres)")
                                      : *t;
    else if (const auto* n = std::get_if<qint64>(&v))
        texto = QString::number(*n);
    else if (const auto* b = std::get_if<bool>(&v))
        texto = *b ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
    return rotulo + QStringLiteral(": ") + texto;
}

void AvisaValoresGuardados(const QStringList& nomes, const QString& registro) {
    if (nomes.isEmpty()) return;
    platform::ui::MsgBox(
        QStringLiteral("Este ") + registro +
            QStringLiteral(" guarda o que a janela não pode mostrar como está gravado; o que "
                           "não for digitado será gravado como está:\n") +
            nomes.join(u'\n'),
        platform::ui::Msg::OKOnly + platform::ui::Msg::Exclamation, QStringLiteral("Atenção"));
}

QString CelulaCampo(const QWidget* campo) {
    if (auto* n = qobject_cast<const TDBNumber*>(campo)) return values::regionalText(n->Value());
    return TextoCampo(campo);
}

}  // namespace shell
