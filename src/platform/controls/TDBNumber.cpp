#include "platform/controls/TDBNumber.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "platform/ui/MsgBox.h"
#include "platform/values/Vb.h"

namespace platform::controls {

using values::Currency;

TDBNumber::TDBNumber(QWidget* parent)
    : QLineEdit(parent), min_(Currency::fromUnits(-99999999999LL)), max_(Currency::fromUnits(99999999999LL)) {
    setProperty("rt_ownInput", true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keys and pastes alike: digits, thousands points, one decimal comma, a leading minus.
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]*,?[0-9]*")), this));
    setValue(Currency());
    // Qt tells the user's edit before the change it makes; any other change is the program's.
    connect(this, &QLineEdit::textEdited, this, [this] { editando_ = true; });
    connect(this, &QLineEdit::textChanged, this, [this] { typed_ = std::exchange(editando_, false); });
    // A disabled amount is still read (the carried credit of the books window): the toolkit's pale
    // grey on grey loses the tail of the decimal comma, and "0,00" passes for "0.00".
    QPalette cores = palette();
    const QColor texto = cores.color(QPalette::Active, QPalette::Text);
    const QColor fundo = cores.color(QPalette::Active, QPalette::Base);
    cores.setColor(
        QPalette::Disabled, QPalette::Text,
        QColor((texto.red() * 3 + fundo.red() * 2) / 5, (texto.green() * 3 + fundo.green() * 2) / 5,
               (texto.blue() * 3 + fundo.blue() * 2) / 5));
    setPalette(cores);
}

void TDBNumber::setDisplayFormat(const QString& format) {
    displayFormat_ = format;
    volta();
}

int TDBNumber::decimals() const {
    const int dot = displayFormat_.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : std::min(4, static_cast<int>(displayFormat_.size()) - dot - 1);
}

void TDBNumber::setValue(Currency value) { mostra(value); }

bool TDBNumber::cabe(Currency value) const {
    const Currency v = values::roundHalfUp(value, decimals());
    return v >= min_ && v <= max_;
}

void TDBNumber::showValue(Currency value) {
    if (cabe(value)) return mostra(value);
    value_ = Currency();
    QLineEdit::setText(QString());
    semFigura_ = true;
}

void TDBNumber::volta() {
    QLineEdit::setText(semFigura_ ? QString() : values::Format(value_, displayFormat_));
}

void TDBNumber::mostra(Currency value) {
    if (!cabe(value)) return volta();
    semFigura_ = false;
    value_ = values::roundHalfUp(value, decimals());
    QLineEdit::setText(values::Format(value_, displayFormat_));
}

void TDBNumber::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Back from its right-click menu, the field keeps the cursor the menu's item works at.
    if (event->reason() == Qt::PopupFocusReason) return;
    selectAll();
    entrando_ = event->reason() == Qt::MouseFocusReason;
}

void TDBNumber::mousePressEvent(QMouseEvent* event) {
    if (entrando_) {
        entrando_ = false;
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TDBNumber::foraDosLimites() {
    ui::MsgBox(QStringLiteral("O valor digitado está fora dos limites deste campo (de ") + min_.toString() +
                   QStringLiteral(" a ") + max_.toString() +
                   QStringLiteral("); o valor anterior foi mantido."),
               ui::Msg::OKOnly + ui::Msg::Exclamation, QStringLiteral("Atenção"));
}

QString TDBNumber::widestText() const {
    const QString menor = values::Format(min_, displayFormat_), maior = values::Format(max_, displayFormat_);
    return menor.size() > maior.size() ? menor : maior;
}

bool TDBNumber::commitEdit() {
    // No figure, and none typed (or what was typed taken back): the value the field stands for stays.
    if (semFigura_ && text().isEmpty()) return true;
    // The value the clerk typed, shown in the format, is still his edit; the program's is the program's.
    const bool doUsuario = typed_;
    const QString antes = text();
    {
        const QSignalBlocker quieto(doUsuario ? this : nullptr);
        assenta();
    }
    if (doUsuario && text() != antes) {
        emit textEdited(text());
        emit textChanged(text());
    }
    return true;
}

void TDBNumber::assenta() {
    const QString t = text().trimmed();
    if (t.isEmpty()) {
        mostra(Currency());
        if (nullAllowed_) QLineEdit::clear();
        return;
    }
    const auto parsed = Currency::parse(t);
    if (!parsed || (parsed->raw() < 0 && min_.raw() >= 0)) {
        // Digits too many for any amount are said to be out of the limits; anything else is no number.
        if (!parsed && t.contains(QRegularExpression(QStringLiteral("[0-9]")))) foraDosLimites();
        volta();
        return;
    }
    if (!cabe(*parsed)) foraDosLimites();
    mostra(*parsed);
}

}  // namespace platform::controls
