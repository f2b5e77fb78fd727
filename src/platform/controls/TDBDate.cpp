/*
 * A masked date field that holds a full date, a month-and-year period or a year alone, chosen by
 * the display format. For the full-date form it offers a pop-up month calendar. setDisplayFormat
 * swaps the mask and shows the value again. parse reads the masked text and holds it between
 * minDate_ and maxDate_, and commitEdit checks it when the edit ends and keeps the last good value
 * in lastValid_. The calendar is built on the first opening, MostraMes fills it for one month, and
 * Escolhe writes the clicked day back as a user edit.
 */
#include "platform/controls/TDBDate.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/MsgBox.h"
#include "platform/values/Vb.h"

namespace platform::controls {

namespace {
// Header labels of the seven day columns, in the Sunday-first order that MostraMes places days by.
constexpr const char* NomesDias[7] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};
constexpr const char* NomesMeses[12] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                        "Maio",     "Junho",     "Julho",    "Agosto",
                                        "Setembro", "Outubro",   "Novembro", "Dezembro"};
// Six rows fit any month. Example: a 31-day month starting in column 6 ends at index 6 + 30 = 36,
// which is row 5.
constexpr int Semanas = 6;
}  // namespace

// The lower bound starts at 1 January 1900 and the upper bound at values::MaximumDate.
TDBDate::TDBDate(QWidget* parent) : MaskEdBox(parent), minDate_(1900, 1, 1), maxDate_(values::MaximumDate) {
    setMask(QStringLiteral("##/##/####"));
    // The trailing button opens the calendar; setDisplayFormat hides it for the year and period
    // forms.
    botaoCalendario_ = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(botaoCalendario_, &QAction::triggered, this, &TDBDate::AbreCalendario);
}

void TDBDate::setDisplayFormat(const QString& format) {
    // The value is read before displayFormat_ changes, because Value() parses the text under the
    // current form. setValue then writes it in the new form.
    const QDate keep = Value();
    displayFormat_ = format;
    setMask(isYear()     ? QStringLiteral("####")
            : isPeriod() ? QStringLiteral("##/####")
                         : QStringLiteral("##/##/####"));
    botaoCalendario_->setVisible(isDate());
    setValue(keep);
}

void TDBDate::keyPressEvent(QKeyEvent* event) {
    // F4 or Alt+Down open the calendar, but only in the full-date form; otherwise the key goes to
    // the masked edit.
    const bool abre =
        event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier);
    if (abre && isDate()) {
        AbreCalendario();
        return;
    }
    MaskEdBox::keyPressEvent(event);
}

void TDBDate::AbreCalendario() {
    if (!isDate() || isReadOnly() || !isEnabled()) return;
    if (!calendario_) {
        // Qt::Popup closes the frame on a click outside it, and WA_DeleteOnClose frees it once it
        // is closed.
        calendario_ = new QFrame(this, Qt::Popup);
        calendario_->setObjectName(QStringLiteral("calendario"));
        calendario_->setAttribute(Qt::WA_DeleteOnClose);
        calendario_->setFrameShape(QFrame::Box);
        auto* anterior = new QToolButton(calendario_);
        anterior->setObjectName(QStringLiteral("cmdMesAnterior"));
        anterior->setArrowType(Qt::LeftArrow);
        auto* seguinte = new QToolButton(calendario_);
        seguinte->setObjectName(QStringLiteral("cmdMesSeguinte"));
        seguinte->setArrowType(Qt::RightArrow);
        mesCalendario_ = new QLabel(calendario_);
        mesCalendario_->setObjectName(QStringLiteral("lblMes"));
        mesCalendario_->setAlignment(Qt::AlignCenter);
        diasCalendario_ = new QTableWidget(Semanas, 7, calendario_);
        diasCalendario_->setObjectName(QStringLiteral("tdbDias"));
        QStringList nomes;
        for (const char* n : NomesDias) nomes << QString::fromUtf8(n);
        diasCalendario_->setHorizontalHeaderLabels(nomes);
        diasCalendario_->verticalHeader()->hide();
        diasCalendario_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        diasCalendario_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        diasCalendario_->setSelectionMode(QAbstractItemView::SingleSelection);
        auto* topo = new QHBoxLayout;
        topo->addWidget(anterior);
        topo->addWidget(mesCalendario_, 1);
        topo->addWidget(seguinte);
        auto* layout = new QVBoxLayout(calendario_);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addLayout(topo);
        layout->addWidget(diasCalendario_);
        // The arrows move the shown month by one. mesMostrado_ is always the 1st, so addMonths
        // never has to clip the day.
        connect(anterior, &QToolButton::clicked, this, [this] { MostraMes(mesMostrado_.addMonths(-1)); });
        connect(seguinte, &QToolButton::clicked, this, [this] { MostraMes(mesMostrado_.addMonths(1)); });
        // Both a click and an activation (Enter or a double-click) choose the cell's day.
        connect(diasCalendario_, &QTableWidget::cellClicked, this, &TDBDate::Escolhe);
        connect(diasCalendario_, &QTableWidget::cellActivated, this, &TDBDate::Escolhe);
    }
    // With no valid value, the calendar opens on today's date clamped into [minDate_, maxDate_].
    const QDate mostrada = Value().isValid() ? Value() : std::clamp(QDate::currentDate(), minDate_, maxDate_);
    MostraMes(mostrada);
    calendario_->adjustSize();
    // The popup is placed just below the field, with its left edge on the field's left edge.
    calendario_->move(mapToGlobal(QPoint(0, height())));
    calendario_->show();
    diasCalendario_->setFocus(Qt::PopupFocusReason);
}

