#include "platform/ui/FormBuilder.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QToolTip>
#include <QValidator>
#include <QtMath>
#include <algorithm>
#include <vector>

namespace platform::ui {

FormBuilder::FormBuilder(QWidget* owner, LabelArray& captions, int& tabIndex)
    : layout_(new QGridLayout(owner)), owner_(owner), captions_(captions), tabIndex_(tabIndex) {}

void FormBuilder::name_(QWidget* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    setTabIndex(control, tabIndex_++);
}

void FormBuilder::place(QWidget* control, const char* name, const char* caption, int row, int column,
                        int span) {
    if (*caption) {
        auto* label = new QLabel(QString::fromUtf8(caption), owner_);
        label->setObjectName(QStringLiteral("lblTit") + QString::number(tabIndex_));
        // What names the field to the clerk in a message (and to assistive tools).
        control->setAccessibleName(QString::fromUtf8(caption));
        layout_->addWidget(label, row, column);
        captions_.add(tabIndex_, label);
    }
    layout_->addWidget(control, row, column + 1, 1, span);
    name_(control, name);
}

namespace {

// Shown with its parent: a field on a tab page not chosen yet is still captioned by the page's labels.
bool shown(const QWidget* w) { return w->parentWidget() && w->isVisibleTo(w->parentWidget()); }

// Whether an input control of the same parent stands between `label` and `field` (the caption of
// another field is not this one's).
bool controlBetween(const QLabel* label, const QWidget* field, bool beside) {
    const QRect l = label->geometry(), f = field->geometry();
    for (const QObject* o : field->parentWidget()->children()) {
        auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w == field || qobject_cast<const QLabel*>(w) || !shown(w)) continue;
        const QRect g = w->geometry();
        if (beside ? g.left() >= l.right() && g.right() <= f.left() && g.bottom() >= f.top() &&
                         g.top() <= f.bottom()
                   : g.top() >= l.bottom() && g.bottom() <= f.top() && g.right() >= f.left() &&
                         g.left() <= f.right())
            return true;
    }
    return false;
}

// The caption the window laid beside `field` (on its row, to its left) or just above it, nearest
// first; nullptr when none stands there.
const QLabel* labelBeside(const QWidget* field) {
    const QWidget* parent = field->parentWidget();
    if (!parent) return nullptr;
    const QRect f = field->geometry();
    const QLabel* best = nullptr;
    int bestDistance = 0;
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == field) return label;
        if (!shown(label) || label->text().trimmed().isEmpty()) continue;
        const QRect l = label->geometry();
        const int middle = l.center().y();
        int distance = -1;
        if (l.right() <= f.left() + 2 && middle >= f.top() && middle <= f.bottom())
            distance = f.left() - l.right();
        else if (l.bottom() <= f.top() + 2 && f.top() - l.bottom() <= f.height() && l.right() >= f.left() &&
                 l.left() <= f.right())
            // A caption above its field ranks after one beside it.
            distance = f.top() - l.bottom() + f.width();
        if (distance < 0 || (best && distance >= bestDistance) ||
            controlBetween(label, field, l.right() <= f.left() + 2))
            continue;
        best = label;
        bestDistance = distance;
    }
    return best;
}

}  // namespace

QString captionOf(const QWidget* field) {
    // An editable list's text is named as the list.
    if (auto* list = qobject_cast<const QComboBox*>(field->parentWidget()); list && list->lineEdit() == field)
        field = list;
    QString name = field->accessibleName();
    // A caption array's label at the field's tab index, where it stands beside the field.
    const QWidget* form = formOf(field);
    if (const QLabel* caption =
            name.isEmpty() && form && tabIndex(field) >= 0
                ? form->findChild<QLabel*>(QStringLiteral("lblTit") + QString::number(tabIndex(field)))
                : nullptr;
        caption && caption->parentWidget() == field->parentWidget())
        name = caption->text();
    // Else the caption the clerk reads beside the field.
    if (const QLabel* beside = name.trimmed().isEmpty() ? labelBeside(field) : nullptr) name = beside->text();
    // A field without a caption of its own is named by the frame that holds it (" Empresa "), or by its
    // tab (the remarks alone on theirs).
    for (const QWidget* p = field; name.trimmed().isEmpty() && p && p != form; p = p->parentWidget()) {
        if (auto* frame = qobject_cast<const QGroupBox*>(p)) name = frame->title();
        const auto* tabs =
            p->parentWidget() ? qobject_cast<const QTabWidget*>(p->parentWidget()->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(const_cast<QWidget*>(p)) >= 0)
            name = tabs->tabText(tabs->indexOf(const_cast<QWidget*>(p)));
    }
    name.remove(QLatin1Char('&'));
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name;
}

