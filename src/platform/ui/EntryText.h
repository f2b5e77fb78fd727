#pragma once

#include <QString>

class QLineEdit;

namespace platform::ui {

// The text rule of a single-line field of a data-entry window (see installEntryKeys).

// `text` without what such a field never takes: control characters (a tab or line feed would end up
// inside fixed-width files and printed lines) and, with `quotes`, the double quote.
QString withoutRefused(QString text, bool quotes);
// From now on, whatever an edit of the clerk puts into `le` (typed, pasted, dropped) loses its refused
// characters, never what the field already held, and half a character cut by the length limit goes
// too; what is taken out leaves the edit his. Hooks a field once, however often it is called.
void stripRefusedOnEdit(QLineEdit* le);

}  // namespace platform::ui
