#pragma once

#include <QPlainTextEdit>
#include <functional>

#include "platform/ui/Paste.h"

namespace platform::controls {

// A multi-line text field: Tab and Enter move the focus like in every other field (no line is broken
// by Enter), and MaxLength holds for typed and pasted text alike (0: no limit). An edit of the user
// (a key, a paste, a drop, the right-click menu's keys) that changes the text is reported by textEdited, then
// textChanged, as a line field reports it; one that leaves the text as it was reports nothing.
class MultiLineText : public QPlainTextEdit, public ui::PastesText {
    Q_OBJECT
  public:
    explicit MultiLineText(QWidget* parent = nullptr);

    QString Text() const { return toPlainText(); }
    void setText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    // Pasted at the cursor as the clerk's edit, held to the length.
    void pasteText(const QString& text) override;

  signals:
    void textEdited(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;

  private:
    int room() const;
    // Runs `edit`, an edit of the user, and reports the change of text it made as typing.
    void userEdit(const std::function<void()>& edit);
    int maxLength_ = 0;
};

}  // namespace platform::controls
