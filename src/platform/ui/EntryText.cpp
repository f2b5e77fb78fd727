#include "platform/ui/EntryText.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>

#include "platform/ui/KeyFilter.h"

namespace platform::ui {

namespace {

constexpr const char* QuoteHookProperty = "rt_quoteHook";

// What a single-line field of a data-entry window never takes: control characters (a tab or line
// feed would end up inside fixed-width files and printed lines) and, where the window says so, the
// double quote.
bool refused(QChar c, bool quotes) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F || (quotes && c == u'"');
}

// What the rules take out of the clerk's edit leaves it his edit: the field reports it as typing.
void correctEdit(QLineEdit* le, const QString& text, int cursor) {
    {
        const QSignalBlocker quiet(le);
        le->setText(text);
        le->setCursorPosition(cursor);
    }
    emit le->textEdited(text);
    emit le->textChanged(text);
}

}  // namespace

QString withoutRefused(QString t, bool quotes) {
    t.removeIf([quotes](QChar c) { return refused(c, quotes); });
    return t;
}

// The refused characters of the text an edit put in (typed, pasted from the context menu, dropped),
// never those the field already held: loaded data is never changed behind the user's back.
void stripRefusedOnEdit(QLineEdit* le) {
    if (le->property(QuoteHookProperty).toBool()) return;
    le->setProperty(QuoteHookProperty, true);
    // The text before the edit: Qt reports an edit before the change it makes. Read from the field,
    // not from the signal, since a change that the filter itself made is reported afterwards with the
    // text as it was edited.
    auto before = std::make_shared<QString>(le->text());
    QObject::connect(le, &QLineEdit::textChanged, le, [le, before] { *before = le->text(); });
    QObject::connect(le, &QLineEdit::textEdited, le, [le, before](const QString& text) {
        // The field's length limit cut a character in two (an emoji is two UTF-16 units): its first
        // half goes too, so the text holds whole characters.
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate())) {
                const int cursor = le->cursorPosition();
                correctEdit(le, QString(text).remove(i, 1), cursor > i ? cursor - 1 : cursor);
                return;
            }
        const bool quotes = dropsQuotes(le);
        if (std::none_of(text.begin(), text.end(), [quotes](QChar c) { return refused(c, quotes); })) return;
        const QString& old = *before;
        // The edit replaced old[prefix, old.size() - suffix) by text[prefix, text.size() - suffix).
        // The cursor stands at the end of what was put in, which places the change among equal
        // characters (a quote put before a quote).
        const qsizetype cursor = le->cursorPosition();
        const qsizetype shorter = std::min(old.size(), text.size());
        const qsizetype growth = std::max<qsizetype>(0, text.size() - old.size());
        const qsizetype limit = std::clamp<qsizetype>(cursor - growth, 0, shorter);
        qsizetype prefix = 0;
        while (prefix < limit && old[prefix] == text[prefix]) ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix && old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix])
            ++suffix;
        const QString inserted = text.mid(prefix, text.size() - prefix - suffix);
        const QString kept = withoutRefused(inserted, quotes);
        if (kept.size() == inserted.size()) return;
        // The cursor keeps its place in the text; the characters dropped before it move it back.
        const QString upToCursor = inserted.left(std::clamp(cursor - prefix, qsizetype(0), inserted.size()));
        const qsizetype dropped = upToCursor.size() - withoutRefused(upToCursor, quotes).size();
        correctEdit(le, text.left(prefix) + kept + text.right(suffix), static_cast<int>(cursor - dropped));
    });
}

}  // namespace platform::ui
