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
// it), then takes the rest as typed keys over its selection: each character through its window's key
// rules where it has them and its validator, a character they refuse left out, all of it as one edit.
// A paste its length cannot hold whole is refused at once, before anything is typed, with a message
// naming the field, and the field keeps what it held. `limit`, where given, stands for the field's
// length (an amount's widest figure).
void pasteIntoLine(QLineEdit* field, const QString& text, int limit = -1);
// Whether the focus is in `field` (or in the control it is part of).
bool holdsFocus(QWidget* field);
// A left click at `pos` of `w` (a field, or its viewport), as the field takes one (an amount just entered
// keeps its text selected), then `text` pasted there as Ctrl+V pastes it: what the middle button and a
// drop do.
void clickAndPaste(QWidget* w, const QPoint& pos, const std::optional<QString>& text);

// The text the middle button pastes: the system's selection, or where the platform has none, the one
// the test script stands in; nothing where neither has one.
std::optional<QString> selectionText();

// A control that checks each key typed into the fields inside it (a grid and its cell editor): asked
// of the character code `code` typed over `before` (the field's text without its selection), it returns
// the code it lets in, another one in its place, or 0 when it refuses the key. The key event and the
// paste both ask it, so a paste is one edit of the field, not a key event per character.
class ChecksKeys {
  public:
    virtual ~ChecksKeys() = default;
    virtual int checkKey(int code, const QString& before) = 0;
};

// Whether a field is typed through its window's key rules (its KeyPress, or a grid's), and the code
// those rules let in for `code` typed over `before` (0: refused). Both belong to the event rules.
bool hasKeyRules(QWidget* field);
int checkKey(QWidget* field, int code, const QString& before);

// Tells the clerk that a paste does not fit `field`, which takes at most `limit` characters (with
// `digits`, digits: a masked field of digit places): nothing was pasted.
void refuseTooLong(QWidget* field, int limit, bool digits = false);

}  // namespace platform::ui
