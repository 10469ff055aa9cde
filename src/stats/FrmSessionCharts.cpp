#include "stats/FrmSessionCharts.h"

#include "platform/DataText.h"
#include "platform/Fonts.h"
#include "platform/KeyboardUse.h"
#include "platform/Look.h"
#include "platform/NumberText.h"
#include "platform/ScreenReader.h"
#include "stats/DrawFairness.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QSet>
#include <QValueAxis>
#include <algorithm>

namespace
{

// Long names would crowd out the bars: the axis shows their start.
constexpr int kLabelChars = 14;

struct Series {
    QString name;
    QColor colour;
    QList<double> values;
};

// Category labels must differ, or the axis drops the repeats: a name that comes again
// (or is cut to the same start) gets a number.
QStringList distinctLabels(const QStringList& labels)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString& label : labels) {
        QString text = label.size() > kLabelChars ? label.left(kLabelChars - 1) + QChar(0x2026) : label;
        const QString base = text;
        for (int n = 2; seen.contains(text); ++n)
            text = base + QStringLiteral(" #%1").arg(n);
        seen.insert(text);
        out << text;
    }
    return out;
}

// What a screen reader reads of a chart: one line per category, each series' value with its
// name ("0–9.9: Drawn 41, Fair draw 40"), in full where the axis shows a name's start.
QString spokenValues(const QStringList& categories, const QList<Series>& bars, const Series& expected)
{
    QStringList lines;
    for (qsizetype i = 0; i < categories.size(); ++i) {
        QStringList values;
        for (const Series& s : bars)
            values << s.name + u' ' + DrawFairness::shortNumber(s.values.value(i));
        values << expected.name + u' ' + DrawFairness::shortNumber(expected.values.value(i));
        lines << categories.at(i) + QStringLiteral(": ") + values.join(QStringLiteral(", "));
    }
    return lines.join(u'\n');
}

// Bars per category, with the fair expectation as a line over them. Titles, legends and
// labels are rich text to Qt Charts: every text goes in escaped. Long category names
// (characters' names) are cut short on the axis when cutLabels is set.
QChartView* barChart(QWidget* parent, const char* name, const QString& title, const QStringList& categories,
                     const QList<Series>& bars, const Series& expected, bool cutLabels)
{

    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeDark);
    chart->setBackgroundBrush(Look::black);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setTitle(DataText::forRichText(title));
    chart->setTitleBrush(Look::yellow);
    chart->setTitleFont(Fonts::arial(10));
    chart->setAnimationOptions(QChart::NoAnimation);

    auto* series = new QBarSeries;
    double top = 0;
    for (const Series& s : bars) {
        auto* set = new QBarSet(DataText::forRichText(s.name));
        set->setColor(s.colour);
        set->setBorderColor(s.colour);
        for (double v : s.values) {
            set->append(v);
            top = std::max(top, v);
        }
        series->append(set);
    }
    chart->addSeries(series);

    auto* line = new QLineSeries;
    line->setName(DataText::forRichText(expected.name));
    QPen pen(expected.colour);
    pen.setWidth(2);
    line->setPen(pen);
    for (qsizetype i = 0; i < expected.values.size(); ++i) {
        line->append(double(i), expected.values.at(i));
        top = std::max(top, expected.values.at(i));
    }
    chart->addSeries(line);

    auto* axisX = new QBarCategoryAxis;
    for (const QString& category : cutLabels ? distinctLabels(categories) : categories)
        axisX->append(DataText::forRichText(category));
    axisX->setLabelsBrush(Look::lightGrey);
    axisX->setLabelsFont(Fonts::arial(7, false));
    if (cutLabels)
        axisX->setLabelsAngle(-90);
    axisX->setGridLineVisible(false);
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    line->attachAxis(axisX);

    auto* axisY = new QValueAxis;
    axisY->setRange(0, top > 0 ? top * 1.1 : 1);
    axisY->applyNiceNumbers();
    axisY->setLabelFormat(QStringLiteral("%.0f"));
    axisY->setLabelsBrush(Look::lightGrey);
    axisY->setLabelsFont(Fonts::arial(7, false));
    axisY->setGridLineColor(Look::deepGreen);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
    line->attachAxis(axisY);

    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setLabelColor(Look::lightGrey);
    chart->legend()->setFont(Fonts::arial(8, false));

    auto* view = new QChartView(chart, parent);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setBackgroundBrush(Look::black);
    // A chart to a reader, its title the name and its bars' values the description; the
    // view's scroll bars and viewport are no part of what it shows.
    ScreenReader::setRole(view, QAccessible::Chart, ScreenReader::Parts::None);
    view->setAccessibleName(title);
    view->setAccessibleDescription(spokenValues(categories, bars, expected));
    return view;
}

