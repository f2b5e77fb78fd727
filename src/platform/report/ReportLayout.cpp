/*
 * Turns a report layout, its rows and the values handed to a print into a paged document. Builder,
 * a ReportContext, walks the main rows that pass the selection, then each section's rows, then the
 * summary. Each Body keeps the totals, field indexes and printed count of one data set, and body_
 * says which Body the bands read. Every page opens with the report header (first page only), the
 * page header and, while repeatHeader_ is set, the current column header. A band that does not fit
 * above the page footer starts a new page, and wrapped texts push down what lies below them.
 * Band's chained calls append elements, and ReportLayout keeps formulas and text objects that are
 * found by name regardless of case.
 */
#include "platform/report/ReportLayout.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "platform/report/Fonts.h"
#include "platform/report/Render.h"
#include "platform/values/MaskedText.h"
#include "platform/values/Vb.h"

namespace platform::report {

namespace {

// Only geometry, font, alignment and text are set; the other Element fields keep their defaults
// for the callers to change.
Element placed(Element::Kind kind, double x, double y, double w, double h, FontSpec font, Align align,
               const QString& text) {
    Element e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.width = w;
    e.height = h;
    e.font = font;
    e.align = align;
    e.text = text;
    return e;
}

// The value kept under `name` in a list or map of (name, value) pairs, names matched regardless of
// case; nullptr when none is.
template <typename Pairs>
const QString* findNamed(const Pairs& pairs, const QString& name) {
    // A linear scan in stored order, so when a name was added twice the first pair wins.
    for (const auto& [n, v] : pairs)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return &v;
    return nullptr;
}

// Turns any value into money for the totals. An integer goes through fromUnits and a double
// through fromDouble. A text is parsed, giving zero when it does not parse, and every other kind
// (a date, a flag, a null) counts as zero.
values::Currency moneyOf(const Value& v) {
    if (const auto* c = std::get_if<values::Currency>(&v)) return *c;
    if (const auto* n = std::get_if<std::int64_t>(&v)) return values::Currency::fromUnits(*n);
    if (const auto* x = std::get_if<double>(&v)) return values::Currency::fromDouble(*x);
    if (const auto* s = std::get_if<QString>(&v))
        return values::Currency::parse(*s).value_or(values::Currency());
    return {};
}

// A flag takes its text from a format of two parts split at ';': with "Sim;Não", true prints "Sim"
// and false prints "Não", and a missing part prints empty. A double is formatted as money, and
// kinds without a format of their own fall back to their display text.
QString formatted(const Value& v, const QString& format) {
    if (format.isEmpty()) return displayText(v);
    if (const auto* b = std::get_if<bool>(&v)) {
        const QStringList texts = format.split(QLatin1Char(';'));
        return *b ? texts.value(0) : texts.value(1);
    }
    if (const auto* c = std::get_if<values::Currency>(&v)) return values::Format(*c, format);
    if (const auto* n = std::get_if<std::int64_t>(&v)) return values::Format(static_cast<qint64>(*n), format);
    if (const auto* x = std::get_if<double>(&v))
        return values::Format(values::Currency::fromDouble(*x), format);
    if (const auto* d = std::get_if<QDate>(&v)) return values::Format(*d, format);
    return displayText(v);
}

// Each list has one entry per sum. group holds one list per group level, outermost first, and
// carried holds the report totals as they stood at the end of the last finished page.
struct Totals {
    std::vector<values::Currency> page, carried, report;
    std::vector<std::vector<values::Currency>> group;
};

// What the builder prints from: the main detail or a section, with its rows and running totals.
struct Body {
    const Band* columnHeader = nullptr;
    const Band* detail = nullptr;
    const std::vector<GroupBand>* groups = nullptr;
    const std::vector<SumDef>* sums = nullptr;
    const DataSet* data = nullptr;
    // These run parallel to sums and groups: each entry is the column of that one's field in data,
    // or -1 when no field has that name.
    std::vector<int> sumFields, groupFields;
    QHash<QString, int> fieldIndex;
    Totals totals;
    long printed = 0;

