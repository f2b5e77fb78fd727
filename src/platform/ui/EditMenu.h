#pragma once

class QContextMenuEvent;
class QPoint;
class QWidget;

namespace platform::ui {

// The right-click menu of every text field, in place of the toolkit's: "Desfazer", "Refazer",
// "Recortar", "Copiar", "Colar", "Excluir", "Selecionar tudo". Each item presses the field's own key
// for it (Ctrl+Z, Ctrl+Shift+Z, Ctrl+X, Ctrl+C, Ctrl+V, Delete, Ctrl+A), so that what the menu does
// goes through exactly what the keyboard goes through: the window's key rules, the mask, the length
// and what counts as the clerk's edit. The event rules open it for every line field (the cells of a
// grid and the text of an editable list included) and every multi-line field.

// A field that keeps its own undo history (a masked field) tells the menu what can be undone.
class OwnHistory {
  public:
    virtual ~OwnHistory() = default;
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;
};

// The text field that `target` (a field, or the viewport of a multi-line one) belongs to; nullptr
// when it is none.
QWidget* editMenuField(QWidget* target);
// Opens the menu of `field` at `globalPos`; it closes by itself and deletes itself when closed.
void openEditMenu(QWidget* field, const QPoint& globalPos);

}  // namespace platform::ui
