#pragma once

#include <QString>
#include <optional>

class QLineEdit;
class QPoint;
class QWidget;

namespace platform::ui {

// The one way a paste reaches a field, whichever way the clerk pastes (Ctrl+V, the right-click menu's
// "Colar", the middle button, a drop): through the field's own rules, so that what the field shows is
// what its window reads and stores.

// A field whose input is its own (a masked field, an amount, a multi-line text) takes a paste itself,
// through its own rules, at its cursor or over its selection, as the clerk's edit.
class PastesText {
  public:
    virtual ~PastesText() = default;
    virtual void pasteText(const QString& text) = 0;
};

// The field a paste aimed at `target` (a field, the viewport of a multi-line one, an editable list)
// goes into; nullptr when it is none.
QWidget* pasteTarget(QWidget* target);
// Pastes `text` into `field` at its cursor (over its selection), as the clerk's edit: a field of its own
// input takes it itself, a line field as pasteIntoLine does. Nothing in a read-only or disabled field.
void pasteInto(QWidget* field, const QString& text);
// A line field drops what it never takes (control characters; the double quote where its window drops
// it), then takes the rest as typed keys: through its window's key rules where it has them, else
// through its validator, a character it refuses left out. A paste its length cannot hold whole is
// refused with a message naming the field, and the field keeps what it held.
void pasteIntoLine(QLineEdit* field, const QString& text);
// Puts the cursor of `field` where `pos` (in the coordinates of `target`, the field or its viewport)
// points, with nothing selected: where a middle-button paste or a drop goes.
void placeCursorAt(QWidget* field, QWidget* target, const QPoint& pos);

// The text the middle button pastes: the system's selection, or where the platform has none, the one
// the test script stands in; nothing where neither has one.
std::optional<QString> selectionText();

// A field whose window checks each key typed into it (its KeyPress, or a grid's) takes a paste as
// typing: each character meets the check a typed one meets. Both belong to the event rules.
bool hasKeyRules(QWidget* field);
void typeEach(QWidget* field, const QString& text);

}  // namespace platform::ui