    // Runs once the pointers are set. Field names are case-folded, and when two fields share a
    // name the later one's index is kept, since insert replaces.
    void prepare() {
        const std::size_t n = sums->size();
        totals.page.assign(n, {});
        totals.carried.assign(n, {});
        totals.report.assign(n, {});
        totals.group.assign(groups->size(), std::vector<values::Currency>(n));
        for (std::size_t i = 0; i < data->fields.size(); ++i)
            fieldIndex.insert(data->fields[i].name.toCaseFolded(), static_cast<int>(i));
        for (const auto& s : *sums) sumFields.push_back(indexOf(s.field));
        for (const auto& g : *groups) groupFields.push_back(indexOf(g.field));
    }
    int indexOf(const QString& name) const { return fieldIndex.value(name.toCaseFolded(), -1); }
    int sumIndex(const QString& name) const {
        for (std::size_t i = 0; i < sums->size(); ++i)
            if ((*sums)[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
        return -1;
    }
};

// As the ReportContext, the builder is what printWhen conditions and computed elements are asked
// with, so they see the current row, page and totals.
class Builder : public ReportContext {
  public:
    Builder(const ReportLayout& layout, const DataSet& data, const PrintValues& values,
            const std::vector<DataSet>& sectionData)
        : layout_(layout), values_(values), fonts_(reportFonts()) {
        // bodies_ is sized only here; body_ and the pointers handed out point into it, and a later
        // resize would leave them dangling.
        bodies_.resize(1 + layout.sections.size());
        Body& main = bodies_[0];
        main.columnHeader = &layout.columnHeader;
        main.detail = &layout.detail;
        main.groups = &layout.groups;
        main.sums = &layout.sums;
        main.data = &data;
        for (std::size_t s = 0; s < layout.sections.size(); ++s) {
            const Section& section = layout.sections[s];
            Body& b = bodies_[s + 1];
            b.columnHeader = &section.columnHeader;
            b.detail = &section.detail;
            b.groups = &section.groups;
            b.sums = &section.sums;
            // A section without its own data set prints from the empty noRows_.
            b.data = s < sectionData.size() ? &sectionData[s] : &noRows_;
        }
        for (Body& b : bodies_) b.prepare();
        body_ = &bodies_[0];
        firstNumber_ = 1;
        // The first page is the handed value plus one: " 12 " trims to 12 and numbers the first
        // page 13. A missing or non-numeric value keeps 1.
        if (!layout.pageStartFormula.isEmpty()) {
            if (const QString* v = findNamed(values.formulas, layout.pageStartFormula)) {
                bool ok = false;
                const int n = v->trimmed().toInt(&ok);
                if (ok) firstNumber_ = n + 1;
            }
        }
    }

    Document build() {
        doc_.title = values_.title;
        doc_.pageSize = layout_.pageSize;
        const DataSet& data = *bodies_[0].data;
        std::vector<std::size_t> rows;
        // A print without a data source still prints its details (the labels repeat them).
        const bool noSource = data.fields.empty() && data.rows.empty();
        if (!noSource) {
            for (std::size_t r = 0; r < data.rows.size(); ++r)
                if (!values_.selection || values_.selection->matches(data, r)) rows.push_back(r);
        }
        // The first selected row is made current before the first page starts, so the report and
        // page headers can read it.
        if (!rows.empty()) row_ = static_cast<long>(rows.front());
        startPage(true);
        // row_ stays -1 here, so field elements print blank while formulas, text objects and
        // computed elements still print. The run counts as one printed row.
        if (noSource) {
            const int copies = std::max(1, values_.detailCopies);
            for (int c = 0; c < copies; ++c) printDetail(layout_.detail);
            endColumns();
            ++body_->printed;
        } else {
            printRows(rows);
        }
        // The summary closes the main detail: its rows, last row and totals, after the sections.
        const long lastRow = row_;
        for (std::size_t s = 0; s < layout_.sections.size(); ++s) printSection(s);
        body_ = &bodies_[0];
        // Sections move row_ and body_, so the main body's last row is restored for the summary.
        row_ = lastRow;
        printBand(layout_.summary);
        endPage();
        return std::move(doc_);
    }

    // The main rows, given to the builder to let each go once printed.
    void releaseRows(DataSet& data) { released_ = &data; }

    const DataSet& data() const override { return *body_->data; }
    long row() const override { return row_; }
    // A handed value wins over the layout's design text. Either way, a masked formula loses its
    // unfilled prompt positions.
    QString formula(const QString& name) const override {
        const QString* v = findNamed(values_.formulas, name);
        const QString text = v ? *v : layout_.designText(name);
        return layout_.isMaskedFormula(name) ? values::withoutPrompts(text) : text;
    }
    bool formulaSet(const QString& name) const override {
        return findNamed(values_.formulas, name) != nullptr;
    }
    QString textObject(const QString& name) const override {
        if (const QString* v = findNamed(values_.textObjects, name)) return *v;
        return layout_.textObjectDesign(name);
    }
    // The page last started is the current one: with firstNumber_ 13, the first page (one page in
    // doc_) is numbered 13.
    int pageNumber() const override { return firstNumber_ + static_cast<int>(doc_.pages.size()) - 1; }
    long printedRows() const override { return body_->printed; }
    // A sum the current body lacks is looked up in the main body, so a section's bands can show
    // the main totals; an unknown name gives zero. Group scope reads the innermost group level and
    // gives zero when there are no groups.
    values::Currency sum(const QString& name, SumScope scope) const override {
        const Body* b = body_;
        int i = b->sumIndex(name);
        if (i < 0) {
            b = &bodies_[0];
            i = b->sumIndex(name);
        }
        if (i < 0) return {};
        const auto n = static_cast<std::size_t>(i);
        switch (scope) {
            case SumScope::Page:
                return b->totals.page[n];
            case SumScope::Carried:
                return b->totals.carried[n];
            case SumScope::Report:
                return b->totals.report[n];
            case SumScope::Group:
                return b->totals.group.empty() ? values::Currency() : b->totals.group.back()[n];
        }
        return {};
    }
    // Level 0 is the outermost group, and an unknown sum or an out-of-range level gives zero.
    // Unlike sum, this searches only the current body.
    values::Currency groupSum(const QString& name, int level) const override {
        const int i = body_->sumIndex(name);
        if (i < 0 || level < 0 || static_cast<std::size_t>(level) >= body_->totals.group.size()) return {};
        return body_->totals.group[static_cast<std::size_t>(level)][static_cast<std::size_t>(i)];
    }

  protected:
    int fieldIndex(const QString& name) const override { return body_->indexOf(name); }

  private:
    // This is where the page footer starts: a 297 mm page with a 10 mm bottom margin and a 15 mm
    // footer gives 272.
    double limit() const {
        return layout_.pageSize.heightMm - layout_.marginBottom - layout_.pageFooter.height;
    }

    void printRows(const std::vector<std::size_t>& rows) {
        const int copies = std::max(1, values_.detailCopies);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            row_ = static_cast<long>(rows[i]);
            // Footers of closed groups and headers of opened ones come before the row; the
            // previous row tells what changed.
            groupBreaks(i == 0 ? nullptr : &rows[i - 1]);
            // The row counts on the page it prints on.
            if (printable(*body_->detail)) makeRoom(heightOf(*body_->detail));
            // Totals grow before the detail prints, so totals shown in the detail already include
            // this row.
            addToTotals();
            for (int c = 0; c < copies; ++c) printDetail(*body_->detail);
            ++body_->printed;
            // The row before this one is still wanted by the next row's group footers.
            if (i >= 1 && released_ && body_->data == released_)
                std::vector<Value>().swap(released_->rows[rows[i - 1]]);
        }
        // A row of columns left short closes here. Then the open groups' footers print innermost
        // first, with row_ still on the last row.
        endColumns();
        if (!rows.empty())
            for (std::size_t g = body_->groups->size(); g-- > 0;) printBand((*body_->groups)[g].footer);
    }

    void printSection(std::size_t index) {
        const Section& section = layout_.sections[index];
        body_ = &bodies_[index + 1];
        const DataSet& data = *body_->data;
        // The section's headers see its first row, or no row (-1) when it has none.
        row_ = data.rows.empty() ? -1 : 0;
        // Until its own column header has printed, a page break repeats none.
        repeatHeader_ = false;
        // A section whose condition fails prints nothing, its header and footer included.
        if (section.printWhen && !section.printWhen(*this)) return;
        // A section asking for a new page gets one only when the current page already has body
        // content.
        if (section.newPage && !pageEmpty()) {
            endPage();
            startPage(false);
        }
        // A section's headings never stand alone at a page's foot: they go with its first row (or
        // with its no-rows band).
        if (data.rows.empty()) {
            makeRoom(heightIfPrinted(section.header) + heightIfPrinted(section.noRows));
            printBand(section.header);
            printBand(section.noRows);
            return;
        }
        makeRoom(heightIfPrinted(section.header) + heightIfPrinted(section.columnHeader) +
                 openingHeight(groupChange(nullptr)));
        printBand(section.header);
        printBand(section.columnHeader);
        repeatHeader_ = true;
        std::vector<std::size_t> rows(data.rows.size());
        // A section prints all its rows, in order; the selection applies to the main rows only.
        for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = r;
        printRows(rows);
        // Cleared before the footer, so a page break inside the footer repeats no column header.
        repeatHeader_ = false;
        printBand(section.footer);
    }

    // True when nothing has been placed since the page's headers; the tolerance absorbs rounding
    // in the sums of heights.
    bool pageEmpty() const { return y_ <= pageBodyTop_ + 1e-9; }

    void startPage(bool first) {
        // Pages of a report are alike: each takes the room its predecessor needed, so that a long
        // book's texts are not grown item by item, page after page.
        const Page* previous = doc_.pages.empty() ? nullptr : &doc_.pages.back();
        const std::size_t texts = previous ? previous->texts.size() : 0;
        const std::size_t lines = previous ? previous->lines.size() : 0;
        const std::size_t boxes = previous ? previous->boxes.size() : 0;
        doc_.pages.emplace_back();
        doc_.pages.back().texts.reserve(texts);
        doc_.pages.back().lines.reserve(lines);
        doc_.pages.back().boxes.reserve(boxes);
        // The page is already in doc_, so pageNumber counts it.
        doc_.pages.back().number = pageNumber();
        y_ = layout_.marginTop;
        // Page-start bands are placed without a room check, and only their printWhen decides
        // whether they print.
        if (first) place(layout_.reportHeader);
        place(layout_.pageHeader);
        if (repeatHeader_) place(*body_->columnHeader);
        // pageEmpty compares against this, so a page holding only its headers counts as empty.
        pageBodyTop_ = y_;
    }

    void endPage() {
        // The footer sits at the limit, whatever height the body reached.
        y_ = limit();
        place(layout_.pageFooter);
        // A page that outgrew its reserve keeps no spare room for the rest of the document's life.
        Page& page = doc_.pages.back();
        if (page.texts.capacity() > page.texts.size()) page.texts.shrink_to_fit();
        if (page.lines.capacity() > page.lines.size()) page.lines.shrink_to_fit();
        if (page.boxes.capacity() > page.boxes.size()) page.boxes.shrink_to_fit();
        // What the next page carries: everything up to the end of this one.
        for (Body& b : bodies_) {
            // If the report totals reach 100 by the end of page 1, page 2 carries 100 until it
            // ends, and its page totals restart from zero.
            b.totals.carried = b.totals.report;
            std::fill(b.totals.page.begin(), b.totals.page.end(), values::Currency());
        }
    }

    bool printable(const Band& band) const {
        if (band.height <= 0 && band.elements.empty()) return false;
        return !band.printWhen || band.printWhen(*this);
    }

    void makeRoom(double height) {
        // An empty page never breaks, so a band taller than the page prints on it rather than
        // opening page after page.
        if (y_ + height > limit() + 1e-9 && !pageEmpty()) {
            endPage();
            startPage(false);
        }
    }

    double heightIfPrinted(const Band& band) { return printable(band) ? heightOf(band) : 0; }

    // The group headers that open from level `from` on, and the detail of the row printing now.
    double openingHeight(std::size_t from) {
        double height = heightIfPrinted(*body_->detail);
        for (std::size_t g = from; g < body_->groups->size(); ++g)
            height += heightIfPrinted((*body_->groups)[g].header);
        return height;
    }

    void printBand(const Band& band) {
        if (!printable(band)) return;
        makeRoom(heightOf(band));
        place(band, false);
    }

    // A detail of the main body in its column of the row; other bodies print one detail per row.
    void printDetail(const Band& band) {
        // Columns apply only to the main body and only when there is more than one; otherwise the
        // detail prints like any band.
        if (layout_.detailColumns <= 1 || body_ != &bodies_[0]) {
            printBand(band);
            return;
        }
        if (!printable(band)) return;
        // Room is made once per row of columns, for its first detail.
        if (column_ == 0) makeRoom(heightOf(band));
        const double top = y_;
        // With a pitch of 60 mm, the three details of a row start at x offsets 0, 60 and 120, each
        // at the row's top.
        dx_ = column_ * layout_.columnPitch;
        place(band, false);
        dx_ = 0;
        rowEnd_ = std::max(rowEnd_, y_);
        if (++column_ < layout_.detailColumns) {
            y_ = top;
        } else {
            endColumns();
        }
    }

    // A row of columns left unfinished ends below its tallest detail.
    void endColumns() {
        y_ = std::max(y_, rowEnd_);
        column_ = 0;
        rowEnd_ = 0;
    }

    // The outermost group level whose value changes from the row `previous` (none: the first row) to
    // the row printing now; the number of groups when none does.
    std::size_t groupChange(const std::size_t* previous) const {
        // Groups compare by display text, so values that print alike count as the same group. With
        // groups state then city, going from SP/Santos to SP/Campinas returns 1; with no previous
        // row the result is 0.
        const auto& groups = *body_->groups;
        const DataSet& data = *body_->data;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const int f = body_->groupFields[g];
            if (!previous || displayText(data.value(*previous, f)) !=
                                 displayText(data.value(static_cast<std::size_t>(row_), f)))
                return g;
        }
        return groups.size();
    }