QChartView* percentChart(QWidget* parent, const DrawFairness& f)
{
    QStringList categories;
    Series drawn{FrmSessionCharts::tr("Drawn"), Look::magenta, {}};
    Series rigged{FrmSessionCharts::tr("Under a cheat code"), Look::shadowGrey, {}};
    for (int bin = 0; bin < DrawTally::kBins; ++bin) {
        categories << DrawFairness::binLabel(bin);
        drawn.values << double(f.bins(false)[size_t(bin)]);
        rigged.values << double(f.bins(true)[size_t(bin)]);
    }
    QList<Series> bars{drawn};
    if (f.matches(true) > 0)
        bars << rigged;
    const Series expected{FrmSessionCharts::tr("Fair draw"), Look::yellow,
                          QList<double>(DrawTally::kBins, f.expectedPerBin())};
    const QString title = FrmSessionCharts::tr("Match percentages: %1 matches").arg(numberText(f.matches(false)));
    return barChart(parent, "ChtPercent", title, categories, bars, expected, false);
}

QChartView* charsetChart(QWidget* parent, const DrawFairness& f, CharsetSide side)
{
    const DrawFairness::Charset& c = f.charset(side);
    QStringList labels;
    Series drawn{FrmSessionCharts::tr("Drawn"), Look::charsetColour(side), {}};
    Series expected{FrmSessionCharts::tr("Fair draw"), Look::yellow, {}};
    for (const DrawFairness::Bar& bar : c.bars) {
        labels << bar.label;
        drawn.values << bar.drawn;
        expected.values << bar.expected;
    }
    QString title = FrmSessionCharts::tr("Charset %1: %2 characters")
                        .arg(QString::number(sideNumber(side)), numberText(qint64(c.characters)));
    if (c.summarised > 0) {
        title += FrmSessionCharts::tr(", the %1 most and least drawn; the other %2 drawn %3 to %4 times")
                     .arg(QString::number(DrawFairness::kShownEach), numberText(qint64(c.summarised)),
                          numberText(c.summarisedMinDrawn), numberText(c.summarisedMaxDrawn));
    }
    return barChart(parent, side == CharsetSide::One ? "ChtCharset1" : "ChtCharset2", title, labels, {drawn}, expected,
                    true);
}

} // namespace

FrmSessionCharts::FrmSessionCharts(const DrawFairness& fairness, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSessionCharts"));
    setWindowTitle(tr("Session Charts"));
    Look::setBlackGround(this, Look::yellow);
    // Each charset chart takes the whole width: 41 bars with names standing under them.
    setMinimumSize(900, 700);
    resize(1100, 860);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(6);

    auto* heading = new QLabel(tr("Session Charts"), this);
    heading->setObjectName(QStringLiteral("LblHeading"));
    heading->setFont(Fonts::arialBlack(16));
    Look::setTextColour(heading, Look::red);
    grid->addWidget(heading, 0, 0, 1, 2);

    grid->addWidget(percentChart(this, fairness), 1, 0);

    m_fairness = new QLabel(this);
    DataText::setText(m_fairness, fairness.sentences().join(QLatin1Char('\n')));
    m_fairness->setObjectName(QStringLiteral("LblFairness"));
    m_fairness->setWordWrap(true);
    m_fairness->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_fairness->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_fairness->setFont(Fonts::arial(10));
    m_fairness->setContentsMargins(8, 28, 8, 8);
    Look::setTextColour(m_fairness, Look::yellow);
    m_fairness->setAccessibleName(tr("Is the draw fair?"));
    // A label with an accessible name reads only the name: the sentences are its description.
    m_fairness->setAccessibleDescription(m_fairness->text());
    grid->addWidget(m_fairness, 1, 1);

    grid->addWidget(charsetChart(this, fairness, CharsetSide::One), 2, 0, 1, 2);
    grid->addWidget(charsetChart(this, fairness, CharsetSide::Two), 3, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    for (int row = 1; row <= 3; ++row)
        grid->setRowStretch(row, 1);
    KeyboardUse::apply(this);
}

FrmSessionCharts::~FrmSessionCharts() = default;

QString FrmSessionCharts::fairnessText() const
{
    return m_fairness->text();
}
