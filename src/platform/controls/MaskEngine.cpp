/*
 * Parses a mask into one cell per shown position: input cells keep their kind, a case fold and a
 * filled flag, and literal cells keep their character. The text is rebuilt from the cells on each
 * call, and typing, clearing and pasting change only cells, so literals never move. setText and
 * paste map outside text onto the cells, skipping literals that match; type, nextInput and
 * previousInput return positions that callers test against length() and -1.
 */
#include "platform/controls/MaskEngine.h"

namespace platform::controls {

namespace {
bool isMaskChar(QChar c) {
    return c == u'#' || c == u'9' || c == u'?' || c == u'A' || c == u'a' || c == u'&' || c == u'C';
}
// Required kinds are the ones isComplete demands; '9', 'a' and 'C' may stay empty.
bool isRequired(QChar kind) { return kind == u'#' || kind == u'?' || kind == u'A' || kind == u'&'; }
}  // namespace

MaskEngine::MaskEngine(const QString& mask) { setMask(mask); }

void MaskEngine::setMask(const QString& mask) {
    const QString old = text();
    const bool hadMask = hasMask();
    mask_ = mask;
    cells_.clear();
    int fold = 0;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        // '>' and '<' make no cell and fold every later input cell until the other one appears.
        if (c == u'>') {
            fold = 1;
        } else if (c == u'<') {
            fold = -1;
        } else if (c == u'\\' && i + 1 < mask.size()) {
            // A backslash makes the next character a literal; a trailing backslash falls to the
            // last branch and is itself a literal.
            cells_.push_back({QChar(), mask[++i], 0, true});
        } else if (isMaskChar(c)) {
            cells_.push_back({c, Prompt, fold, false});
        } else {
            cells_.push_back({QChar(), c, 0, true});
        }
    }
    // The old text is laid into the new cells, except on a first mask with nothing typed.
    if (hadMask || !old.isEmpty()) setText(old);
}

QString MaskEngine::text() const {
    QString out;
    for (const auto& c : cells_) out += c.shown;
    return out;
}

QString MaskEngine::textWithoutPrompts() const {
    QString out;
    for (const auto& c : cells_) out += (!c.kind.isNull() && !c.filled) ? QChar(u' ') : c.shown;
    return out;
}

QString MaskEngine::clipText() const {
    QString out;
    for (const auto& c : cells_)
        if (!c.kind.isNull()) out += c.filled ? c.shown : QChar(u' ');
    return out;
}

void MaskEngine::clear() {
    for (auto& c : cells_)
        if (!c.kind.isNull()) {
            c.filled = false;
            c.shown = Prompt;
        }
}

bool MaskEngine::isEmpty() const {
    for (const auto& c : cells_)
        if (!c.kind.isNull() && c.filled) return false;
    return true;
}

bool MaskEngine::isComplete() const {
    for (const auto& c : cells_)
        if (!c.kind.isNull() && isRequired(c.kind) && !c.filled) return false;
    return true;
}

bool MaskEngine::isInput(int pos) const { return pos >= 0 && pos < length() && !cells_[pos].kind.isNull(); }

bool MaskEngine::accepts(int pos, QChar c) const {
    if (!isInput(pos)) return false;
    switch (cells_[pos].kind.unicode()) {
        case u'#':
        case u'9':
            return c >= u'0' && c <= u'9';
        case u'?':
            return c.isLetter();
        case u'A':
        case u'a':
            return c.isLetterOrNumber();
        // The '&' and 'C' kinds take any printable character.
        default:
            return c.isPrint();
    }
}

int MaskEngine::nextInput(int pos) const {
    for (int p = std::max(pos, 0); p < length(); ++p)
        if (isInput(p)) return p;
    return length();
}

int MaskEngine::previousInput(int pos) const {
    for (int p = std::min(pos, length()) - 1; p >= 0; --p)
        if (isInput(p)) return p;
    return -1;
}

int MaskEngine::type(int pos, QChar c) {
    const int p = nextInput(pos);
    if (p >= length() || !accepts(p, c)) return -1;
    Cell& cell = cells_[p];
    cell.shown = cell.caseFold > 0 ? c.toUpper() : cell.caseFold < 0 ? c.toLower() : c;
    cell.filled = true;
    return p + 1;
}

void MaskEngine::clearRange(int start, int count) {
    for (int p = std::max(start, 0); p < std::min(start + count, length()); ++p)
        if (isInput(p)) {
            cells_[p].filled = false;
            cells_[p].shown = Prompt;
        }
}

// Example "12.345-678" into "#####-###": '1' and '2' fill 0-1, '.' is passed over, '3' to '5' fill
// 2-4, '-' matches the literal at 5, and '6' to '8' fill 6-8, returning 9. For "1234567890", the
// '0' finds no place left while the mask takes digits, so the cells are restored and -1 is
// returned.
int MaskEngine::paste(int pos, const QString& text) {
    const std::vector<Cell> before = cells_;
    int p = pos;
    for (QChar c : text) {
        if (p < length() && !isInput(p) && cells_[p].shown == c) {
            ++p;
            continue;
        }
        const int after = type(p, c);
        if (after >= 0) {
            p = after;
            continue;
        }
        // A prompt is an empty position (a field's own text pasted back, gaps and all): the characters
        // after it keep their places.
        if (const int q = nextInput(p); c == Prompt && q < length()) {
            clearRange(q, 1);
            p = q + 1;
            continue;
        }
        // Punctuation of a differently formatted text ("12.345-678" into "#####-###") is passed over.
        if (!c.isLetterOrNumber()) continue;
        // One character more than the places left would be another value if cut: none is typed.
        if (nextInput(p) >= length() && takes(c)) {
            cells_ = before;
            return -1;
        }
        // A letter or digit that no place accepts ends the paste, keeping what was typed before
        // it.
        break;
    }
    return p;
}

bool MaskEngine::takes(QChar c) const {
    for (int p = 0; p < length(); ++p)
        if (accepts(p, c)) return true;
    return false;
}

int MaskEngine::inputCount() const {
    int n = 0;
    for (const auto& c : cells_) n += c.kind.isNull() ? 0 : 1;
    return n;
}

bool MaskEngine::digitsOnly() const {
    for (const auto& c : cells_)
        if (!c.kind.isNull() && c.kind != u'#' && c.kind != u'9') return false;
    return hasMask();
}

void MaskEngine::setText(const QString& text) {
    clear();
    if (!hasMask()) return;
    // Text as long as the mask is laid position by position, ignoring its literals and skipping
    // prompts, blanks and refused characters.
    if (text.size() == length()) {
        for (int p = 0; p < length(); ++p)
            if (isInput(p) && text[p] != Prompt && text[p] != u' ' && accepts(p, text[p])) type(p, text[p]);
        return;
    }
    int p = 0;
    for (QChar c : text) {
        if (p >= length()) break;
        if (!isInput(p) && cells_[p].shown == c) {
            ++p;
            continue;
        }
        if (c == Prompt || c == u' ') {
            // A prompt or blank leaves the next input position empty and moves past it.
            p = nextInput(p) + 1;
            continue;
        }
        const int after = type(p, c);
        // A refused character is dropped and the position stays.
        if (after >= 0) p = after;
    }
}

}  // namespace platform::controls