    void groupBreaks(const std::size_t* previous) {
        const auto& groups = *body_->groups;
        const std::size_t changed = groupChange(previous);
        if (changed == groups.size()) return;
        if (previous) {
            const long current = row_;
            // Footers print against the row that closes the group, innermost level first.
            row_ = static_cast<long>(*previous);
            for (std::size_t g = groups.size(); g-- > changed;) printBand(groups[g].footer);
            row_ = current;
        }
        // A group's headers go to the next page with its first row.
        makeRoom(openingHeight(changed));
        for (std::size_t g = changed; g < groups.size(); ++g) {
            // Each opened level's totals restart before its header prints, and the row itself is
            // added only after this, so a header sees zero.
            std::fill(body_->totals.group[g].begin(), body_->totals.group[g].end(), values::Currency());
            printBand(groups[g].header);
        }
    }

    void addToTotals() {
        if (row_ < 0) return;
        Totals& t = body_->totals;
        for (std::size_t i = 0; i < body_->sumFields.size(); ++i) {
            const values::Currency v =
                moneyOf(body_->data->value(static_cast<std::size_t>(row_), body_->sumFields[i]));
            t.page[i] += v;
            t.report[i] += v;
            // Every group level grows with each row; groupBreaks zeroes the levels that open.
            for (auto& g : t.group) g[i] += v;
        }
    }