QLineEdit* FormBuilder::text(const char* name, const char* caption, int maxLength, int row, int column,
                             int span) {
    auto* box = field(new QLineEdit(owner_), name, caption, row, column, span);
    box->setMaxLength(maxLength);
    return box;
}

QPushButton* FormBuilder::button(QWidget* owner, const char* name, const char* caption, const char* tip) {
    auto* b = new QPushButton(QString::fromUtf8(caption), owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(tip));
    b->setAutoDefault(false);
    return b;
}

namespace {
// What a line field keeps beside its text within its frame: two pixels each side and the cursor's pixel
// after the last character. A text that needs more scrolls as the clerk types its last character, and
// its first character touches the frame.
constexpr int LineFieldRoom = 4 + 1;

// The width of `field` with room for a text `textWidth` pixels wide.
int widthFor(QWidget* field, int textWidth) {
    if (auto* box = qobject_cast<QLineEdit*>(field)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.rect = box->contentsRect();
        option.lineWidth =
            box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QMargins m = box->textMargins();
        return box->style()
            ->sizeFromContents(QStyle::CT_LineEdit, &option,
                               QSize(textWidth + m.left() + m.right() + LineFieldRoom, box->height()), box)
            .width();
    }
    const QMargins m = field->contentsMargins();
    return textWidth + m.left() + m.right();
}

void fitToWidth(QWidget* field, int textWidth) {
    field->setMinimumWidth(std::max(field->minimumWidth(), widthFor(field, textWidth)));
}

// No field needs to open wider than this many characters to show that it holds more.
constexpr int MaisLargoAberto = 60;
// The longest field of capitals (a state, a species, a series) and of digits (a registration, a CNPJ
// typed with its punctuation, a phone) that a fixed length alone says it holds.
constexpr int LongestCode = 5;
constexpr int LongestNumber = 18;
}  // namespace

void fitToText(QWidget* field, const QString& widest) {
    fitToWidth(field, qCeil(QFontMetricsF(field->font()).horizontalAdvance(widest)));
}

namespace {
// The width in pixels of `widest` in `field`'s font, a digit as the widest digit and a letter as the
// widest capital (ShowsWidest).
int widestWidth(const QWidget* field, const QString& widest) {
    const QFontMetricsF m(field->font());
    qreal digit = 0, capital = 0;
    for (char c = '0'; c <= '9'; ++c) digit = std::max(digit, m.horizontalAdvance(QLatin1Char(c)));
    for (char c = 'A'; c <= 'Z'; ++c) capital = std::max(capital, m.horizontalAdvance(QLatin1Char(c)));
    qreal width = 0;
    for (QChar c : widest) width += c.isDigit() ? digit : c.isLetter() ? capital : m.horizontalAdvance(c);
    return qCeil(width);
}

// The widest text a field of `length` characters without a text of its own takes (ShowsWidest).
QString widestOfLength(const QLineEdit* box, int length) {
    QString digits(length, u'0');
    QString letter(QStringLiteral("W"));
    int at = 0;
    const QValidator* v = box->validator();
    const bool digitsOnly =
        v && v->validate(digits, at) != QValidator::Invalid && v->validate(letter, at) == QValidator::Invalid;
    if (digitsOnly || (length > LongestCode && length <= LongestNumber)) return digits;
    if (length <= LongestCode) return QString(length, u'W');
    return {};
}
}  // namespace

void fitField(QLineEdit* box) {
    const int length = box->maxLength();
    const bool fixed = length < QLineEdit().maxLength();
    const auto* own = dynamic_cast<const ShowsWidest*>(box);
    QString widest = own ? own->widestText() : QString();
    if (widest.isEmpty() && fixed) widest = widestOfLength(box, length);
    if (!widest.isEmpty()) {
        const int text = widestWidth(box, widest);
        fitToWidth(box, text);
        if (fixed) box->setMaximumWidth(std::max(widthFor(box, text), box->minimumWidth()));
        return;
    }
    if (!fixed) return;
    const int average = QFontMetrics(box->font()).averageCharWidth();
    box->setMaximumWidth(std::max(widthFor(box, average * length), box->minimumWidth()));
    fitToWidth(box, average * std::min(length, MaisLargoAberto));
}

void fitFieldsToLengths(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // A box's own editor (a spin box's, a combo's) is sized by its box.
        QWidget* parent = box->parentWidget();
        if (!qobject_cast<QAbstractSpinBox*>(parent) && !qobject_cast<QComboBox*>(parent)) fitField(box);
    }
}

