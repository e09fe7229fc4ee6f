// The random-sample page in the window: each distribution's example fills the
// raw-data grid and rebuilds the chooser; a refused entry shows its message
// and leaves the grid as it was; the grid grows to the sample.
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "app/grids/grid_view.h"
#include "data/chooser.h"
#include "form_pages_fixture.h"
#include "numeric/rounding.h"

using namespace velmora;
using velmora::test::child;

class RandomSamplesPageTest : public QObject, test::FormPagesFixture {
    Q_OBJECT

private:
    // The raw-data grid is the one the examples and the generate button write into, and the one
    // whose model the tests seed and compare.
    GridView* grid() { return child<GridView>(window_.get(), "SGrid3"); }
    // Only boxes visible in the window count, each as its caption with "+" if ticked and "-" if
    // not, so a chooser showing two ticked columns reads {"C1+", "C2+"}.
    QStringList chooserBoxes() {
        QStringList shown;
        for (auto* box : child<QWidget>(window_.get(), "xzjslCheck1")->findChildren<QCheckBox*>())
            if (box->isVisibleTo(window_.get())) shown << box->text() + (box->isChecked() ? "+" : "-");
        return shown;
    }
    void spin(const char* name, int value) { child<QSpinBox>(window_.get(), name)->setValue(value); }

private slots:
    void init() { openActiveWindow(); }
    void cleanup() { window_.reset(); }

    // Normal and t samples get bounds of ±1e9 and are checked only for being numbers. Chi-square
    // and F samples are held at zero or above, and uniform samples between 10 and 30.
    void examplesFillTheGridAndTickTheirGroups_data() {
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("均匀分布") << 1 << 30 << 2 << 10.0 << 30.0;
        QTest::newRow("正态分布") << 2 << 50 << 2 << -1e9 << 1e9;
        QTest::newRow("卡方分布") << 3 << 40 << 4 << 0.0 << 1e9;
        QTest::newRow("t分布") << 4 << 50 << 4 << -1e9 << 1e9;
        QTest::newRow("F分布") << 5 << 40 << 4 << 0.0 << 1e9;
    }
    void examplesFillTheGridAndTickTheirGroups() {
        QFETCH(int, sub);
        QFETCH(int, n);
        QFETCH(int, decimals);
        QFETCH(double, low);
        QFETCH(double, high);
        // Column 4 must read empty afterwards (lastFilledRow(4) of 0), so loading an example has
        // to clear the whole grid and not only overwrite columns 1 and 2.
        grid()->gridModel().setCell(5, 4, "old");  // a column the sample does not reach
        grid()->reloadGrid();
        open("sjyb", sub);
        // The collected texts must stay empty, so a well-formed example raises no message box.
        test::Messages messages;
        child<QToolButton>(window_.get(), "sjssltoolbarButton1")->click();
        QCOMPARE(messages.texts, QStringList{});
        const GridModel& model = grid()->gridModel();
        // Row 1 holds the column title and the values fill rows 2 to n+1, so the uniform example
        // with n 30 ends at row 31 in both columns.
        for (int c = 1; c <= 2; ++c) {
            QCOMPARE(model.lastFilledRow(c), n + 1);
            for (int r = 2; r <= n + 1; ++r) {
                const std::string text(model.cell(r, c));
                const auto value = TryStrToFloat(text);
                // Rounding may carry a uniform value just below 30 up to 30.
                QVERIFY2(value && *value >= low && *value <= high, text.c_str());
                // The digits after the point are counted, so "12.35" passes with 2 decimals. A
                // value printed without a point, such as "12", passes whatever the limit.
                const auto point = text.find('.');
                QVERIFY2(point == std::string::npos || int(text.size() - point - 1) <= decimals, text.c_str());
            }
        }
        QCOMPARE(model.lastFilledRow(4), 0);
        QCOMPARE(chooserBoxes(), (QStringList{"C1+", "C2+"}));
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(window_.get(), "sjybEdit1"));
    }

    // The fields are checked before the grid is replaced: the data typed
    // there and the chooser stay as they were when the message shows.
    void aRefusedEntryLeavesTheGridAsItWas_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("message");
        // "3a" is not a valid sample count. A maximum of 10 below the minimum of 20 is refused as
        // a parameter.
        QTest::newRow("size") << "3a" << "30" << "请输入有效样本数";
        QTest::newRow("parameter") << "20" << "10" << "最大值小于最小值，请修改。";
    }
    void aRefusedEntryLeavesTheGridAsItWas() {
        QFETCH(QString, size);
        QFETCH(QString, maximum);
        QFETCH(QString, message);
        // The title, the value and the cell in column 4 give the copy taken below something to
        // differ in if any part of the grid were rewritten.
        grid()->gridModel().setCell(1, 1, "身高");
        grid()->gridModel().setCell(2, 1, "12");
        grid()->gridModel().setCell(3, 4, "7");
        grid()->reloadGrid();
        const GridModel before = grid()->gridModel();
        open("sjyb", 1);
        const QStringList chooserBefore = chooserBoxes();
        edit("sjybEdit1")->setText(size);
        edit("sjybEdit2")->setText("20");
        edit("sjybEdit3")->setText(maximum);
        spin("sjybEdit5", 3);
        QStringList seen;
        // The sink records, at the moment the message shows, the text, "1" if the grid still
        // equals the copy, and the chooser. This proves the check comes before the grid is
        // replaced and is not undone afterwards.
        const MessageSink previous = setMessageSink([&](QWidget*, const QString& text) {
            seen << text << QString::number(grid()->gridModel() == before) << chooserBoxes().join(",");
        });
        // Return in the last field starts the generation, just as the toolbar button does.
        QTest::keyClick(child<QWidget>(window_.get(), "sjybEdit5"), Qt::Key_Return);
        // Putting the previous sink back leaves later code with the usual message handling.
        setMessageSink(previous);
        QCOMPARE(seen, (QStringList{message, "1", chooserBefore.join(",")}));
        QVERIFY(grid()->gridModel() == before);
    }

    void theGridGrowsToTheSampleSize() {
        open("sjyb", 2);
        edit("sjybEdit1")->setText("400");
        edit("sjybEdit2")->setText("0");
        edit("sjybEdit3")->setText("1");
        spin("sjybEdit5", 1);
        test::Messages messages;
        child<QAbstractButton>(window_.get(), "scsjybButton1")->click();
        QCOMPARE(messages.texts, QStringList{});
        // Sampling 400 values from one column (sjybEdit5 at 1) needs 401 rows, the title plus the
        // values, and leaves only C1 in the chooser.
        QCOMPARE(grid()->model()->rowCount(), 401);  // rows 1..401 below the fixed row
        QCOMPARE(grid()->gridModel().lastFilledRow(1), 401);
        QCOMPARE(chooserBoxes(), QStringList{"C1+"});
    }
};

QTEST_MAIN(RandomSamplesPageTest)
#include "random_samples_page_test.moc"