    // The field of each element of a band in the data printing now, looked up once.
    const std::vector<int>& fieldsOf(const Band& band) {
        // The list is keyed by band and data set, and it is rebuilt when its size no longer
        // matches the band's elements. std::map keeps the returned reference valid while other
        // entries are added.
        auto& indexes = fieldIndexes_[{&band, body_->data}];
        if (indexes.size() != band.elements.size()) {
            indexes.clear();
            for (const Element& e : band.elements)
                indexes.push_back(e.kind == Element::Kind::Field ? body_->indexOf(e.text) : -1);
        }
        return indexes;
    }

    // What reaches paper of an element. The layout's own texts print as written; a value (stored or
    // handed over) prints without its control characters, each a blank, since a tab, a line break or an
    // escape pasted into a name or remark would move or garble the line; a masked field's value prints
    // its unfilled positions as blanks, and nothing when it was never typed.
    QString textOf(const Element& e, int field) const {
        if (e.kind == Element::Kind::Text) return e.text;
        QString text = valueOf(e, field);
        if (e.masked) text = values::withoutPrompts(text);
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text.at(i).category() == QChar::Other_Control) text[i] = u' ';
        return text;
    }

    QString valueOf(const Element& e, int field) const {
        switch (e.kind) {
            case Element::Kind::Field: {
                const Value& v =
                    row_ < 0 ? noValue_ : body_->data->value(static_cast<std::size_t>(row_), field);
                // blankWhenZero prints nothing for a null value and for anything numerically zero.
                if (e.blankWhenZero && (isNull(v) || numericValue(v) == 0.0)) return {};
                return formatted(v, e.format);
            }
            case Element::Kind::Formula:
                return formula(e.text);
            case Element::Kind::TextObject:
                return textObject(e.text);
            case Element::Kind::PageNumber:
                // The element's text is the prefix: "Folha: " on page 13 prints "Folha: 13".
                return e.text + QString::number(pageNumber());
            case Element::Kind::Computed:
                return e.compute ? e.compute(*this) : QString();
            default:
                return {};
        }
    }