namespace {
// Keeps the length a label is fitted to, for its window's opening size, and draws a text too long for
// the label's width as its start and "…", whole on hover.
class FitsLength : public QObject {
  public:
    FitsLength(QLabel* label, int characters) : QObject(label), characters(characters) {
        label->installEventFilter(this);
    }
    const int characters;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

const FitsLength* fitOf(const QLabel* label) {
    for (const QObject* child : label->children())
        if (const auto* fit = dynamic_cast<const FitsLength*>(child)) return fit;
    return nullptr;
}

bool FitsLength::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint && event->type() != QEvent::ToolTip) return false;
    auto* label = static_cast<QLabel*>(watched);
    const QString shown = shownText(label);
    if (shown == label->text()) return false;
    if (event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), label->text(), label);
        return true;
    }
    QPainter painter(label);
    QStyleOptionFrame frame;
    frame.initFrom(label);
    frame.rect = label->frameRect();
    frame.frameShape = label->frameShape();
    frame.lineWidth = label->lineWidth();
    frame.midLineWidth = label->midLineWidth();
    if (label->frameShadow() == QFrame::Sunken) frame.state |= QStyle::State_Sunken;
    if (label->frameShadow() == QFrame::Raised) frame.state |= QStyle::State_Raised;
    label->style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, label);
    label->style()->drawItemText(&painter, label->contentsRect(),
                                 QStyle::visualAlignment(label->layoutDirection(), label->alignment()),
                                 label->palette(), label->isEnabled(), shown, label->foregroundRole());
    return true;
}
}  // namespace

void fitLabelToLength(QLabel* label, int characters) {
    if (!fitOf(label)) new FitsLength(label, characters);
    label->setMinimumWidth(widestWidth(label, QString(LongestCode, u'W')));
}

QString shownText(const QLabel* label) {
    if (!fitOf(label)) return label->text();
    return QFontMetrics(label->font())
        .elidedText(label->text(), Qt::ElideRight, label->contentsRect().width());
}

namespace {
// Gives `label` the least width `width` at once: every layout from it up to `frame` asks again, rather
// than when the posted layout requests come.
void setLeastWidthNow(QLabel* label, int width, QWidget* frame) {
    label->setMinimumWidth(width);
    for (QWidget* w = label->parentWidget(); w && w != frame->parentWidget(); w = w->parentWidget())
        w->updateGeometry();
}
}  // namespace

QSize sizeHintWithValuesWhole(QWidget* frame) {
    std::vector<std::pair<QLabel*, int>> own;
    for (QLabel* label : frame->findChildren<QLabel*>())
        if (const FitsLength* fit = fitOf(label)) {
            own.emplace_back(label, label->minimumWidth());
            setLeastWidthNow(label, widthFor(label, widestWidth(label, QString(fit->characters, u'W'))),
                             frame);
        }
    const QSize hint = frame->sizeHint();
    for (const auto& [label, width] : own) setLeastWidthNow(label, width, frame);
    return hint;
}

void letValuesGiveWay(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->objectName().startsWith(u"lbl") && label->text().isEmpty() && label->minimumWidth() == 0)
            label->setMinimumWidth(widestWidth(label, QString(LongestCode, u'W')));
}

void makePasswordField(QLineEdit* field) {
    field->setEchoMode(QLineEdit::Password);
    field->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
}

void keepTitleWhole(QWidget* window) {
    // The icon and the three buttons of a title bar, with their margins.
    constexpr int ExtrasDoTitulo = 140;
    const int largura =
        QFontMetrics(QApplication::font(window)).horizontalAdvance(window->windowTitle()) + ExtrasDoTitulo;
    window->setMinimumWidth(std::max(window->minimumWidth(), largura));
    if (window->width() < largura) window->resize(largura, window->height());
}

QLabel* LabelArray::operator()(int index) const {
    auto it = labels_.find(index);
    return it == labels_.end() ? nullptr : it->second.data();
}

void LabelArray::highlight(int index) {
    if (QLabel* old = (*this)(current_)) setForeColor(old, CaptionNormal);
    current_ = index;
    if (QLabel* now = (*this)(current_)) setForeColor(now, CaptionHighlight);
}

void setForeColor(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::WindowText, color);
    label->setPalette(p);
}

QColor foreColor(const QLabel* label) {
    return label->palette().color(QPalette::Active, QPalette::WindowText);
}

}  // namespace platform::ui