// Sunday first; the days outside the month or the field's limits cannot be chosen.
void TDBDate::MostraMes(const QDate& dia) {
    // The 1st of the month is stored; the arrows and Escolhe build their dates from its year and
    // month.
    mesMostrado_ = QDate(dia.year(), dia.month(), 1);
    mesCalendario_->setText(QString::fromUtf8(NomesMeses[dia.month() - 1]) + u' ' +
                            QString::number(dia.year()));
    diasCalendario_->clearContents();
    // QDate's dayOfWeek runs from 1 (Monday) to 7 (Sunday), and % 7 puts Sunday in column 0.
    // Example: a month starting on a Wednesday (3) begins in column 3.
    const int inicio = mesMostrado_.dayOfWeek() % 7;
    for (int d = 1; d <= mesMostrado_.daysInMonth(); ++d) {
        const QDate data(dia.year(), dia.month(), d);
        auto* celula = new QTableWidgetItem(QString::number(d));
        celula->setTextAlignment(Qt::AlignCenter);
        // Days outside the limits get no flags, so they cannot be selected, and Escolhe refuses
        // them.
        if (data < minDate_ || data > maxDate_) celula->setFlags(Qt::NoItemFlags);
        // Day d goes to cell index inicio + d - 1. Example: with inicio 3, day 1 is row 0 column 3
        // and day 5 is row 1 column 0.
        diasCalendario_->setItem((inicio + d - 1) / 7, (inicio + d - 1) % 7, celula);
        // The given date becomes the current cell; when the arrows change the month, that date is
        // the 1st.
        if (data == dia) diasCalendario_->setCurrentCell((inicio + d - 1) / 7, (inicio + d - 1) % 7);
    }
}

void TDBDate::Escolhe(int linha, int coluna) {
    const QTableWidgetItem* celula = diasCalendario_->item(linha, coluna);
    // Empty cells before day 1 or after the last day are ignored, and so are disabled days.
    if (!celula || !(celula->flags() & Qt::ItemIsEnabled)) return;
    // A day chosen is the user's edit, as a date typed is.
    userEdit([&] { setValue(QDate(mesMostrado_.year(), mesMostrado_.month(), celula->text().toInt())); });
    calendario_->close();
    // The focus goes back to the field's window and to the field once the popup has closed.
    activateWindow();
    setFocus(Qt::PopupFocusReason);
}

QString TDBDate::emptyText() const {
    // The text of an empty field in each form, with prompts in every input position.
    return isYear()     ? QStringLiteral("____")
           : isPeriod() ? QStringLiteral("__/____")
                        : QStringLiteral("__/__/____");
}

std::optional<QDate> TDBDate::parse() const {
    // An untouched field yields no date, which commitEdit accepts as an empty value.
    if (engine().isEmpty()) return std::nullopt;
    std::optional<QDate> d;
    if (isYear()) {
        bool numero = false;
        const int ano = engine().text().toInt(&numero);
        // A partly typed year still holds prompts and fails toInt. Exactly four digits become 1
        // January of that year.
        if (numero && engine().text().size() == 4) d = QDate(ano, 1, 1);
    } else {
        d = isPeriod() ? values::parsePeriod(engine().text()) : values::parseDate(engine().text());
    }
    if (!d) return std::nullopt;
    // For the coarser forms the lower bound is widened to the start of its year or month. Example:
    // with minDate_ 15/03/2020, the period 03/2020 (1 March) and the year 2020 are still accepted.
    const QDate first = isYear()     ? QDate(minDate_.year(), 1, 1)
                        : isPeriod() ? QDate(minDate_.year(), minDate_.month(), 1)
                                     : minDate_;
    if (*d < first || *d > maxDate_) return std::nullopt;
    return d;
}

// Gives a null QDate when the field is empty or invalid.
QDate TDBDate::Value() const { return parse().value_or(QDate()); }

void TDBDate::setValue(const QDate& date) {
    // lastValid_ takes the date as given, without the bound check that parse applies.
    lastValid_ = date;
    if (date.isNull())
        setText(emptyText());
    else
        setText(isYear()     ? QStringLiteral("%1").arg(date.year(), 4, 10, QChar(u'0'))
                : isPeriod() ? values::formatPeriod(date)
                             : values::formatDate(date));
}

// The upper bound can never be set past values::MaximumDate.
void TDBDate::setMaxDate(const QDate& date) { maxDate_ = std::min(date, values::MaximumDate); }

bool TDBDate::commitEdit() {
    // Emptying the field is always accepted and clears the remembered value.
    if (engine().isEmpty()) {
        lastValid_ = QDate();
        return true;
    }
    if (const auto d = parse()) {
        lastValid_ = *d;
        return true;
    }
    // An invalid or out-of-bounds date leaves the focus on the field with its text selected. The
    // false result tells the caller that the edit must not end.
    ui::MsgBox(QStringLiteral("Data inválida !"), ui::Msg::OKOnly + ui::Msg::Exclamation,
               QStringLiteral("Atenção"));
    ui::setFocusTo(this);
    selectAll();
    return false;
}

}  // namespace platform::controls