    QStringList linesOf(const Element& e, const QString& text) const {
        QStringList lines = fonts_.wrap(text, e.font, e.width);
        if (e.maxLines > 0 && lines.size() > e.maxLines) {
            const QString rest = lines.mid(e.maxLines - 1).join(u' ');
            lines = lines.mid(0, e.maxLines - 1);
            lines << rest;
        }
        return lines;
    }

    // How far each element of `band` moves down: a text that wraps onto more lines than its band has
    // room for pushes down what stands below it, as far as its last line reaches. The last entry is the
    // band's height.
    std::vector<double> shiftsOf(const Band& band, const std::vector<int>& fields,
                                 std::vector<QStringList>& wrapped) {
        constexpr double Tolerance = 1e-6;
        const std::size_t n = band.elements.size();
        wrapped.assign(n, {});
        std::vector<std::size_t> wraps;
        for (std::size_t i = 0; i < n; ++i)
            if (band.elements[i].wrap) {
                wrapped[i] = linesOf(band.elements[i], textOf(band.elements[i], fields[i]));
                wraps.push_back(i);
            }
        std::vector<std::size_t> order(n);
        for (std::size_t i = 0; i < n; ++i) order[i] = i;
        // Elements are taken top down, so a wrapped text's own shift is final before anything
        // below it reads that shift.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return band.elements[a].y < band.elements[b].y;
        });
        std::vector<double> shifts(n + 1, 0.0);
        // Where the last line of a wrapped text reaches, once moved down (an empty text keeps one line).
        const auto bottomOf = [&](std::size_t w) {
            const Element& e = band.elements[w];
            return e.y + shifts[w] +
                   static_cast<double>(std::max<qsizetype>(wrapped[w].size(), 1)) * e.height;
        };
        double height = band.height;
        double most = 0;
        for (const std::size_t i : order) {
            const Element& f = band.elements[i];
            for (const std::size_t w : wraps) {
                const Element& e = band.elements[w];
                // Only a wrapped text that ends at or above this element's top pushes it; a text
                // beside it or overlapping it does not.
                if (e.y + e.height > f.y + Tolerance) continue;
                // Shifts start at 0 and only grow, so a wrapped text that stays within its first
                // line moves nothing.
                shifts[i] = std::max(shifts[i], bottomOf(w) - f.y);
            }
            most = std::max(most, shifts[i]);
            if (f.wrap) height = std::max(height, bottomOf(i));
        }
        // For example, take a band of height 10 with a text at y 2 whose 4 mm lines wrap to three:
        // the text reaches 14. An element at y 6 then moves 8, so the band grows to max(14, 10 +
        // 8) = 18.
        shifts[n] = std::max(height, band.height + most);
        return shifts;
    }

    // The band's height with its wrapped texts.
    double heightOf(const Band& band) {
        std::vector<QStringList> wrapped;
        // The wrapped lines are discarded here; place wraps the texts again when it prints the
        // band.
        const std::vector<double> shifts = shiftsOf(band, fieldsOf(band), wrapped);
        return shifts.back();
    }

    void place(const Band& band, bool checkPrintWhen = true) {
        // Bands placed at page start and end are checked here; printBand has already checked and
        // passes false.
        if (checkPrintWhen && band.printWhen && !band.printWhen(*this)) return;
        Page& page = doc_.pages.back();
        const std::vector<int>& fields = fieldsOf(band);
        std::vector<QStringList> wrapped;
        const std::vector<double> shifts = shiftsOf(band, fields, wrapped);
        for (std::size_t i = 0; i < band.elements.size(); ++i) {
            const Element& e = band.elements[i];
            const double top = y_ + e.y + shifts[i];
            switch (e.kind) {
                // Lines and boxes move with the column offset and their shift, but they are never
                // wrapped. A line's width and height are the offsets of its end, so they can be
                // zero or negative.
                case Element::Kind::Line:
                    page.lines.push_back({dx_ + e.x, top, dx_ + e.x + e.width, top + e.height, e.penMm});
                    continue;
                case Element::Kind::Box:
                    page.boxes.push_back({dx_ + e.x, top, e.width, e.height, e.penMm});
                    continue;
                default:
                    break;
            }
            if (e.wrap) {
                double y = top;
                for (const QString& line : wrapped[i]) {
                    placeText(page, e, y, line);
                    y += e.height;
                }
                continue;
            }
            const QString text = textOf(e, fields[i]);
            if (!text.isEmpty()) placeText(page, e, top, text);
        }
        y_ += shifts.back();
    }

    void placeText(Page& page, const Element& e, double y, const QString& text) {
        double advance = 0;
        QString fitted = fonts_.fit(text, e.font, e.width, &advance);
        // A column mostly prints what it printed a line or two before (a date, a state, a rate, the
        // blank of a document's second line): that text is shared rather than held once per line of
        // a long book.
        RecentTexts& recent = recentTexts_[&e];
        // Each element has two slots, filled alternately. An equal text takes the copy in the
        // slot, which QString shares instead of holding a second copy.
        if (fitted == recent.texts[0]) {
            fitted = recent.texts[0];
        } else if (fitted == recent.texts[1]) {
            fitted = recent.texts[1];
        } else {
            recent.texts[recent.next] = fitted;
            recent.next ^= 1;
        }
        page.texts.push_back({dx_ + e.x, y, e.width, e.height, advance, std::move(fitted), e.font, e.align});
    }

    const ReportLayout& layout_;
    const PrintValues& values_;
    ReportFonts& fonts_;
    const DataSet noRows_;
    const Value noValue_;
    Document doc_;
    // The column of the next detail in a row of columns, the x offset of the one printing, and the
    // bottom of the row so far.
    int column_ = 0;
    double dx_ = 0;
    double rowEnd_ = 0;
    std::vector<Body> bodies_;
    Body* body_ = nullptr;
    // Set only by releaseRows, and rows are emptied only while that data set is printing.
    DataSet* released_ = nullptr;
    std::map<std::pair<const Band*, const DataSet*>, std::vector<int>> fieldIndexes_;
    struct RecentTexts {
        QString texts[2];
        int next = 0;
    };
    // Keyed by element address, so the layout's elements must stay where they are for the whole
    // build.
    QHash<const Element*, RecentTexts> recentTexts_;
    // True at the start, so the main column header prints at the top of every page, the first
    // included.
    bool repeatHeader_ = true;
    int firstNumber_ = 1;
    long row_ = -1;
    double y_ = 0;
    double pageBodyTop_ = 0;
};

}  // namespace

