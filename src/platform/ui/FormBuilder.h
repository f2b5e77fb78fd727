#pragma once

#include <QSize>
#include <QString>

#include "platform/ui/Focus.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform::ui {

// Builds the controls of a window part on a grid: one call creates a control's place, gives it its
// name (its objectName, as tests find it), its caption and its tab index. Tab indexes are counted on
// one counter shared by every part of the window, so the tab order follows the calls; a caption
// joins the window's caption array at its control's tab index.
class FormBuilder {
  public:
    // A grid on `owner`; `captions` and `tabIndex` belong to the window and outlive the builder.
    FormBuilder(QWidget* owner, LabelArray& captions, int& tabIndex);

    // Names `control`, captions it (no caption when `caption` is empty) at (row, column) with the
    // control itself in the next column over `span` columns, and gives it the next tab index.
    template <class W>
    W* field(W* control, const char* name, const char* caption, int row, int column, int span = 1) {
        place(control, name, caption, row, column, span);
        return control;
    }
    // A text box of at most `maxLength` characters.
    QLineEdit* text(const char* name, const char* caption, int maxLength, int row, int column, int span = 1);
    // Gives `control` (a button, a tab control) its name and the next tab index, without a caption.
    template <class W>
    W* next(W* control, const char* name) {
        name_(control, name);
        return control;
    }
    QGridLayout* layout() const { return layout_; }
    QWidget* owner() const { return owner_; }

    // A button of the window that Enter never presses, with its name, caption and tool tip.
    static QPushButton* button(QWidget* owner, const char* name, const char* caption, const char* tip);

  private:
    void place(QWidget* control, const char* name, const char* caption, int row, int column, int span);
    void name_(QWidget* control, const char* name);

    QGridLayout* layout_;
    QWidget* owner_;
    LabelArray& captions_;
    int& tabIndex_;
};

// The name of `field` as the clerk reads it: its accessible name (a field's caption gives it its own),
// the caption its window built beside it at its tab index, the label laid on its left or just above
// it, or the title of the frame or tab holding it; without access-key mark and colon; empty when it
// has none.
QString captionOf(const QWidget* field);

// Makes `field` a password field: what is typed shows as "*".
void makePasswordField(QLineEdit* field);

// Gives `field` (a line field or a label) the least width that shows `widest`, the longest text it
// holds, whole: a layout never squeezes it below that.
void fitToText(QWidget* field, const QString& widest);

// Makes `label` show a value of up to `characters` characters (a company's name), sized as a line field
// of that length: its window opens with room for that many of the font's widest capital where its area
// allows (sizeHintWithValuesWhole). Where it is given less, it gives way before the captions and fields
// beside it, and a value it cannot show whole ends in "…" and shows whole on hover.
void fitLabelToLength(QLabel* label, int characters);
// What `label` shows of its text: all of it, or where a label fitted to a length is too narrow for it,
// its start and "…".
QString shownText(const QLabel* label);
// The size `frame` (a window or its frame) asks for with room for the widest value of every label in it
// fitted to a length.
QSize sizeHintWithValuesWhole(QWidget* frame);

// A field that knows the widest text it can show (a mask laid out whole, an amount at its limit). In
// that text a digit stands for the font's widest digit and a letter for its widest capital.
class ShowsWidest {
  public:
    virtual ~ShowsWidest() = default;
    virtual QString widestText() const = 0;
};

// Sizes every line field of `window` by the font's own measure of the widest value it accepts, so that
// a full-length code, number or registration shows whole: a field that says its widest text
// (ShowsWidest) is never narrower than it; one of a fixed number of characters holds that many of the
// widest digit where it takes digits only, of the widest capital up to 5 characters (a state, a
// species, a series), of the widest digit up to 18 (a registration, a CNPJ, a phone), and of average
// width beyond (a name, a remark, which may scroll); it is never wider than that, and never narrower up
// to 60 characters. Runs when the window opens, after its load, so that every window gets it whoever
// set the lengths.
void fitFieldsToLengths(QWidget* window);
// The same for one field, for a field whose mask or length changes after its window opened.
void fitField(QLineEdit* field);

// Every label of `window` that its load left empty (lblUf, lblTpescri: named as the window names its
// controls) shows a value the window fills in later, a company's state or kind: whatever it shows, it
// needs no more than five of the widest capitals (a state shows whole), so that a long value takes the
// room its line has left and is cut at its own end, never squeezing the captions and fields beside it.
// A label fitted to a length keeps its own least width. Runs when the window opens.
void letValuesGiveWay(QWidget* window);

// Widens `window` (a dialog, or the frame of a child window) so that its caption is never cut, with
// room for the title bar's icon and buttons.
void keepTitleWhole(QWidget* window);

}  // namespace platform::ui
