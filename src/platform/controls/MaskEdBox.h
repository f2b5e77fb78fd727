#pragma once

#include <QLineEdit>
#include <functional>
#include <vector>

#include "platform/controls/MaskEngine.h"
#include "platform/ui/EditMenu.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Paste.h"

namespace platform::controls {

// A masked edit box (its own mask engine over QLineEdit). With a mask, typing overwrites the input
// positions and skips the literals, Backspace and Delete empty positions, and a paste types its
// characters in order; Text keeps the "_" prompts (unless PromptInclude is false, when unfilled
// positions read as blanks). Without a mask it is a plain text field. Use these members, not
// QLineEdit::setText, to change its text. An edit of the user that changes the text is reported as Qt
// reports typing (textEdited, then textChanged); a key the mask refuses, or one that finds nothing to
// remove, reports nothing. Undo and Redo step through the user's edits since the program last set the
// text or the mask.
class MaskEdBox : public QLineEdit, public ui::ShowsWidest, public ui::OwnHistory, public ui::PastesText {
    Q_OBJECT
  public:
    explicit MaskEdBox(QWidget* parent = nullptr);

    QString Mask() const { return engine_.mask(); }
    void setMask(const QString& mask);
    QString Text() const;
    void setText(const QString& text);
    // The input positions without the literals; an unfilled position is a blank.
    QString ClipText() const;
    bool PromptInclude() const { return promptInclude_; }
    void setPromptInclude(bool include) { promptInclude_ = include; }
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    int MaxLength() const { return maxLength(); }
    void setMaxLength(int length) { QLineEdit::setMaxLength(length); }

    const MaskEngine& engine() const { return engine_; }
    // The mask laid out whole, each input position as a digit or, where it takes letters, a letter;
    // nothing without a mask.
    QString widestText() const override;
    // Types a text as a paste does (an edit of the user); an empty field takes it from its first position.
    void pasteText(const QString& text) override;
    bool canUndo() const override;
    bool canRedo() const override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Shows the engine's text with the cursor at `cursor`.
    void refresh(int cursor);
    // Runs `edit`, an edit of the user, and reports the change of text it made as typing; it can be
    // undone. A `step` (a paste) is a step of the undo history even when it changed nothing, as in a
    // line field.
    void userEdit(const std::function<void()>& edit, bool step = false);
    // Runs `edit` and reports the change of text it made as typing; true when it changed the text.
    bool report(const std::function<void()>& edit);

  private:
    void clearSelectionOrAt(int pos, bool backwards);
    // Shows the edit before (Undo) or after (Redo), moving the one shown to the other list.
    void step(std::vector<MaskEngine>& from, std::vector<MaskEngine>& to);
    // The program set the text or the mask: the edits before it are no longer the user's to undo.
    void forgetEdits();
    MaskEngine engine_;
    std::vector<MaskEngine> undo_, redo_;
    bool editing_ = false;
    bool promptInclude_ = true;
};

}  // namespace platform::controls