// Each call appends one element and returns the band, so calls chain.
Band& Band::text(double x, double y, double w, double h, const QString& t, FontSpec font, Align align) {
    elements.push_back(placed(Element::Kind::Text, x, y, w, h, font, align, t));
    return *this;
}

Band& Band::field(double x, double y, double w, double h, const QString& name, FontSpec font, Align align,
                  const QString& format) {
    elements.push_back(placed(Element::Kind::Field, x, y, w, h, font, align, name));
    elements.back().format = format;
    return *this;
}

Band& Band::formula(double x, double y, double w, double h, const QString& name, FontSpec font, Align align) {
    elements.push_back(placed(Element::Kind::Formula, x, y, w, h, font, align, name));
    return *this;
}

Band& Band::textObject(double x, double y, double w, double h, const QString& name, FontSpec font,
                       Align align) {
    elements.push_back(placed(Element::Kind::TextObject, x, y, w, h, font, align, name));
    return *this;
}

Band& Band::pageNumber(double x, double y, double w, double h, FontSpec font, Align align,
                       const QString& prefix) {
    elements.push_back(placed(Element::Kind::PageNumber, x, y, w, h, font, align, prefix));
    return *this;
}

Band& Band::computed(double x, double y, double w, double h, FontSpec font, Align align,
                     std::function<QString(const ReportContext&)> compute) {
    elements.push_back(placed(Element::Kind::Computed, x, y, w, h, font, align, QString()));
    elements.back().compute = std::move(compute);
    return *this;
}

