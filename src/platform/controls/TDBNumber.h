#pragma once

#include <QLineEdit>

#include "platform/ui/Focus.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Paste.h"
#include "platform/values/Currency.h"

namespace platform::controls {

// A number field holding a Currency value, shown in its display format ("###,###,##0.00": Brazilian
// points and comma). The user types digits, one comma and, when MinValue is negative, a minus sign;
// when the focus leaves, the text is read, rounded half up to the format's decimals and shown again
// in the format; a text that is not a number brings back the last value, and so does a number outside
// the limits, after a message saying so.
// An empty text is 0, unless the field allows null: its empty text then stays empty (a value not
// given), and ValueIsNull says so. However the field is entered (Tab, a click, a move made by the code), its
// whole text is selected, so what is typed replaces the shown value.
class TDBNumber : public QLineEdit, public ui::CommitsOnLeave, public ui::ShowsWidest, public ui::PastesText {
    Q_OBJECT
  public:
    explicit TDBNumber(QWidget* parent = nullptr);

    QString DisplayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format);
    values::Currency Value() const { return value_; }
    // Out of the limits the value is not changed.
    void setValue(values::Currency value);
    // Shows `value`; one beyond the limits, which the field cannot show, shows no figure rather than
    // another amount: the field is empty and reads 0 (or null), and leaving it settles nothing until the
    // clerk types a value there.
    void showValue(values::Currency value);
    values::Currency MinValue() const { return min_; }
    values::Currency MaxValue() const { return max_; }
    void setMinValue(values::Currency v) { min_ = v; }
    void setMaxValue(values::Currency v) { max_ = v; }
    // Off by default: every amount field counts an erased value as 0.
    void setNullAllowed(bool allowed) { nullAllowed_ = allowed; }
    bool ValueIsNull() const { return nullAllowed_ && text().trimmed().isEmpty(); }
    QString Text() const { return text(); }
    // Sets the text as typed; it is read when the focus leaves (or at once by commitEdit).
    void setText(const QString& text) {
        semFigura_ = false;
        QLineEdit::setText(text);
    }

    bool commitEdit() override;
    // The widest of its limits in its display format.
    QString widestText() const override;
    // Typed through its rules: what is not part of a number is left out, and a figure wider than the
    // widest of its limits is refused.
    void pasteText(const QString& text) override {
        ui::pasteIntoLine(this, text, static_cast<int>(widestText().size()));
    }

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // Tells the user that the typed value lies outside the limits and the last value stays.
    void foraDosLimites();
    // Shows `value` in the format, within the limits; beyond them, the last value comes back.
    void mostra(values::Currency value);
    // Shows the last value again (no figure where none stood).
    void volta();
    // `value`, rounded to the format's decimals, lies within the limits.
    bool cabe(values::Currency value) const;
    // Reads the text and shows the value it settles on.
    void assenta();
    // The text shown was typed by the user since the program last set it.
    bool typed_ = false;
    bool editando_ = false;
    // The focus has just arrived: the click that brought it keeps the text selected.
    bool entrando_ = false;
    bool nullAllowed_ = false;
    // The value shown is beyond the limits: no figure stands for it.
    bool semFigura_ = false;
    int decimals() const;
    QString displayFormat_ = QStringLiteral("###,###,##0.00");
    values::Currency value_;
    values::Currency min_;
    values::Currency max_;
};

}  // namespace platform::controls
