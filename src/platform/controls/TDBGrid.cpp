/*
 * A grid over a two-dimensional XArrayDB. GridModel shows the array's rows through GridView, plus
 * a trailing new-row line when AllowAddNew is on. Every edit goes back through cellEdited, which
 * raises BeforeColUpdate and AfterColUpdate around the change. TDBGrid installs itself as an
 * application-wide event filter and puts itself first again on focus, so it sees keys and focus
 * changes of the view and its editors before the program's focus rules. Tab and Enter move cell by
 * cell, Escape reverts, and Delete removes a chosen row. Moves inside the grid are hidden from the
 * window, while leaving the grid commits or reverts the open cell.
 */
#include "platform/controls/TDBGrid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

#include "platform/ui/Focus.h"
#include "platform/ui/Handlers.h"
#include "platform/values/Cp1252.h"
#include "platform/values/Vb.h"

namespace platform::controls {

namespace {

using values::Currency;

// A Currency is recognised by its stored meta type, not by trying a conversion.
bool isCurrency(const QVariant& v) { return v.metaType() == QMetaType::fromType<Currency>(); }

// What a cell shows: a number in the column's pattern, anything else as it is.
QString shown(const QVariant& v, const QString& pattern) {
    if (isCurrency(v)) {
        const Currency c = v.value<Currency>();
        return pattern.isEmpty() ? c.toString() : values::Format(c, pattern);
    }
    const QString text = v.toString();
    // Blank text is shown unchanged. Text that parses as a Currency takes the column's pattern,
    // and any other text is shown as it is.
    if (pattern.isEmpty() || values::Trim(text).isEmpty()) return text;
    if (const auto c = Currency::parse(text)) return values::Format(*c, pattern);
    return text;
}

// What the cell editor starts from: the text typed, or a written number in plain Brazilian form.
QString editText(const QVariant& v) {
    return isCurrency(v) ? values::regionalText(v.value<Currency>()) : v.toString();
}

}  // namespace

GridModel::GridModel(TDBGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

void GridModel::reset() {
    // An empty reset makes the view read everything again. The stored widths and hidden columns
    // are then reapplied.
    beginResetModel();
    endResetModel();
    grid_->applyColumns();
}

int GridModel::arrayRows() const { return grid_->array_ ? grid_->array_->Count(1) : 0; }

int GridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !grid_->array_) return 0;
    // The extra row is the new-row line, which has no array data behind it.
    return arrayRows() + (grid_->allowAddNew_ ? 1 : 0);
}

int GridModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !grid_->array_) return 0;
    int n = grid_->array_->Count(2);
    // A caption set past the array's columns widens the grid to include it. Example: 3 array
    // columns and a caption for column 5 give 6 columns.
    if (!grid_->captions_.isEmpty()) n = std::max(n, grid_->captions_.lastKey() + 1);
    return n;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    XArrayDB* a = grid_->array_;
    // The new-row line shows nothing, including its alignment.
    if (!a || index.row() >= arrayRows()) return {};
    const QString pattern = grid_->formats_.value(index.column());
    // Columns that have a format are right-aligned.
    if (role == Qt::TextAlignmentRole)
        return pattern.isEmpty() ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    // Model column 0 is the array's lower bound of dimension 2. Columns that exist only for a
    // caption show empty text.
    const int col = a->LowerBound(2) + index.column();
    if (col > a->UpperBound(2)) return QString();
    const QVariant& v = a->Value(a->LowerBound(1) + index.row(), col);
    // The editor starts from the raw text, while the display shows the formatted text.
    return role == Qt::EditRole ? editText(v) : shown(v, pattern);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) return false;
    // cellEdited decides whether anything changes and raises the update events; the model reports
    // success either way.
    grid_->cellEdited(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // The new-row line is editable only with AllowAddNew on, and a locked column never is.
    const bool line = index.row() < arrayRows() || grid_->allowAddNew_;
    if (grid_->allowUpdate_ && line && !grid_->ColumnLocked(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return grid_->captions_.value(section);
    // The new-row line is marked with an asterisk in the row header.
    return section >= arrayRows() ? QStringLiteral("*") : QString();
}

GridView::GridView(TDBGrid* grid) : QTableView(grid), grid_(grid) {}

QWidget* GridView::openEditor() const {
    return state() == EditingState ? indexWidget(currentIndex()) : nullptr;
}

void GridView::commitOpenEditor() {
    // A QPointer is used so that a deletion of the editor during commitData is detected.
    const QPointer<QWidget> e = openEditor();
    if (!e) return;
    commitData(e);
    // AfterColUpdate may have sent the focus away, which closed the editor already.
    if (e && openEditor() == e) closeEditor(e, QAbstractItemDelegate::NoHint);
}

void GridView::revertOpenEditor() {
    // RevertModelCache closes the editor without writing its text to the model.
    if (QWidget* e = openEditor()) closeEditor(e, QAbstractItemDelegate::RevertModelCache);
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Works out, as QTableView would, whether this call really opens an editor.
    const bool opens = index.isValid() && state() != EditingState &&
                       (model()->flags(index) & Qt::ItemIsEditable) &&
                       (trigger == AllEditTriggers || (trigger & editTriggers()));
    // Existing rows, and calls that open nothing, take the plain path.
    if (!opens || index.row() < grid_->model_->arrayRows()) return QTableView::edit(index, trigger, event);
    // Editing the new-row line first appends an array row; a cancelled BeforeInsert leaves the
    // cell closed.
    if (!grid_->addRow()) return false;
    // BeforeInsert may have refreshed the grid: the cell is taken afresh.
    return QTableView::edit(model()->index(index.row(), index.column()), trigger, event);
}

// Typed letters must open the editor rather than jump to a matching row, so the search does
// nothing.
void GridView::keyboardSearch(const QString& search) { (void)search; }

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Moving to another row forgets the freshly added row, so Escape no longer drops it.
    if (current.row() != previous.row()) grid_->addedRow_ = -1;
    QTableView::currentChanged(current, previous);
}

void GridView::focusInEvent(QFocusEvent* event) {
    // The filter is not reinstalled during a tab hop or a delivered event, because the application
    // is still walking its filter list then.
    if (!grid_->hopping_ && grid_->delivering_ == 0) grid_->stayFirstFilter();
    QTableView::focusInEvent(event);
}

TDBGrid::TDBGrid(QWidget* parent) : QWidget(parent), view_(new GridView(this)), model_(new GridModel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setModel(model_);
    view_->setShowGrid(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A typed key, a double-click or the platform's edit key opens the cell editor.
    view_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    // Tab is handled by the grid's filter, not by the view's own cell navigation.
    view_->setTabKeyNavigation(false);
    view_->setSortingEnabled(false);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->verticalHeader()->setMinimumWidth(14);
    view_->horizontalHeader()->setStretchLastSection(true);
    // Focus given to the grid goes to the view.
    setFocusProxy(view_);
    setFocusPolicy(Qt::StrongFocus);
    // A row header chooses the whole row (the view itself selects single cells only).
    connect(view_->verticalHeader(), &QHeaderView::sectionPressed, this, [this](int row) {
        view_->selectionModel()->select(model_->index(row, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    stayFirstFilter();
}

// The grid's keys must reach it before the program's application-wide focus rules, which would move
// the focus out of the grid on Tab and Enter: its filter is put first again whenever it takes the focus.
void TDBGrid::stayFirstFilter() {
    // Installing the filter again moves it to the front of the application's list.
    if (qApp) qApp->installEventFilter(this);
}

void TDBGrid::setArray(XArrayDB* array) {
    array_ = array;
    model_->reset();
}

void TDBGrid::ReBind() { Refresh(); }

void TDBGrid::Refresh() {
    const int row = Row(), col = Col();
    model_->reset();
    // The current cell is kept across the reset when its row still exists.
    if (row >= 0 && row < model_->rowCount()) view_->setCurrentIndex(model_->index(row, std::max(col, 0)));
}

void TDBGrid::setAllowAddNew(bool allow) {
    allowAddNew_ = allow;
    model_->reset();
}

void TDBGrid::setColumnCaption(int col, const QString& caption) {
    // Captions are keyed by model column and may name columns that the array lacks.
    captions_[col] = caption;
    model_->reset();
}

void TDBGrid::setColumnFormat(int col, const QString& pattern) {
    formats_[col] = pattern;
    model_->reset();
}

void TDBGrid::setColumnVisible(int col, bool visible) {
    // The flag is kept as well as applied, so applyColumns can set it again after a reset.
    hidden_[col] = !visible;
    view_->setColumnHidden(col, !visible);
}

bool TDBGrid::ColumnVisible(int col) const { return !hidden_.value(col, false); }

void TDBGrid::setColumnWidth(int col, int width) {
    widths_[col] = width;
    view_->setColumnWidth(col, width);
}

void TDBGrid::fitColumnToText(int col, const QString& widest) {
    // An item view keeps the focus frame's margin and a pixel each side of a cell's text, and a pixel
    // for the grid line.
    const int margem =
        2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1) + 1;
    const int texto = qCeil(QFontMetricsF(view_->font()).horizontalAdvance(widest)) + margem;
    setColumnWidth(
        col, std::max({texto, view_->horizontalHeader()->sectionSizeHint(col), view_->columnWidth(col)}));
    // The minimum width covers the row header, both frame edges, a vertical scroll bar and every
    // visible column, and it never decreases.
    int largura = view_->verticalHeader()->sizeHint().width() + 2 * view_->frameWidth() +
                  view_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!view_->isColumnHidden(c)) largura += view_->columnWidth(c);
    setMinimumWidth(std::max(minimumWidth(), largura));
}

void TDBGrid::applyColumns() {
    for (auto it = widths_.cbegin(); it != widths_.cend(); ++it) view_->setColumnWidth(it.key(), it.value());
    for (auto it = hidden_.cbegin(); it != hidden_.cend(); ++it) view_->setColumnHidden(it.key(), it.value());
}

int TDBGrid::Row() const {
    // While a cell is being committed, its handlers see that cell even if the current index has
    // moved.
    if (committing_.isValid()) return committing_.row();
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// The column is kept, but never left of the first visible column, which also covers Col() being
// -1.
void TDBGrid::setRow(int row) { view_->setCurrentIndex(model_->index(row, std::max(Col(), firstVisible()))); }

int TDBGrid::Col() const {
    if (committing_.isValid()) return committing_.column();
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? current.column() : -1;
}

// Row 0 is used when there is no current cell.
void TDBGrid::setCol(int col) { view_->setCurrentIndex(model_->index(std::max(Row(), 0), col)); }

QVariant TDBGrid::Columns(int col) const {
    const int row = Row();
    // The new-row line, a missing current row or a column outside the array give an invalid
    // QVariant.
    if (!array_ || row < 0 || row >= model_->arrayRows() || col < 0 || col >= array_->Count(2)) return {};
    return array_->Value(array_->LowerBound(1) + row, array_->LowerBound(2) + col);
}

void TDBGrid::setColumns(int col, const QVariant& value) {
    const int row = Row();
    // Nothing is written on the new-row line or when there is no current row.
    if (!array_ || row < 0 || row >= model_->arrayRows()) return;
    array_->setValue(array_->LowerBound(1) + row, array_->LowerBound(2) + col, value);
    emit model_->dataChanged(model_->index(row, col), model_->index(row, col));
}

void TDBGrid::MoveFirst() {
    // An open edit is committed first, so its handlers run before the row moves.
    commitEdit();
    setRow(0);
}

void TDBGrid::MoveNext() {
    commitEdit();
    setRow(Row() + 1);
}

bool TDBGrid::commitEdit() {
    view_->commitOpenEditor();
    return true;
}

int TDBGrid::checkKey(int code, const QString& before) {
    // While KeyPress handlers run, EditText returns the text as it was before the key. The earlier
    // value is restored afterwards, so nested calls keep theirs.
    const auto was = std::exchange(checkedText_, before);
    ui::Guarded([&] { emit KeyPress(code); });
    checkedText_ = was;
    return code;
}

QString TDBGrid::EditText() const {
    if (checkedText_) return *checkedText_;
    auto* edit = qobject_cast<QLineEdit*>(editor());
    if (!edit) return QString();
    QString text = edit->text();
    // The selection is removed because a typed key replaces it. Example: "abcd" with "bc" selected
    // gives "ad".
    if (edit->hasSelectedText()) text.remove(edit->selectionStart(), edit->selectedText().size());
    return text;
}

void TDBGrid::cellEdited(int row, int col, const QString& text) {
    const QModelIndex index = model_->index(row, col);
    // Nothing changes and no event is raised with no array, on the new-row line, or when the text
    // is unchanged.
    if (!array_ || row >= model_->arrayRows() || model_->data(index, Qt::EditRole).toString() == text) return;
    // A column past the array widens dimension 2 up to col. Example: lower bound 1, Count 3 and
    // col 4 lead to a ReDim of columns 1..5.
    if (array_->Count(2) <= col)
        array_->ReDim(array_->LowerBound(1), array_->UpperBound(1), array_->LowerBound(2),
                      array_->LowerBound(2) + col);
    const int r = array_->LowerBound(1) + row, c = array_->LowerBound(2) + col;
    const QVariant old = array_->Value(r, c);
    // The new text is in the array before BeforeColUpdate, and handlers receive the old value as
    // an argument.
    array_->setValue(r, c, text);
    const QPersistentModelIndex before = committing_;
    committing_ = index;
    bool cancel = false;
    ui::Guarded([&] { emit BeforeColUpdate(col, old, cancel); });
    // Cancelling restores the old value; the cell is repainted in either case.
    if (cancel) array_->setValue(r, c, old);
    emit model_->dataChanged(index, index);
    if (!cancel) ui::Guarded([&] { emit AfterColUpdate(col); });
    // committing_ is restored rather than cleared, so a commit nested in a handler leaves the
    // outer one in place.
    committing_ = before;
}

bool TDBGrid::addRow() {
    bool cancel = false;
    ui::Guarded([&] { emit BeforeInsert(cancel); });
    if (cancel || !array_) return false;
    // The new-row line becomes the row, and a new new-row line follows it: the current cell stays.
    const int row = model_->arrayRows();
    model_->beginInsertRows(QModelIndex(), row + 1, row + 1);
    // The array is first widened to every model column, caption-only ones included, so the new row
    // has a slot for each.
    const int cols = std::max(array_->Count(2), model_->columnCount());
    if (array_->Count(2) < cols)
        array_->ReDim(array_->LowerBound(1), array_->UpperBound(1), array_->LowerBound(2),
                      array_->LowerBound(2) + cols - 1);
    array_->Insert(1, array_->UpperBound(1) + 1);
    model_->endInsertRows();
    // Row 3 loses its asterisk and row 4 gains one.
    emit model_->headerDataChanged(Qt::Vertical, row, row + 1);
    // The row is remembered so Escape can remove it again while it stays empty.
    addedRow_ = row;
    return true;
}

void TDBGrid::dropEmptyAddedRow() {
    const int row = addedRow_;
    addedRow_ = -1;
    // The last array row is dropped only if it is still the row that was added.
    if (!array_ || row < 0 || row != model_->arrayRows() - 1) return;
    // Any cell with non-blank text keeps the row.
    for (int c = 0; c < array_->Count(2); ++c)
        if (!values::Trim(array_->Value(array_->LowerBound(1) + row, array_->LowerBound(2) + c).toString())
                 .isEmpty())
            return;
    // The last model row goes away, and the added row becomes the new-row line again.
    model_->beginRemoveRows(QModelIndex(), row + 1, row + 1);
    array_->Delete(1, array_->LowerBound(1) + row);
    model_->endRemoveRows();
    emit model_->dataChanged(model_->index(row, 0), model_->index(row, model_->columnCount() - 1));
    emit model_->headerDataChanged(Qt::Vertical, row, row);
}

void TDBGrid::deleteChosenRow() {
    int row = -1;
    // The last selected data row is used, and the new-row line is never deleted.
    for (int r = 0; r < model_->arrayRows(); ++r)
        if (view_->selectionModel()->isRowSelected(r, QModelIndex())) row = r;
    if (row < 0) return;
    bool cancel = false;
    ui::Guarded([&] { emit BeforeDelete(cancel); });
    if (cancel) return;
    model_->beginRemoveRows(QModelIndex(), row, row);
    array_->Delete(1, array_->LowerBound(1) + row);
    model_->endRemoveRows();
}

// Falls back to column 0 when every column is hidden.
int TDBGrid::firstVisible() const {
    for (int c = 0; c < model_->columnCount(); ++c)
        if (ColumnVisible(c)) return c;
    return 0;
}

int TDBGrid::lastVisible() const {
    for (int c = model_->columnCount() - 1; c >= 0; --c)
        if (ColumnVisible(c)) return c;
    return 0;
}

bool TDBGrid::inside(const QObject* obj) const {
    // True for the view or any widget under it, such as an open cell editor.
    return obj && obj->isWidgetType() &&
           (obj == view_ || view_->isAncestorOf(static_cast<const QWidget*>(obj)));
}

void TDBGrid::moveCell(bool forward) {
    commitEdit();
    // The cell's handler may have sent the focus elsewhere: the move is over then.
    if (QWidget* f = QApplication::focusWidget(); f && !inside(f)) return;
    const QModelIndex current = view_->currentIndex();
    int row = current.isValid() ? current.row() : 0;
    // With no current cell, the start is one step outside the first visible column, so the first
    // step lands on it in either direction.
    int col = current.isValid() ? current.column() : firstVisible() - (forward ? 1 : -1);
    const int step = forward ? 1 : -1;
    // Hidden columns are skipped.
    do {
        col += step;
    } while (col >= 0 && col < model_->columnCount() && !ColumnVisible(col));
    // A move past the last visible column wraps to the first column of the next row. A move before
    // the first visible column goes to the last column of the previous row.
    if (col > lastVisible()) {
        ++row;
        col = firstVisible();
    } else if (col < firstVisible()) {
        --row;
        col = lastVisible();
    }
    // Moving past the last row (the new-row line included) or before the first row leaves the
    // grid.
    if (row < 0 || row >= model_->rowCount()) {
        leave(forward);
        return;
    }
    view_->setCurrentIndex(model_->index(row, col));
}

// Leaves the grid as Tab or Shift+Tab would leave any other field.
void TDBGrid::leave(bool forward) {
    commitEdit();
    QKeyEvent key(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    // leaving_ lets this Tab pass the grid's filter and reach the program's focus rules. The old
    // value is restored for nested calls.
    const bool was = leaving_;
    leaving_ = true;
    QCoreApplication::sendEvent(view_, &key);
    leaving_ = was;
}

bool TDBGrid::keyPress(QObject* obj, QKeyEvent* k) {
    const Qt::KeyboardModifiers mods = k->modifiers();
    const bool control = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (k->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Alt+Tab is left alone, and Ctrl+Tab leaves the grid forwards. Tab and Shift+Tab
            // (Backtab) move one cell.
            if (mods & Qt::AltModifier) return false;
            if (mods & Qt::ControlModifier)
                leave(true);
            else
                moveCell(k->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (control) return false;
            moveCell(true);
            return true;
        case Qt::Key_Escape:
            // Escape with no editor open goes on to the window.
            if (!editor()) return false;
            view_->revertOpenEditor();
            // Reverting on a freshly added row also removes the row if it stayed empty.
            dropEmptyAddedRow();
            return true;
        case Qt::Key_Delete:
            // Delete inside an editor edits the text; outside one, it removes the chosen row when
            // AllowDelete is on.
            if (editor() || !allowDelete_) return false;
            deleteChosenRow();
            return true;
        default:
            break;
    }
    if (control) return false;
    int code = -1;
    // Backspace gets code 8 and a printable key its values::ansiCode; any other key passes through
    // untouched.
    if (k->key() == Qt::Key_Backspace)
        code = 8;
    else if (!k->text().isEmpty() && k->text()[0].isPrint())
        code = values::ansiCode(k->text()[0]);
    if (code < 0) return false;
    code = checkKey(code, EditText());
    if (code == 0) return true;
    // The key goes on to the cell once: a key that opens the editor is handed on to it unchanged.
    seenKey_ = k;
    // seenKey_ lets this event through the filter when sendEvent brings it back.
    QCoreApplication::sendEvent(obj, k);
    seenKey_ = nullptr;
    return true;
}

// Hands an event to its widget past every filter, the focus rules included. The filter list is not
// reordered meanwhile, since the application is still walking it.
void TDBGrid::deliver(QObject* obj, QEvent* event) {
    // The counter tells focusInEvent not to reinstall the filter while a delivery is running.
    ++delivering_;
    obj->event(event);
    --delivering_;
}

bool TDBGrid::eventFilter(QObject* obj, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only key presses and focus changes of widgets concern the grid.
    if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
    if (!obj->isWidgetType()) return false;
    // A Tab sent by the program moves one cell: the focus comes back at once, and neither the field
    // it touched nor the focus rules see the round trip.
    if (hopping_ && type != QEvent::KeyPress) {
        deliver(obj, event);
        return true;
    }
    // Events outside the grid, the grid's own leaving Tab and a key already handled pass on
    // normally.
    if (!inside(obj) || leaving_ || event == seenKey_) return false;
    if (type == QEvent::KeyPress) return keyPress(obj, static_cast<QKeyEvent*>(event));
    QWidget* focus = QApplication::focusWidget();
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Moves between the cells and their editor are the grid's own: the window sees the grid keep the focus.
    if (type == QEvent::FocusIn) {
        // Focus that arrives from outside the grid takes the normal path.
        if (!internalMove_) return false;
        internalMove_ = false;
        deliver(obj, event);
        return true;
    }
    // When the focus goes to another widget in the grid, the event is delivered past the filters.
    // The flag also hides the matching FocusIn.
    if (inside(focus)) {
        internalMove_ = true;
        deliver(obj, event);
        return true;
    }
    if (!focus) return false;
    const bool tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    const bool ignored = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                         reason == Qt::MenuBarFocusReason;
    // A non-Tab focus change from the view itself, or one caused by window activation, a popup or
    // the menu bar, takes the normal path.
    if (!tab && (obj == view_ || ignored)) return false;
    if (!tab) {
        // The focus leaves from the open cell (a click, a move of the program): the window sees the
        // grid itself left, with its own leave handlers, and then the cell is committed, so that the
        // focus rules know where the user clicked before the cell's rules run. Sair and Cancelar
        // drop what the cell was being given, unchecked.
        deliver(obj, event);
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(view_, &out);
        // ui::leavesUnchecked, given the widget taking the focus, decides whether the open edit is
        // dropped or committed.
        if (ui::leavesUnchecked(focus))
            view_->revertOpenEditor();
        else
            commitEdit();
        return true;
    }
    // A Tab out of the grid becomes a one-cell move. The focus goes back to the view with hopping_
    // set, so its focus events are delivered unseen. moveCell then steps forward for Tab and back
    // for Backtab.
    hopping_ = true;
    deliver(obj, event);
    view_->setFocus(Qt::OtherFocusReason);
    hopping_ = false;
    moveCell(reason == Qt::TabFocusReason);
    return true;
}

}  // namespace platform::controls