Band& Band::line(double x1, double y1, double x2, double y2, double penMm) {
    // A line stores its end as offsets: line(10, 5, 10, 20) stores width 0 and height 15.
    Element e = placed(Element::Kind::Line, x1, y1, x2 - x1, y2 - y1, {}, Align::Left, QString());
    e.penMm = penMm;
    elements.push_back(e);
    return *this;
}

Band& Band::box(double x, double y, double w, double h, double penMm) {
    Element e = placed(Element::Kind::Box, x, y, w, h, {}, Align::Left, QString());
    e.penMm = penMm;
    elements.push_back(e);
    return *this;
}

// This and the modifiers below change the element added last, and they do nothing on a band
// without elements.
Band& Band::blankWhenZero() {
    if (!elements.empty()) elements.back().blankWhenZero = true;
    return *this;
}

Band& Band::wrap(int maxLines) {
    if (!elements.empty()) {
        elements.back().wrap = true;
        elements.back().maxLines = maxLines;
    }
    return *this;
}

Band& Band::widest(const QString& text) {
    if (!elements.empty()) elements.back().widest = text;
    return *this;
}

Band& Band::masked() {
    if (!elements.empty()) elements.back().masked = true;
    return *this;
}

void ReportLayout::declareFormula(const QString& name, const QString& designText) {
    // Appends even when the name already exists; lookups then find the first declaration.
    formulas_.emplace_back(name, designText);
}
bool ReportLayout::hasFormula(const QString& name) const { return findNamed(formulas_, name) != nullptr; }
void ReportLayout::declareMaskedFormula(const QString& name) {
    if (!hasFormula(name)) declareFormula(name);
    // The name is added to the masked list even if it is already there; lookups ignore letter
    // case.
    maskedFormulas_ << name;
}
bool ReportLayout::isMaskedFormula(const QString& name) const {
    return maskedFormulas_.contains(name, Qt::CaseInsensitive);
}
QString ReportLayout::designText(const QString& name) const {
    const QString* v = findNamed(formulas_, name);
    return v ? *v : QString();
}
void ReportLayout::declareTextObject(const QString& name, const QString& designText) {
    textObjects_.emplace_back(name, designText);
}
bool ReportLayout::hasTextObject(const QString& name) const {
    return findNamed(textObjects_, name) != nullptr;
}
QString ReportLayout::textObjectDesign(const QString& name) const {
    const QString* v = findNamed(textObjects_, name);
    return v ? *v : QString();
}

Value ReportContext::field(const QString& name) const {
    if (row() < 0) return {};
    return data().value(static_cast<std::size_t>(row()), fieldIndex(name));
}

Document buildDocument(const ReportLayout& layout, const DataSet& data, const PrintValues& values,
                       const std::vector<DataSet>& sectionData) {
    keepHeap();
    Builder builder(layout, data, values, sectionData);
    return builder.build();
}

Document buildDocument(const ReportLayout& layout, DataSet&& data, const PrintValues& values,
                       const std::vector<DataSet>& sectionData) {
    keepHeap();
    // The rows are taken over, so each one can be emptied once the row after it has printed; the
    // last row stays for the summary.
    DataSet rows = std::move(data);
    Builder builder(layout, rows, values, sectionData);
    builder.releaseRows(rows);
    return builder.build();
}

}  // namespace platform::report
